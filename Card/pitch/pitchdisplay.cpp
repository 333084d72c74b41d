/*
 * Lays out and redraws the card table, and turns its button presses into bids, a trick review or
 * the end of a replay. Positions come from tables indexed by seat, where a pile is a start point
 * plus fixed steps. Init has to run before Refresh or ShowBidDialog, because it creates the
 * players, the score panel and the dialogs they use. Bids travel from OnButtonClicked to the
 * game's MakeBid, which cues the next step of the turn flow.
 */
#include "Card/pitch/pitchdisplay.h"

#include "Card/pitch/pitchbiddialog.h"
#include "Card/pitch/pitchcarddisplay.h"
#include "Card/pitch/pitchgame.h"
#include "Card/pitch/pitchpictures.h"
#include "Card/pitch/pitchreviewtricksdialog.h"
#include "Card/pitch/pitchroom.h"
#include "Card/pitch/pitchscoredisplay.h"
#include "Card/pitch/pitchstandingsdialog.h"
#include "Card/pitch/pitchtable.h"
#include "Card/trick/trickhandfan.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivplane.h"
#include "kivlib/kivshell.h"
#include "kivlib/kivview.h"
#include "kivlib/messagebox.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/platform.h"
#include "kivlib/stringlookup.h"
#include "shell/look/soundnumbers.h"
#include "shell/shell.h"

#define PITCH_DISPLAY_ASSERT(text) Assert(text, "pitchdisplay", __LINE__)

namespace pitch_display {

// clang-format off
constexpr TrickPoint kCharacterPositions[] = {{210, 416}, {10, 210}, {220, 5}, {690, 210}};
constexpr TrickPoint kPlayedPositions[] = {{362, 264}, {279, 217}, {362, 134}, {409, 217}};
// clang-format on

// West's, north's and east's hands and piles lie beside their figures and plaques, not behind
// them. Face-down cards lie 15 apart.
constexpr TrickHandFan kHandRows[] = {
    {{310, 394}, true, false, true, 15},
    {{121, 182}, false, false, true, 15},
    {{332, 3}, true, true, false, 15},
    {{583, 186}, false, true, true, 15},
};

// The taken piles: two rows of twelve, each row offset from the one before.
struct TakenRow {
    // Column 0 of the first row, before any centring.
    TrickPoint base;
    // From one card to the next within a row; it is vertical for west and east.
    TrickPoint step;
    // From the first row to the second. It also moves half a step along the row, so the second
    // row's cards lie between those of the first.
    TrickPoint row;
    // The cards run from the far end of the row back towards the base; the flip argument inverts
    // this.
    bool reversed;
    // A pile of fewer than twelve cards is shifted so that its middle stays where a full row's
    // would be.
    bool centred;
};
constexpr TakenRow kTakenRows[] = {
    {{250, 374}, {20, 0}, {10, 35}, false, true},
    {{135, 160}, {0, 20}, {-35, 10}, false, true},
    {{332, 3}, {20, 0}, {10, 35}, true, false},
    {{546, 160}, {0, 20}, {35, -10}, true, true},
};
constexpr int kTakenRowLength = 12;

constexpr int kTrumpX = 739;
constexpr int kTrumpY = 4;
constexpr int kTrumpLabelX = 160;
constexpr int kTrumpLabelY = 0;

// Keeps the lookups in the four-entry tables within bounds: a bad seat is reported and then
// treated as south.
int ValidSeat(int seat) {
    if (PitchState::IsSeat(seat)) return seat;
    PITCH_DISPLAY_ASSERT("false");
    return PITCH_SOUTH;
}

}  // namespace pitch_display

PitchDisplay::~PitchDisplay() {
    // The display owns the score panel and the three dialogs and deletes them here. The two trump
    // views were added to the main plane and are not deleted with them.
    m_players.Clear();
    delete m_pScore;
    delete m_pBid;
    delete m_pStandings;
    delete m_pReview;
}

TrickPoint PitchDisplay::GetCharacterPosition(int seat) {
    return pitch_display::kCharacterPositions[pitch_display::ValidSeat(seat)];
}

TrickPoint PitchDisplay::GetPlayedCardPosition(int seat) {
    return pitch_display::kPlayedPositions[pitch_display::ValidSeat(seat)];
}

