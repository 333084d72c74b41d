/*
 * Lays out and redraws the Hearts table and answers its buttons. Init builds the seats, panels and
 * dialogs once and must run before Refresh or Reset, which use the pass panel without a check.
 * Refresh derives what is shown from the live state, so code that changes the state calls it or
 * cues the room script. The buttons write into the state and then hand control back to the turn
 * flow. A blocked save marks a replayed hand and decides which of the two standings dialogs is
 * used.
 */
#include "Card/hearts/heartsdisplay.h"

#include <string>

#include "Card/hearts/heartscarddisplay.h"
#include "Card/hearts/heartspassdisplay.h"
#include "Card/hearts/heartsreviewtricksdialog.h"
#include "Card/hearts/heartsroom.h"
#include "Card/hearts/heartssounds.h"
#include "Card/hearts/heartsstandingsdialog.h"
#include "Card/hearts/heartstable.h"
#include "Card/hearts/heartstutorial.h"
#include "kivlib/kivview.h"
#include "kivlib/messagebox.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/platform.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"
#include "shell/character/character.h"
#include "shell/character/plaque.h"
#include "shell/shell.h"

#define DISPLAY_ASSERT(text) Assert(text, "heartsdisplay", __LINE__)

namespace {

// clang-format off
// South sits right of its hand: the game's menu bar holds the bottom left corner.
constexpr HeartsPoint kSeatPositions[] = {{541, 440}, {9, 193}, {206, 2}, {691, 193}};
// Indexed by seat, like the tables around it: South, West, North, East. South's and North's cards
// share x 362 and lie 130 apart in height; West's and East's share y 217 and lie 130 apart in
// width.
constexpr HeartsPoint kTrickPositions[] = {{362, 264}, {279, 217}, {362, 134}, {409, 217}};
// West's, North's and East's hands lie beside their plaques, not behind them.
constexpr TrickHandFan kFans[] = {
    {{242, 395}, true,  false, true},
    {{121, 156}, false, false, true},
    {{318, 3},   true,  true,  false},
    {{583, 156}, false, true,  true},
};
// Where the plaques lie under the figures, for a seat without one.
constexpr HeartsPoint kPlaquePositions[] = {{533, 515}, {1, 268}, {198, 77}, {683, 268}};
// clang-format on

constexpr int kIndicatorX = 738;
constexpr int kIndicatorY = 4;

// Keeps a bad seat from indexing past the position tables: it is reported and South's entry is
// used instead.
int ValidSeat(int seat) {
    if (seat >= 0 && seat < HEARTS_NUM_PLAYERS) return seat;
    DISPLAY_ASSERT("false");
    return HEARTS_SOUTH;
}

}  // namespace

// The pointers start as null, so a display that was never initialized can be destroyed too.
HeartsDisplay::~HeartsDisplay() {
    m_players.Clear();
    delete m_pPass;
    delete m_pBroken;
    delete m_pStandings;
    delete m_pReplayStandings;
    delete m_pReview;
}

HeartsPoint HeartsDisplay::GetSeatPosition(int seat) {
    return kSeatPositions[ValidSeat(seat)];
}

HeartsPoint HeartsDisplay::GetTrickCardPosition(int seat) {
    return kTrickPositions[ValidSeat(seat)];
}

// Three cards in a row with a step of 20, running in opposite directions for facing seats. South's
// lie at x 343, 363 and 383, North's at 383, 363 and 343; West's go down from y 202 to 242, East's
// up from 242 to 202.
HeartsPoint HeartsDisplay::GetPassCardPosition(int seat, int i) {
    switch (seat) {
        case HEARTS_SOUTH:
            return {343 + 20 * i, 265};
        case HEARTS_WEST:
            return {158, 202 + 20 * i};
        case HEARTS_NORTH:
            return {383 - 20 * i, 68};
        case HEARTS_EAST:
            return {544, 242 - 20 * i};
        default:
            DISPLAY_ASSERT("false");
            return {343 + 20 * i, 265};
    }
}

// A visible plaque may have been moved, so its own position wins. The fixed table serves when the
// shell, the character or the plaque is missing or the plaque is hidden.
HeartsPoint HeartsDisplay::GetPlaquePosition(int seat) {
    Shell* shell = GetShell();
    Character* character = shell ? shell->GetPlayerCharacter(ValidSeat(seat)) : nullptr;
    Plaque* plaque = character ? character->GetPlaque() : nullptr;
    if (plaque && plaque->IsVisible()) return {plaque->GetX(), plaque->GetY()};
    return kPlaquePositions[ValidSeat(seat)];
}

