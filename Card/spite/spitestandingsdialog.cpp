/*
 * Shows the outcome of a hand from the scores the state has already computed. Init builds the
 * fixed grid of labels and values, and ShowResults fills it, so Init has to run first. Rows about
 * the match appear in match play alone, and the winner's mark goes beside the total that decided
 * the result. OK hides the dialog and cues the room again.
 */
#include "Card/spite/spitestandingsdialog.h"

#include <string>

#include "Card/spite/spitepictures.h"
#include "Card/spite/spiteroom.h"
#include "Card/spite/spitestate.h"
#include "Card/spite/spitetable.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivtextfit.h"
#include "kivlib/kivview.h"
#include "kivlib/stringlookup.h"
#include "shell/look/dialoglook.h"

namespace spite_standings_detail {

constexpr int kFont = 31;
// Rows are 20 apart within a group and 30 apart between groups: 110 to 140 and 160 to 190. The
// order here, in kRowKeys and in the row enum must agree.
constexpr int kRowY[SpiteStandingsDialog::kRows] = {90, 110, 140, 160, 190};
constexpr const char* kRowKeys[SpiteStandingsDialog::kRows] = {
    "SID_SPITE_PAYOFF_CLEARED", "SID_SPITE_PAYOFF_DIFFERENCE", "SID_SPITE_GAME_TOTAL",
    "SID_SPITE_PREVIOUS_TOTAL", "SID_SPITE_NEW_MATCH_TOTAL"};
constexpr int kValueX[2] = {163, 269};
constexpr int kNameX[2] = {135, 235};
enum { kCleared = 0, kDifference = 1, kGameTotal = 2, kPrevious = 3, kNewTotal = 4 };

std::string Number(int value) {
    return std::to_string(value);
}

}  // namespace spite_standings_detail

void SpiteStandingsDialog::Init() {
    using namespace spite_standings_detail;
    SetDragBarHeight(30);
    SetPicture(SPITE_RESULTS_FRAME, 0);
    Center(0, -35);
    m_pTitle = dialoglook::AddTitle(*this, -1, GetString("SID_SPITE_GAME_RESULTS"), 1);
    for (int seat = 0; seat < 2; seat++)
        m_apNames[seat] =
            AddText(nullptr, -1, "", kFont, 100, 15, kNameX[seat], 50, 3, ALIGN_HCENTER | ALIGN_VCENTER, -1);
    // The labels are fixed from here on; ShowResults changes their visibility, not their text.
    for (int row = 0; row < kRows; row++) {
        m_apLabels[row] = AddText(nullptr, -1, GetString(kRowKeys[row]), kFont, 166, 15, 8, kRowY[row], 3,
                                  ALIGN_LEFT | ALIGN_VCENTER, -1);
        for (int seat = 0; seat < 2; seat++)
            m_apValues[row][seat] = AddText(nullptr, -1, "0", kFont, 30, 15, kValueX[seat], kRowY[row], 3,
                                            ALIGN_RIGHT | ALIGN_VCENTER, -1);
    }
    m_pWinnerMark = AddView(nullptr, -1, SPITE_WINNER_MARK, 0, 0, 10, 0, 255, false);
    m_pWinnerMark->Hide();
    AddHorizontalRule(3, 218, 328);
    AddButton(nullptr, kOkButton, SPITE_RESULTS_OK, 213, 226, 3, GetString("SID_GENERIC_OK"), 72, 75, 74, -1,
              13);
}

void SpiteStandingsDialog::ShowResults() {
    using namespace spite_standings_detail;
    const SpiteState& state = m_table.GetState();
    Show();
    m_pWinnerMark->Hide();
    // -1 when the hand has no winner.
    const int winner = state.GetHandWinner();
    for (int seat = 0; seat < 2; seat++)
        SetTextFitted(*m_apNames[seat], m_table.GetHooks().GetPlayerName(seat));
    if (winner == 0 || winner == 1) {
        const SpitePlayerRecord& won = state.Player(winner);
        const int loser = 1 - winner;
        m_apValues[kCleared][winner]->SetText(Number(won.m_nPayoffCleared).c_str());
        m_apValues[kDifference][winner]->SetText(Number(won.m_nPayoffDifference).c_str());
        m_apValues[kGameTotal][winner]->SetText(Number(won.m_nGameTotal).c_str());
        // Bonus and difference belong to the winner alone, so the loser's cells are blank and its
        // hand total reads 0.
        m_apValues[kCleared][loser]->SetText("");
        m_apValues[kDifference][loser]->SetText("");
        m_apValues[kGameTotal][loser]->SetText("0");
    }
    const bool match = state.GetScoringMode() == SPITE_MATCH_PLAY;
    // The match totals are filled in both modes and hidden in single games, so one dialog serves
    // either mode from one showing to the next.
    for (int row = kPrevious; row <= kNewTotal; row++) {
        m_apLabels[row]->SetVisible(match);
        for (int seat = 0; seat < 2; seat++) {
            const SpitePlayerRecord& record = state.Player(seat);
            m_apValues[row][seat]->SetText(
                Number(row == kPrevious ? record.m_nPreviousTotal : record.m_nNewMatchTotal).c_str());
            m_apValues[row][seat]->SetVisible(match);
        }
    }
    const bool gameOver = state.IsMatchOver();
    // At the end of a game the mark goes to the match winner, who may have lost this last set on
    // hands but not on points; before that, to the winner of the hand.
    const int marked = gameOver ? state.GetMatchWinner() : winner;
    if (marked != 0 && marked != 1) return;
    const int row = match ? kNewTotal : kGameTotal;
    // In match play the mark waits for the end of the match; single games mark the hand total each
    // time there is a winner.
    if (match && !gameOver) return;
    kivText* value = m_apValues[row][marked];
    // Placed relative to the value's own position, so the mark follows its row and column.
    m_pWinnerMark->SetPosition(value->GetX() - 11, value->GetY() - 10);
    m_pWinnerMark->Show();
}

void SpiteStandingsDialog::OnButtonClicked(int32_t id) {
    if (id != kOkButton) return;
    Hide();
    // Hidden first, then cued: the next step finds the table uncovered.
    m_table.GetRoom().CueRoomScript(0);
}
