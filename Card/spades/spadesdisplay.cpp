/*
 * Lays out the Spades table, redraws it from the rules state and carries out its buttons. Init
 * makes the player displays, panels and dialogs and has to come before the calls that use them;
 * Refresh then brings the table in line with the state. A bid goes from OnButtonClicked through
 * OnBid to SpadesGame, with the tutorial able to refuse it on the way. Places on the table are
 * numbered by position, not by seat, and callers convert with SpadesState::PlayerToSeat.
 */
#include "Card/spades/spadesdisplay.h"

#include "Card/spades/spadesbiddisplay.h"
#include "Card/spades/spadescarddisplay.h"
#include "Card/spades/spadesgame.h"
#include "Card/spades/spadespictures.h"
#include "Card/spades/spadesreviewtricksdialog.h"
#include "Card/spades/spadesroom.h"
#include "Card/spades/spadesscoredisplay.h"
#include "Card/spades/spadesstandingsdialog.h"
#include "Card/spades/spadestable.h"
#include "Card/trick/trickhandfan.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivview.h"
#include "kivlib/messagebox.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/platform.h"
#include "kivlib/stringlookup.h"
#include "shell/look/soundnumbers.h"
#include "shell/shell.h"

#define SPADES_DISPLAY_ASSERT(text) Assert(text, "spadesdisplay", __LINE__)

namespace spades_display {

// clang-format off
// South sits right of its hand: the game's menu bar holds the bottom left corner.
constexpr TrickPoint kCharacterPositions[] = {{534, 440}, {9, 193}, {206, 2}, {691, 193}};
// Indexed by position like the tables around it: bottom, left, top, right.
constexpr TrickPoint kPlayedPositions[] = {{362, 264}, {279, 217}, {362, 134}, {409, 217}};
// West's, North's and East's hands lie beside their plaques, not behind them.
constexpr TrickHandFan kFans[] = {
    {{242, 395}, true,  false, true},
    {{121, 156}, false, false, true},
    {{318, 3},   true,  true,  false},
    {{583, 156}, false, true,  true},
};
// clang-format on

constexpr int kIndicatorX = 738;
constexpr int kIndicatorY = 4;

// Keeps a wrong number from reading outside the tables: it is reported and South is used instead.
// GetPlayer passes seats through it as well.
int ValidPosition(int position) {
    if (position >= 0 && position < SPADES_NUM_PLAYERS) return position;
    SPADES_DISPLAY_ASSERT("false");
    return SPADES_SOUTH;
}

void PlayButtonSound() {
    if (Shell* shell = GetShell())
        shell->PlayGameSound(sounds::kMoveMade, nullptr, false, 5, false, 1.0f, 0.5f, nullptr);
}

}  // namespace spades_display

SpadesDisplay::~SpadesDisplay() {
    m_players.Clear();
    delete m_pScore;
    delete m_pBid;
    delete m_pBroken;
    delete m_pStandings;
    delete m_pReplayStandings;
    delete m_pReview;
}

TrickPoint SpadesDisplay::GetCharacterPosition(int position) {
    return spades_display::kCharacterPositions[spades_display::ValidPosition(position)];
}

TrickPoint SpadesDisplay::GetPlayedCardPosition(int position) {
    return spades_display::kPlayedPositions[spades_display::ValidPosition(position)];
}

TrickPoint SpadesDisplay::GetHandCardPosition(int position, int n, int handSize, bool faceUp, bool flip) {
    if (handSize > SPADES_HAND_SIZE) SPADES_DISPLAY_ASSERT("handSize <= SPADES_HAND_SIZE");
    if (n >= handSize) SPADES_DISPLAY_ASSERT("n < handSize");
    // Any other position lies as north does.
    const int fan = position >= 0 && position < SPADES_NUM_PLAYERS ? position : SPADES_NORTH;
    // The fan is given both the cards now in the hand and the size of a full hand.
    return spades_display::kFans[fan].GetCardPosition(n, handSize, SPADES_HAND_SIZE, faceUp, flip);
}

int SpadesDisplay::GetHandCardPriority(int position, int n, int handSize, bool faceUp, bool flip) {
    return TrickHandFan::GetCardOrder(n, handSize, faceUp);
}

