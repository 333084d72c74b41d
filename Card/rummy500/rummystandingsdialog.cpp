/*
 * Shows the result of a hand as five rows of values for two seats, and marks the winner once the
 * game is won. Init creates the texts, the button and the marker, and must run before ShowResults,
 * which writes through the stored pointers. ShowResults picks the bonus or penalty layout from the
 * hand score in the table's state. A button click hides the dialog and cues the room's script
 * again.
 */
#include "Card/rummy500/rummystandingsdialog.h"

#include "Card/rummy500/rummy500pictures.h"
#include "Card/rummy500/rummyroom.h"
#include "Card/rummy500/rummystate.h"
#include "Card/rummy500/rummytable.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"
#include "shell/look/dialoglook.h"

namespace rummy_standings {

constexpr int kFont = 31;
// The rows are 15 high. The wider gaps after 110 and 160 leave room for the rules that Init draws
// at 126 and 176, so a moved row may need its rule moved too.
constexpr int kRowY[RUMMY_STANDINGS_ROWS] = {90, 110, 140, 160, 190};
// Same order as the row constants. The fourth text is only a starting value, as ShowResults sets
// that label for the scoring in use.
constexpr const char* kRowKeys[RUMMY_STANDINGS_ROWS] = {
    "SID_RUMMY_PREVIOUS_TOTAL", "SID_RUMMY_MELD_POINTS_THIS_HAND", "SID_RUMMY_SUBTOTAL",
    "SID_RUMMY_UNMELDED_CARD_BONUS", "SID_RUMMY_TOTAL"};
constexpr int kHeaderX[2] = {135, 235};
// The value cells are 30 wide and right-aligned, so the numbers end at 193 and 269 + 30 = 299.
constexpr int kValueX[2] = {163, 269};
// The marker stands this far left of and above the winner's total.
constexpr int kMarkerLeft = 18;
constexpr int kMarkerUp = 7;

}  // namespace rummy_standings

// Only a reference to the table is kept, so the table must outlive the dialog.
RummyStandingsDialog::RummyStandingsDialog(RummyTable& table) : kivDialogBox(true, nullptr), m_table(table) {}

void RummyStandingsDialog::Init() {
    using namespace rummy_standings;
    SetPicture(rummy_pictures::kStandingsDialog, 0);
    Center(0, -35);
    m_pTitle = dialoglook::AddTitle(*this, 0, "Hand Results", 1);
    for (int seat = 0; seat < 2; seat++)
        m_apHeaders[seat] = AddText(nullptr, -1, "", kFont, 100, 15, kHeaderX[seat], 50, 3,
                                    ALIGN_HCENTER | ALIGN_VCENTER, -1);
    for (int row = 0; row < RUMMY_STANDINGS_ROWS; row++) {
        // Column 0 holds the row's label and column seat + 1 the seat's value; SetValue relies on
        // the same shift.
        m_apCells[row][0] = AddText(nullptr, -1, GetString(kRowKeys[row]), kFont, 166, 15, 8, kRowY[row], 3,
                                    ALIGN_LEFT | ALIGN_VCENTER, -1);
        for (int seat = 0; seat < 2; seat++)
            m_apCells[row][seat + 1] = AddText(nullptr, -1, "0", kFont, 30, 15, kValueX[seat], kRowY[row], 3,
                                               ALIGN_RIGHT | ALIGN_VCENTER, -1);
    }
    AddHorizontalRule(165, 126, 158);
    AddHorizontalRule(165, 176, 158);
    AddHorizontalRule(3, 218, 328);
    m_pOk = AddButton(nullptr, -1, rummy_pictures::kStandingsButton, 213, 226, 3, GetString("SID_GENERIC_OK"),
                      72, 75, 74, -1, 0);
    if (m_pOk) m_pOk->SetHotKey(13);
    // The position here is a placeholder; ShowWinnerMarker sets the real one.
    m_pMarker = AddView(nullptr, -1, rummy_pictures::kWinnerMarker, 0, 0, 10, 0, 255, false);
}

void RummyStandingsDialog::SetValue(int row, int seat, int value) {
    m_apCells[row][seat + 1]->SetText(FormatText("%d", {value}).c_str());
}

