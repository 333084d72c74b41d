/*
 * Shows the score sheet of a hand. Init creates the texts once and leaves them empty; ShowResults
 * fills them from the live state each time, then picks the title, badge and buttons for a finished
 * game, an ordinary hand, a replay or the tutorial. Rows run through both teams in one sequence,
 * so team and line come from dividing the row by the lines per team. ShowResults uses the boxes
 * and texts without testing them, so Init has to run first.
 */
#include "Card/spades/spadesstandingsdialog.h"

#include <string>

#include "Card/spades/spadesdisplay.h"
#include "Card/spades/spadespictures.h"
#include "Card/spades/spadesreviewtricksdialog.h"
#include "Card/spades/spadesroom.h"
#include "Card/spades/spadestable.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivgroupbox.h"
#include "kivlib/kivshell.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"
#include "shell/shell.h"

namespace spades_standings {

constexpr TrickStandingsLayout kLayout{.dialog = {spades_pictures::kStandingsFrame, -40},
                                       .titlePriority = 1,
                                       .buttons = {{213, 394, 3}, 213, {5, 394, 1}, SPADES_STANDINGS_REVIEW},
                                       .badges = {{0, 0, 100}, {31, 98, 0}},
                                       .rule = {3, 384, 328}};

constexpr int kRows = SPADES_NUM_TEAMS * SPADES_STANDINGS_LINES;

// Each team has six rows 22 apart, starting 15 below the top of its box. Row 5 lies at 61 + 110 =
// 171, and row 7, the second team's second line, at 231 + 22 = 253.
int RowY(int row) {
    return row < SPADES_STANDINGS_LINES ? 61 + 22 * row : 231 + 22 * (row - SPADES_STANDINGS_LINES);
}

}  // namespace spades_standings

SpadesStandingsDialog::SpadesStandingsDialog(SpadesTable& table)
    : TrickStandingsDialog(table.GetHooks(), spades_standings::kLayout), m_table(table) {}

// The first call creates the boxes and later calls only retitle them, so names changed since then
// show up at the next standings. Partners sit two seats apart: team 0 is seats 0 and 2, team 1
// seats 1 and 3. Without a shell or a name, that place in the title stays empty.
void SpadesStandingsDialog::SetBoxTitles() {
    Shell* shell = GetShell();
    for (int team = 0; team < SPADES_NUM_TEAMS; team++) {
        const char* first = shell ? shell->GetPlayerName(team) : nullptr;
        const char* second = shell ? shell->GetPlayerName(team + 2) : nullptr;
        const std::string title =
            FormatText(GetString("SID_SPADES_TEAM_FORMAT"), {first ? first : "", second ? second : ""});
        if (m_apBoxes[team])
            m_apBoxes[team]->SetTitle(title.c_str());
        else
            m_apBoxes[team] = AddGroupBox(nullptr, -1, title.c_str(), 72, 290, 151, 22, team == 0 ? 46 : 216,
                                          3, 35, 60, 71, 35, 60, 71, false);
    }
}

void SpadesStandingsDialog::Init() {
    AddFrame();
    Center(80, -40);
    SetBoxTitles();
    for (int row = 0; row < spades_standings::kRows; row++) {
        const int y = spades_standings::RowY(row);
        m_apLines[row] = AddText(nullptr, -1, "", 31, 220, 15, 44, y, 3, ALIGN_LEFT | ALIGN_TOP, -1);
        m_apValues[row] = AddText(nullptr, -1, "", 31, 40, 15, 250, y, 3, ALIGN_RIGHT | ALIGN_VCENTER, -1);
    }
    AddClosingRule();
}

void SpadesStandingsDialog::ShowResults() {
    const SpadesState& state = m_table.GetState();
    // A blocked save is taken as the sign that a hand is being replayed.
    const bool replay = m_hooks.IsSaveBlocked();
    SetBoxTitles();
    for (kivGroupBox* box : m_apBoxes) box->Show();
    for (int row = 0; row < spades_standings::kRows; row++) {
        const int team = row / SPADES_STANDINGS_LINES;
        const int line = row % SPADES_STANDINGS_LINES;
        m_apLines[row]->SetText(state.Live().m_aaLines[team][line]);
        const int32_t value = state.Live().m_aanValues[team][line];
        // The marker means the line does not apply and leaves it blank; a real zero is still
        // written as a number.
        if (value == SPADES_NO_VALUE)
            m_apValues[row]->SetText("");
        else
            m_apValues[row]->SetNumber(value);
        m_apLines[row]->Show();
        m_apValues[row]->Show();
    }
    kivView* badge = GetWinnerBadge();
    // Hidden first, since an earlier finished game may have left it showing.
    badge->Hide();
    std::string title;
    if (state.IsGameOver() && !replay) {
        // The partnership with the higher score wins, as the statistics count it.
        int winnerRow = -1;
        // The badge goes on a team's last row, its total: row 5 or row 11. If neither team is
        // ahead the row stays -1 and the title reports a tie.
        if (state.IsTeamAhead(SPADES_SOUTH))
            winnerRow = SPADES_STANDINGS_LINES - 1;
        else if (state.IsTeamAhead(SPADES_WEST))
            winnerRow = spades_standings::kRows - 1;
        if (winnerRow >= 0) {
            kivText* total = m_apValues[winnerRow];
            badge->SetPosition(total->GetX() - 8, total->GetY() - 9);
            badge->Show();
            title = GetString("SID_SPADES_GAMEOVER");
        } else {
            title = GetString("SID_SPADES_TIE");
        }
    } else {
        // Also reached when a finished game's hand is replayed, which then shows the replay title
        // and no winner.
        title = GetString(replay ? "SID_CARD_REPLAYHANDRESULTS" : "SID_SPADES_SCORES");
    }
    GetTitleText()->SetText(title.c_str());
    ShowButtons(!replay && !m_bTutorialMark, nullptr, replay);
    // Set after ShowButtons, so the tutorial's choice for OK is the one that stands.
    GetOkButton()->SetVisible(!m_bTutorialMark);
    ShowReplayBadge(replay);
    Show();
    // The tutorial's standings hold no input: its lines are spoken and its buttons go on.
    if (m_bTutorialMark && KIVshell && KIVshell->GetModalPlane() == this) {
        // The previous modal plane is passed on before it is cleared; in the other order the shell
        // would be given null.
        KIVshell->SetModalPlane(GetPreviousModal());
        SetPreviousModal(nullptr);
    }
    GoOnInDemo();
}

// Nothing opens while the display has no review dialog.
void SpadesStandingsDialog::OpenReview(bool replayEnded) {
    if (SpadesReviewTricksDialog* review = m_table.GetDisplay().GetReviewDialog())
        review->Open(false, replayEnded);
}

// The state gets its real position back first, because the refresh and the standings both read the
// live block and would otherwise draw the replayed one.
void SpadesStandingsDialog::EndReplay() {
    m_table.GetState().EndReplay();
    SpadesDisplay& display = m_table.GetDisplay();
    display.Refresh();
    display.GetStandings()->ShowResults();
}