TrickPoint PitchDisplay::GetHandCardPosition(int seat, int n, int handSize, bool faceUp, bool flip) {
    using namespace pitch_display;
    if (handSize > PITCH_HAND_SIZE) PITCH_DISPLAY_ASSERT("handSize <= PITCH_HAND_SIZE");
    if (n >= handSize) PITCH_DISPLAY_ASSERT("n < handSize");
    return kHandRows[ValidSeat(seat)].GetCardPosition(n, handSize, PITCH_HAND_SIZE, faceUp, flip);
}

int PitchDisplay::GetHandCardPriority(int seat, int n, int handSize, bool faceUp) {
    return TrickHandFan::GetCardOrder(n, handSize, faceUp);
}

TrickPoint PitchDisplay::GetTakenCardPosition(int seat, int n, int takenSize, bool flip) {
    using namespace pitch_display;
    const TakenRow& row = kTakenRows[ValidSeat(seat)];
    const bool reversed = row.reversed != flip;
    if (takenSize > PITCH_TAKEN_SIZE) PITCH_DISPLAY_ASSERT("takenSize <= fullTakenSize");
    if (n >= takenSize) PITCH_DISPLAY_ASSERT("n < takenSize");
    TrickPoint base = row.base;
    // Half of the missing cards' steps goes in front of the pile. South with 4 cards moves by (12
    // - 4) * 20 / 2 = 80, so its cards run from x 330 to 390 instead of starting at 250.
    if (row.centred && takenSize < kTakenRowLength) {
        base.x += (kTakenRowLength - takenSize) * row.step.x / 2;
        base.y += (kTakenRowLength - takenSize) * row.step.y / 2;
    }
    int k = n;
    // Beyond one row the count runs back from the full pile, not from the current size, so that
    // columns don't shift as the second row fills. With 24 as the full size, card 0 gives k = 23
    // and card 12 gives k = 11, both column 11. A single row of 8 starts at column 7.
    if (reversed) k = takenSize > kTakenRowLength ? PITCH_TAKEN_SIZE - 1 - n : takenSize - 1 - n;
    const int column = k % kTakenRowLength;
    // The row comes from n, not from the reversed k, so the first twelve cards stay in the first
    // row in either direction.
    const int line = n / kTakenRowLength;
    return {base.x + column * row.step.x + line * row.row.x, base.y + column * row.step.y + line * row.row.y};
}

PitchPlayerDisplay* PitchDisplay::GetPlayer(int seat) const {
    return m_players[pitch_display::ValidSeat(seat)];
}

void PitchDisplay::Init() {
    using namespace pitch_display;
    InitTable("SID_PITCH_PITCH");
    m_players.Make(m_table);
    // Without a shell or a main plane both trump views stay null, which Refresh allows for.
    if (kivPlane* plane = KIVshell ? KIVshell->GetMainPlane() : nullptr) {
        m_pTrump =
            plane->AddView(nullptr, -1, pitch_pictures::kFirstSuitView, kTrumpX, kTrumpY, 1, 0, 255, false);
        m_pTrumpLabel = plane->AddView(nullptr, -1, pitch_pictures::kTrumpLabel, kTrumpLabelX, kTrumpLabelY,
                                       1, 0, 255, false);
        m_pTrump->Hide();
        m_pTrumpLabel->Hide();
    }
    m_pScore = new PitchScoreDisplay(m_table);
    m_pScore->Init();
    m_pBid = MakeHiddenDialog<PitchBidDialog>(m_table);
    m_pStandings = MakeHiddenDialog<PitchStandingsDialog>(m_table);
    m_pReview = MakeHiddenDialog<PitchReviewTricksDialog>(m_table);
    AddTableButtons(m_table.GetRoom(), PITCH_BUTTON_REVIEW, PITCH_BUTTON_END_REPLAY);
}

void PitchDisplay::Refresh() {
    const PitchState& state = m_table.GetState();
    for (PitchPlayerDisplay* player : m_players) player->Refresh();
    RefreshTable(m_table.GetRoom(), state.GetDealer(), state.GetTrickNumber(), PITCH_CMD_REVIEW_LAST_TRICK);
    m_pScore->Refresh();
    // The label is created together with the suit view, so this one test covers both.
    if (!m_pTrump) return;
    const int trump = state.GetTrump();
    // A value outside the four suits means there is no suit to show, and would also pick a picture
    // outside the suit views. Otherwise the views follow suit order, so CLUBS shows the first one.
    if (trump >= CLUBS && trump <= SPADES) {
        m_pTrump->SetView(pitch_pictures::kFirstSuitView + trump - CLUBS);
        m_pTrump->Show();
        m_pTrumpLabel->Show();
    } else {
        m_pTrump->Hide();
        m_pTrumpLabel->Hide();
    }
}