// handSize is the number of cards now held and n a place among them, so n runs from 0 to handSize
// - 1. The full hand size goes along as well, for the fan to compare with.
HeartsPoint HeartsDisplay::GetHandCardPosition(int seat, int n, int handSize, bool faceUp, bool flip) {
    if (handSize > HEARTS_HAND_SIZE) DISPLAY_ASSERT("handSize <= HEARTS_HAND_SIZE");
    if (n >= handSize) DISPLAY_ASSERT("n < handSize");
    return kFans[ValidSeat(seat)].GetCardPosition(n, handSize, HEARTS_HAND_SIZE, faceUp, flip);
}

int HeartsDisplay::GetHandCardOrder(int seat, int n, int handSize, bool faceUp, bool flip) {
    return TrickHandFan::GetCardOrder(n, handSize, faceUp);
}

HeartsPlayerDisplay* HeartsDisplay::GetPlayer(int seat) const {
    return m_players[ValidSeat(seat)];
}

// The indicator and the panels are created hidden; Refresh and the Show methods bring them up when
// the position calls for them.
void HeartsDisplay::Init() {
    InitTable("SID_HEARTS_HEARTS");
    m_players.Make(m_table);
    m_pPass = MakeHiddenDialog<HeartsPassDisplay>(m_table);
    m_pBroken = new kivView;
    m_pBroken->InitView(HEARTS_BROKEN_VIEW, kIndicatorX, kIndicatorY, 1, -1);
    m_pBroken->Hide();
    m_pStandings = MakeHiddenDialog<HeartsStandingsDialog>(m_table);
    m_pReplayStandings = MakeHiddenDialog<HeartsStandingsDialog>(m_table);
    m_pReview = new HeartsReviewTricksDialog(m_table);
    m_pReview->Init();

    AddTableButtons(m_table.GetRoom(), HEARTS_BUTTON_REVIEW, HEARTS_BUTTON_END_REPLAY);
}

void HeartsDisplay::Refresh() {
    const HeartsState& state = m_table.GetState();
    HeartsRoom& room = m_table.GetRoom();
    for (HeartsPlayerDisplay* player : m_players) player->Refresh();
    RefreshTable(room, state.GetDealer(), state.GetTrickNumber(), HEARTS_CMD_REVIEW_LAST_TRICK);

    // Trick number 0 means that the hand is not dealt yet. Without that test the panel would open
    // over an empty table when South is the first to pass.
    if (state.GetPlayerToPass() == HEARTS_SOUTH && state.GetTrickNumber() > 0)
        m_pPass->Refresh();
    else
        m_pPass->Hide();

    const int trick = state.GetTrickNumber();
    // The indicator has a meaning only while tricks are played: after the passing and its
    // exchange, in tricks 1 to 13. Cel 1 shows hearts as broken, cel 0 as unbroken.
    if (trick >= 1 && trick <= HEARTS_NUM_TRICKS && state.IsPassingComplete() &&
        state.Live().m_bPassStarted) {
        m_pBroken->SetCel(state.AreHeartsBroken(true) ? 1 : 0);
        m_pBroken->Show();
    } else {
        m_pBroken->Hide();
    }
}

void HeartsDisplay::RefreshFigures() {
    for (HeartsPlayerDisplay* player : m_players) player->RefreshCharacter(m_table.GetState());
}

void HeartsDisplay::ShowPassPanel() {
    m_pPass->Refresh();
}

void HeartsDisplay::HidePassPanel() {
    m_pPass->Hide();
}

// The room script waits for the standings to be closed. If there is no dialog to close, it is cued
// here, or the game would stand still.
void HeartsDisplay::ShowStandings() {
    HeartsStandingsDialog* standings = m_table.GetRoom().IsSaveBlocked() ? m_pReplayStandings : m_pStandings;
    if (standings) {
        standings->ShowResults();
        return;
    }
    m_table.GetRoom().CueRoomScript(0);
}

void HeartsDisplay::HideStandings() {
    if (m_pStandings) m_pStandings->Hide();
    if (m_pReplayStandings) m_pReplayStandings->Hide();
}