SpadesPlayerDisplay* SpadesDisplay::GetPlayer(int seat) const {
    return m_players[spades_display::ValidPosition(seat)];
}

void SpadesDisplay::Init() {
    InitTable("SID_SPADES_SPADES");
    m_players.Make(m_table);
    m_pScore = new SpadesScoreDisplay(m_table);
    m_pScore->Init();
    m_pBid = new SpadesBidDisplay(m_table);
    m_pBid->Init();
    // The panel stays hidden until ShowBidDisplay is called for a seat that is to bid.
    m_pBid->Hide();
    m_pBroken = new kivView;
    m_pBroken->InitView(spades_pictures::kBrokenIndicator, spades_display::kIndicatorX,
                        spades_display::kIndicatorY, 1, -1);
    m_pBroken->Hide();
    m_pStandings = MakeHiddenDialog<SpadesStandingsDialog>(m_table);
    // A replay shows its results in a dialog of its own, apart from those of the hand as first
    // played.
    m_pReplayStandings = MakeHiddenDialog<SpadesStandingsDialog>(m_table);
    m_pReview = MakeHiddenDialog<SpadesReviewTricksDialog>(m_table);
    AddTableButtons(m_table.GetRoom(), SPADES_BUTTON_REVIEW, SPADES_BUTTON_END_REPLAY);
}

void SpadesDisplay::Refresh() {
    const SpadesState& state = m_table.GetState();
    SpadesRoom& room = m_table.GetRoom();
    for (SpadesPlayerDisplay* player : m_players) player->Refresh();
    RefreshTable(room, state.GetDealer(), state.GetTrickNumber(), SPADES_CMD_REVIEW_LAST_TRICK);
    m_pScore->Refresh();
    const int trick = state.GetTrickNumber();
    // The indicator is up only while tricks are being played: not at trick number 0, nor once the
    // thirteenth trick has been played. Cel 1 stands for broken spades, cel 0 for unbroken.
    if (trick == 0 || state.IsTrickPlayed(SPADES_NUM_TRICKS)) {
        m_pBroken->Hide();
    } else {
        m_pBroken->SetCel(state.AreSpadesBroken(true) ? 1 : 0);
        m_pBroken->Show();
    }
}

void SpadesDisplay::ShowCharacters() {
    for (SpadesPlayerDisplay* player : m_players) player->ShowCharacter();
}

void SpadesDisplay::ShowBidDisplay() {
    m_pBid->Show();
}

void SpadesDisplay::HideBidDisplay() {
    if (m_pBid) m_pBid->Hide();
}

void SpadesDisplay::ShowStandings() {
    // Saving stays blocked until a replay is ended, so the flag tells which of the two dialogs is
    // wanted.
    SpadesStandingsDialog* standings = m_table.GetRoom().IsSaveBlocked() ? m_pReplayStandings : m_pStandings;
    if (standings) {
        standings->ShowResults();
        return;
    }
    // With no dialog to show, the room script is cued here so that the flow does not wait.
    m_table.GetRoom().CueRoomScript(0);
}

void SpadesDisplay::HideStandings() {
    if (m_pReplayStandings) m_pReplayStandings->Hide();
    if (m_pStandings) m_pStandings->Hide();
}

void SpadesDisplay::Reset() {
    // The scripts are stopped first, so that none is left to move the cards whose motions are
    // cleared below.
    StopAnimations(m_table.GetRoom());
    HideStandings();
    // A review of the position that is going away would show stale tricks.
    if (m_pReview) m_pReview->Hide();
    for (SpadesPlayerDisplay* player : m_players) {
        // A card caught in flight would otherwise keep its motion into the next position shown.
        for (int n = 0; n < SPADES_HAND_SIZE; n++) player->GetHandCard(n)->SetMotion(nullptr);
        player->GetPlayedCard()->SetMotion(nullptr);
    }
}