void RummyStandingsDialog::FillTotals() {
    const RummyHandScore& scores = m_table.GetState().Block().m_scores;
    // The subtotal is added up here, so 120 and 45 show 165, while the total comes ready from the
    // score. The cards-left row is left to the caller.
    for (int seat = 0; seat < 2; seat++) {
        const int previous = scores.GetPreviousTotal(seat);
        const int melded = scores.GetMeldPoints(seat);
        SetValue(RUMMY_ROW_PREVIOUS, seat, previous);
        SetValue(RUMMY_ROW_MELDED, seat, melded);
        SetValue(RUMMY_ROW_SUBTOTAL, seat, previous + melded);
        SetValue(RUMMY_ROW_TOTAL, seat, scores.GetTotal(seat));
    }
}

void RummyStandingsDialog::ShowWinnerMarker() {
    const int winner = m_table.GetState().Block().m_scores.GetGameWinner();
    // Any other number means there is no game winner to mark, and it would also index outside the
    // cells.
    if (winner < 0 || winner > 1) return;
    kivText* total = m_apCells[RUMMY_ROW_TOTAL][winner + 1];
    // For seat 0 the total stands at 163, 190, which puts the marker at 145, 183.
    m_pMarker->SetPosition(total->GetX() - rummy_standings::kMarkerLeft,
                           total->GetY() - rummy_standings::kMarkerUp);
    m_pMarker->Show();
}

void RummyStandingsDialog::ShowResults() {
    const RummyState& state = m_table.GetState();
    const RummyHandScore& scores = state.Block().m_scores;
    RummyRoomHooks& hooks = m_table.GetHooks();
    Show();
    // The marker may still stand from an earlier showing, so it is hidden until a winner is found.
    m_pMarker->Hide();
    for (int seat = 0; seat < 2; seat++) m_apHeaders[seat]->SetText(hooks.GetPlayerName(seat));
    const bool bothHold = state.CountHand(0) > 0 && state.CountHand(1) > 0;
    // With no hand winner, or with cards left in both hands, both seats show a penalty, whichever
    // scoring option is set.
    if (scores.GetHandWinner() == -1 || bothHold) {
        ShowPenalties();
        return;
    }
    FillTotals();
    kivText* label = m_apCells[RUMMY_ROW_CARDS_LEFT][0];
    if (state.IsWinnerAddsPoints()) {
        label->SetText(GetString("SID_RUMMY_UNMELDED_CARD_BONUS"));
        // One seat's cell gets the bonus and the other's is blanked, since the cells keep their
        // text from the last showing. A seat number outside 0 and 1 leaves its cell alone.
        const int seat = scores.GetBonusSeat();
        if (seat == 0 || seat == 1) SetValue(RUMMY_ROW_CARDS_LEFT, seat, scores.GetBonus(seat));
        const int other = scores.GetBonusFlag();
        if (other == 0 || other == 1) m_apCells[RUMMY_ROW_CARDS_LEFT][other + 1]->SetText("");
    } else {
        label->SetText(GetString("SID_RUMMY_UNMELDED_CARD_PENALTY"));
        const int seat = scores.GetPenaltySeat();
        // The penalty is negated for display: 15 reads as -15.
        if (seat == 0 || seat == 1) SetValue(RUMMY_ROW_CARDS_LEFT, seat, -scores.GetPenalty(seat));
        const int other = scores.GetPenaltyFlag();
        if (other == 0 || other == 1) m_apCells[RUMMY_ROW_CARDS_LEFT][other + 1]->SetText("");
    }
    ShowWinnerMarker();
}

void RummyStandingsDialog::ShowPenalties() {
    const RummyHandScore& scores = m_table.GetState().Block().m_scores;
    FillTotals();
    // The label is set here too, because an earlier hand may have left the bonus wording.
    m_apCells[RUMMY_ROW_CARDS_LEFT][0]->SetText(GetString("SID_RUMMY_UNMELDED_CARD_PENALTY"));
    for (int seat = 0; seat < 2; seat++) SetValue(RUMMY_ROW_CARDS_LEFT, seat, -scores.GetPenalty(seat));
    ShowWinnerMarker();
}

void RummyStandingsDialog::OnButtonClicked(int32_t) {
    // The dialog is hidden before the script is cued, so the next step starts without it on the
    // screen.
    Hide();
    m_table.GetRoom().CueRoomScript(0);
}