// The scripts are stopped before the cards' motions are cleared, so that no script is left to set
// a card moving again. Positions are not touched; the caller follows up with Refresh.
void HeartsDisplay::Reset() {
    StopAnimations(m_table.GetRoom());
    HideStandings();
    // A review of the position that is going away would show stale tricks.
    if (m_pReview) m_pReview->Hide();
    for (int j = 0; j < HEARTS_PASS_COUNT; j++)
        if (HeartsCardDisplay* card = m_pPass->GetCard(j)) card->SetMotion(nullptr);
    for (HeartsPlayerDisplay* player : m_players) {
        for (int n = 0; n < HEARTS_HAND_SIZE; n++) player->GetHandCard(n)->SetMotion(nullptr);
        for (int j = 0; j < HEARTS_PASS_COUNT; j++) player->GetPassedCard(j)->SetMotion(nullptr);
        player->GetTrickCard()->SetMotion(nullptr);
    }
}

void HeartsDisplay::OnButtonClicked(int id) {
    HeartsState& state = m_table.GetState();
    HeartsRoom& room = m_table.GetRoom();
    // Step 0 means that the lesson expects no move from South, so the buttons are dead until it
    // does.
    if (room.IsTutorialRunning() && m_nTutorialExpectedStep == 0) return;
    switch (id) {
        case HEARTS_BUTTON_REVIEW:
            if (state.GetTrickNumber() < 2) DISPLAY_ASSERT("heartsState->GetTrickNumber() >= 2");
            m_pReview->Open(true, false);
            break;
        case HEARTS_BUTTON_PASS_OK: {
            const int seat = state.GetPlayerToPass();
            // The seat indexes the player records below, so -1 must not get through.
            if (seat < 0) {
                DISPLAY_ASSERT("false");
                return;
            }
            // The chosen cards are already in the state; the button only marks the seat as done.
            // The cued step then finds the next seat to pass, or starts the exchange when none is
            // left.
            state.Live().m_aPlayers[seat].m_bPassed = 1;
            PlayCardTableSound(HEARTS_SOUND_PASS_OK);
            if (room.IsTutorialRunning()) room.OnTutorialMoveMade(true);
            room.CueRoomScript(0);
            break;
        }
        case HEARTS_BUTTON_END_REPLAY: {
            const int answer = ShowMessageBox(GetString("SID_CARD_CONFIRMENDREPLAY"),
                                              GetString("SID_CARD_REPLAYHAND"), plat::MB_OKCANCEL);
            // Up to this point nothing has changed, so a cancelled box leaves the replay running.
            if (answer != plat::IDOK) return;
            // The order counts: the replay's animations stop first, then saving is released and
            // the state gives up the replay, and only then is the table redrawn from what the
            // state holds.
            Reset();
            room.SetSaveBlocked(false);
            state.EndTrickReview();
            Refresh();
            // Back at the end of the hand as it was first played: its standings and the review.
            m_pStandings->ShowResults();
            m_pReview->Open(false, true);
            break;
        }
        default:
            break;
    }
}

// The two tutorial reasons are handled first, as their texts come from the lesson. The others are
// looked up by GetIllegalReasonKey, and a reason without a key shows nothing.
void HeartsDisplay::ShowInvalidPlay(int reason) {
    if (reason == HEARTS_TUTORIAL_WRONG_CARD) {
        const HeartsTutorialPlay* play = FindTutorialPlay(m_nTutorialExpectedStep);
        if (!play) return;
        const std::string text = FormatText(GetString("SID_CARD_TUTORIAL_MUST_PLAY_CARD_FORMAT"),
                                            {GetCardName(play->rank, play->suit, false)});
        ShowMessageBox(text.c_str(), GetString("SID_TUTORIAL_TUTORIAL"), plat::MB_OK);
        return;
    }
    if (reason == HEARTS_TUTORIAL_BAD_PASS) {
        ShowMessageBox(GetString("SID_HEARTS_TUTORIAL_BAD_PASS_CARD"), GetString("SID_TUTORIAL_TUTORIAL"),
                       plat::MB_OK);
        return;
    }
    const char* key = GetIllegalReasonKey(reason);
    if (!key) return;
    ShowMessageBox(GetString(key), GetString("SID_GENERIC_INVALIDPLAY"), plat::MB_OK);
}

#undef DISPLAY_ASSERT