void SpadesDisplay::OnButtonClicked(int id) {
    SpadesState& state = m_table.GetState();
    SpadesRoom& room = m_table.GetRoom();
    const bool tutorial = room.IsTutorialRunning();
    // The tutorial's script says when South acts.
    if (tutorial && m_nTutorialStep == 0) return;
    // Negative when no seat is to act; the bidding buttons then do nothing to the state.
    const int seat = state.GetCurrentPlayer();
    switch (id) {
        case SPADES_BUTTON_NIL:
            spades_display::PlayButtonSound();
            if (seat < 0) break;
            // The one button bids double nil while the flag is set and plain nil, a bid of 0,
            // afterwards. The tutorial refuses double nil outright, without asking which bid it
            // expects.
            if (state.IsDoubleNil(seat)) {
                if (tutorial)
                    ShowInvalidPlay(SPADES_TUTORIAL_WRONG_MOVE);
                else
                    OnBid(seat, SPADES_BID_DOUBLENIL);
                break;
            }
            OnBid(seat, 0);
            break;
        case SPADES_BUTTON_SHOWHAND:
            spades_display::PlayButtonSound();
            if (seat < 0) break;
            // Cleared before Show, which reads the flag to enable the numbers and relabel the nil
            // button. From here on the seat can no longer bid double nil with that button.
            state.Live().m_aSeats[seat].m_bDoubleNil = 0;
            m_pBid->Show();
            // Turning up the hand counts as a move of its own in the tutorial, like a bid.
            if (tutorial) room.OnTutorialMoveMade(true);
            break;
        case SPADES_BUTTON_REVIEW:
            // There is a finished trick to look back at only from the second trick on.
            if (state.GetTrickNumber() < 2) SPADES_DISPLAY_ASSERT("spadesState->GetTrickNumber() >= 2");
            m_pReview->Open(true, false);
            break;
        case SPADES_BUTTON_END_REPLAY: {
            const int answer = ShowMessageBox(GetString("SID_CARD_CONFIRMENDREPLAY"),
                                              GetString("SID_CARD_REPLAYHAND"), plat::MB_OKCANCEL);
            if (answer == plat::IDOK) {
                // Reset hides the standings and the review, so it has to come before they are
                // opened below. Refresh follows EndReplay so that the table under the dialogs
                // shows the state the replay has left behind.
                Reset();
                HideBidDisplay();
                room.SetSaveBlocked(false);
                state.EndReplay();
                Refresh();
                // Back at the end of the hand as it was first played: its standings and the review.
                m_pStandings->ShowResults();
                m_pReview->Open(false, true);
                return;
            }
            break;
        }
        default:
            // What remains are the number buttons, whose ids are the bids 1 to 13. An unknown id,
            // or a number with no seat to act, leaves without a redraw.
            if (id < 1 || id > SPADES_NUM_TRICKS || seat < 0) return;
            OnBid(seat, id);
            break;
    }
    // Reached by each case that breaks, also after a refused bid or a cancelled end of the replay.
    Refresh();
}

void SpadesDisplay::OnBid(int seat, int bid) {
    SpadesRoom& room = m_table.GetRoom();
    const bool tutorial = room.IsTutorialRunning();
    // The check that serves for played cards is used here with the bid in the card's place. A
    // refusal leaves the panel up for another try.
    if (tutorial && !IsTutorialPlay(seat, bid)) {
        ShowInvalidPlay(SPADES_TUTORIAL_WRONG_MOVE);
        return;
    }
    SpadesGame& game = m_table.GetGame();
    game.MakeBid(seat, bid, false);
    m_pBid->Hide();
    // The tutorial takes its next step in place of the remark the seat would make on its bid.
    if (tutorial)
        room.OnTutorialMoveMade(true);
    else
        game.SayRemark(seat, SPADES_EVENT_BID);
}

void SpadesDisplay::ShowInvalidPlay(int reason) {
    if (reason == SPADES_TUTORIAL_WRONG_MOVE) {
        ShowTutorialMessage();
        return;
    }
    const char* key = reason == SPADES_ILLEGAL_NOTBROKEN    ? "SID_SPADES_SPADESNOTBROKEN"
                      : reason == SPADES_ILLEGAL_MUSTFOLLOW ? "SID_SPADES_MUSTFOLLOWSUIT"
                                                            : nullptr;
    // A reason without a text of its own, SPADES_LEGAL among them, shows nothing.
    if (!key) return;
    ShowMessageBox(GetString(key), GetString("SID_GENERIC_INVALIDPLAY"), plat::MB_OK);
}

#undef SPADES_DISPLAY_ASSERT
