/*
 * Creates the standings texts empty and fills them from the rules state when results are shown.
 * Init must run before ShowResults, which writes through the text pointers Init stores. The same
 * dialog serves a played and a replayed hand: blocked saving marks the replay and changes the
 * buttons, the badge and the title. From here the player goes on to the next hand, into the
 * review, or out of a replay and back to the hand as it was played.
 */
#include "Card/tarot/tarotstandingsdialog.h"

#include <string>

#include "Card/tarot/tarotdisplay.h"
#include "Card/tarot/tarotgame.h"
#include "Card/tarot/tarotreviewtricksdialog.h"
#include "Card/tarot/tarotroom.h"
#include "Card/tarot/tarottable.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"
#include "shell/look/picturenumbers.h"
#include "shell/shell.h"

namespace tarot_standings {

constexpr TrickStandingsLayout kLayout{.dialog = {pictures::kCardsDialogFrame, 0},
                                       .titlePriority = 1,
                                       .buttons = {{317, 352, 1}, 317, {5, 352, 1}, TAROT_STANDINGS_REVIEW},
                                       .badges = {{0, 0, 100}, {84, 84, 0}},
                                       .rule = {4, 348, 430}};

constexpr int kFont = 31;
// Lines 0 to 2 share the first row: left, middle and right.
constexpr int kLineY[TAROT_SUMMARY_LINES] = {31, 31, 31, 52, 71, 90, 109, 128, 147, 166, 185, 204, 223};
constexpr int kPoigneeLineX = 146;
constexpr int kColumnX[TAROT_STANDINGS_COLUMNS] = {8, 134, 234, 334};
constexpr int kTableY = 245;
constexpr int kRowStep = 20;
constexpr const char* kHeadKeys[TAROT_STANDINGS_COLUMNS - 1] = {
    "SID_TAROT_PREVIOUSSCORE", "SID_TAROT_HANDSCORE", "SID_TAROT_TOTALSCORE"};

}  // namespace tarot_standings

TarotStandingsDialog::TarotStandingsDialog(TarotTable& table)
    : TrickStandingsDialog(table.GetHooks(), tarot_standings::kLayout), m_table(table) {}

void TarotStandingsDialog::Init() {
    using namespace tarot_standings;
    AddFrame();
    AddClosingRule();
    for (int line = 0; line < TAROT_SUMMARY_LINES; line++) {
        const bool poignee = line == 8 || line == 9;
        const int align = line == 1   ? ALIGN_HCENTER | ALIGN_VCENTER
                          : line == 2 ? ALIGN_RIGHT | ALIGN_VCENTER
                                      : ALIGN_LEFT | ALIGN_VCENTER;
        m_apLines[line] = AddText(nullptr, -1, "", kFont, poignee ? 250 : 427, poignee ? 16 : 18,
                                  poignee ? kPoigneeLineX : 6, kLineY[line], 1, align, -1);
    }
    m_pPoigneeLabel = AddText(nullptr, -1, GetString("SID_TAROT_POIGNEEDECLARED"), kFont, 125, 16, 6,
                              kLineY[8], 1, ALIGN_LEFT | ALIGN_VCENTER, -1);
    for (int row = 0; row < TAROT_STANDINGS_ROWS; row++)
        for (int column = 0; column < TAROT_STANDINGS_COLUMNS; column++)
            m_apCells[row][column] =
                AddText(nullptr, -1, "", kFont, column == 0 ? 123 : 100, 17, kColumnX[column],
                        kTableY + kRowStep * row, 1,
                        column == 0 ? ALIGN_LEFT | ALIGN_VCENTER : ALIGN_HCENTER | ALIGN_VCENTER, -1);
    // Five rows need six horizontal rules, from y 243 to 343. The upright ones stand just outside
    // the cells: the name cell ends at 131, its rule is at 133.
    for (int i = 0; i <= TAROT_STANDINGS_ROWS; i++) AddHorizontalRule(5, kTableY - 2 + kRowStep * i, 429);
    for (int x : {5, 133, 233, 333, 433}) AddVerticalRule(x, kTableY - 2, kRowStep * TAROT_STANDINGS_ROWS);
}

void TarotStandingsDialog::ShowResults() {
    using namespace tarot_standings;
    const TarotState& state = m_table.GetState();
    const bool replay = m_hooks.IsSaveBlocked();
    Shell* shell = GetShell();
    ShowButtons(!replay, nullptr, replay);
    ShowReplayBadge(replay);
    kivView* badge = GetWinnerBadge();
    // Only the branch with a clear winner shows the badge again, so without this a badge from an
    // earlier game would stay up.
    badge->Hide();

    for (int line = 0; line < TAROT_SUMMARY_LINES; line++)
        m_apLines[line]->SetText(state.GetSummaryLine(line));
    // The label is of use only when at least one poignee line has text.
    const bool poignee = state.GetSummaryLine(8)[0] != '\0' || state.GetSummaryLine(9)[0] != '\0';
    m_pPoigneeLabel->SetVisible(poignee);

    m_apCells[0][0]->SetText("");
    // The name column has no head, so the keys are one place behind the columns.
    for (int column = 1; column < TAROT_STANDINGS_COLUMNS; column++)
        m_apCells[0][column]->SetText(GetString(kHeadKeys[column - 1]));
    for (int seat = 0; seat < TAROT_NUM_PLAYERS; seat++) {
        kivText* const* row = m_apCells[seat + 1];
        const char* name = shell ? shell->GetPlayerName(seat) : nullptr;
        row[0]->SetTextClipped(name ? name : "");
        // The total already includes this hand, so the previous score is found by subtraction: a
        // total of 320 after a hand of 120 shows 200.
        row[1]->SetNumber(state.GetScore(seat) - state.GetHandScore(seat));
        row[2]->SetNumber(state.GetHandScore(seat));
        row[3]->SetNumber(state.GetScore(seat));
    }

    std::string title;
    // The replay is tested first, because the state may also say that the game is over while a
    // replayed hand is being shown. A tie is tested before a winner is named, so no badge goes to
    // one of several leaders.
    if (replay) {
        title = GetString("SID_CARD_REPLAYHANDRESULTS");
    } else if (!state.IsGameOver()) {
        title = GetString("SID_TAROT_HANDSCORE");
    } else if (state.IsTopScoreTied()) {
        title = GetString("SID_TAROT_GAMEOVER_TIED");
    } else {
        const int winner = state.GetHighestScoringSeat();
        const char* name = shell && TarotState::IsSeat(winner) ? shell->GetPlayerName(winner) : nullptr;
        title = FormatText(GetString("SID_TAROT_WINS_FORMAT"), {name ? name : ""});
        if (TarotState::IsSeat(winner)) {
            // Row 0 holds the heads, so a seat's row is one further down; column 3 is the total.
            badge->CenterOn(*m_apCells[winner + 1][3]);
            badge->Show();
        }
    }
    GetTitleText()->SetText(title.c_str());
    Show();
    GoOnInDemo();
}

void TarotStandingsDialog::OpenReview(bool replayEnded) {
    m_table.GetDisplay().GetReviewDialog()->Open(false, replayEnded);
}

// The state goes back first, since the refresh and the standings both read from it and would
// otherwise show the replayed hand.
void TarotStandingsDialog::EndReplay() {
    m_table.GetState().EndReplay();
    m_table.GetDisplay().Refresh();
    m_table.GetDisplay().ShowStandings();
}

bool TarotStandingsDialog::LetsFlowGoOn() {
    m_table.GetGame().CloseStandings();
    return false;
}