void PitchDisplay::ShowCharacters() {
    for (PitchPlayerDisplay* player : m_players) player->ShowCharacter();
}

void PitchDisplay::ShowBidDialog() {
    m_pBid->ShowOffers();
}

void PitchDisplay::HideBidDialog() {
    // Hiding is allowed before Init has made the dialog; showing is not.
    if (m_pBid) m_pBid->HideOffers();
}

void PitchDisplay::ShowStandings() {
    m_pStandings->ShowResults();
}

void PitchDisplay::HideStandings() {
    if (m_pStandings) m_pStandings->Hide();
}

// Animations are stopped first, then each seat's hand cards and trick card are detached from their
// motions. The bid dialog is left alone, so a caller that needs it gone must hide it separately,
// as the end of a replay does.
void PitchDisplay::Reset() {
    StopAnimations(m_table.GetRoom());
    HideStandings();
    if (m_pReview) m_pReview->Hide();
    for (PitchPlayerDisplay* player : m_players) {
        for (int n = 0; n < PITCH_HAND_SIZE; n++) player->GetHandCard(n)->SetMotion(nullptr);
        player->GetTrickCard()->SetMotion(nullptr);
    }
}

void PitchDisplay::OnButtonClicked(int id) {
    PitchState& state = m_table.GetState();
    PitchRoom& room = m_table.GetRoom();
    switch (id) {
        case PITCH_BUTTON_REVIEW:
            if (state.GetTrickNumber() < 2) PITCH_DISPLAY_ASSERT("pitchState->GetTrickNumber() >= 2");
            m_pReview->Open(true, false);
            break;
        case PITCH_BUTTON_END_REPLAY: {
            const int answer = ShowMessageBox(GetString("SID_CARD_CONFIRMENDREPLAY"),
                                              GetString("SID_CARD_REPLAYHAND"), plat::MB_OKCANCEL);
            // Cancelling leaves the replay as it is. On OK, movement stops and the bid dialog
            // closes before the state leaves the replay; the table is then redrawn from the
            // resulting position before the standings and the review open over it.
            if (answer != plat::IDOK) break;
            Reset();
            HideBidDialog();
            room.SetSaveBlocked(false);
            state.EndReplay();
            Refresh();
            m_pStandings->ShowResults();
            m_pReview->Open(false, true);
            break;
        }
        default: {
            // A bid: only the human seat whose turn it is, while the dialog offers it.
            const int seat = state.GetCurrentPlayer();
            // The accepted numbers are -1, 0 and 2 to 4; 1 lies inside that range but is no bid. A
            // rejected press returns at once and skips the final Refresh.
            if (id < PITCH_BUTTON_SMUDGE || id == 1 || id > 4 || !m_pBid->IsShown() || seat < 0 ||
                state.IsBiddingOver())
                return;
            if (Shell* shell = GetShell())
                shell->PlayGameSound(sounds::kMoveMade, nullptr, false, 5, false, 1.0f, 0.5f, nullptr);
            // The dialog closes before the bid is made, because its being shown is part of the
            // test that accepts a bid button.
            m_pBid->HideOffers();
            // The smudge button's -1 is translated to the rules' own bid value, while pass and the
            // numbers are already bids.
            m_table.GetGame().MakeBid(seat, id == PITCH_BUTTON_SMUDGE ? PITCH_BID_SMUDGE : id);
            break;
        }
    }
    Refresh();
}

void PitchDisplay::ShowInvalidPlay(int reason) {
    const char* key = reason == PITCH_ILLEGAL_FOLLOWSUITORTRUMP ? "SID_PITCH_MUSTFOLLOWSUITORTRUMP"
                      : reason == PITCH_ILLEGAL_FOLLOWTRUMP     ? "SID_PITCH_MUSTFOLLOWTRUMP"
                      : reason == PITCH_ILLEGAL_FOLLOWSUIT      ? "SID_PITCH_MUSTFOLLOWSUIT"
                                                                : nullptr;
    if (!key) return;
    ShowMessageBox(GetString(key), GetString("SID_GENERIC_INVALIDPLAY"), plat::MB_OK);
}

#undef PITCH_DISPLAY_ASSERT
