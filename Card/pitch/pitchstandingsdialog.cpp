/*
 * Lays out and fills the grid shown after a Pitch hand, with a row for the headers and one for
 * each seat. Init builds every cell, marker and the highlight once, and has to run before
 * ShowResults, which uses them without checking. ShowResults can run many times on the same views,
 * so it hides or moves back whatever an earlier hand may have left. It reads the table's state
 * each time, and EndReplay calls it again once the replay is over.
 */
#include "Card/pitch/pitchstandingsdialog.h"

#include <string>

#include "Card/pitch/pitchdisplay.h"
#include "Card/pitch/pitchpictures.h"
#include "Card/pitch/pitchreviewtricksdialog.h"
#include "Card/pitch/pitchroom.h"
#include "Card/pitch/pitchtable.h"
#include "kivlib/kivrect.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivtextfit.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"
#include "shell/look/dialogmetrics.h"
#include "shell/shell.h"

namespace pitch_standings {

constexpr TrickStandingsLayout kLayout{.dialog = {pitch_pictures::kStandingsFrame, -45},
                                       .titlePriority = 1,
                                       .buttons = {{242, 181, 3}, 123, {3, 181, 3}, PITCH_STANDINGS_REVIEW},
                                       .badges = {{0, 0, 100}, {40, 15, 0}},
                                       .rule = {3, 175, 353}};

constexpr int kLeft = 220;
constexpr int kTop = 147;
constexpr int kColumnX[PITCH_STANDINGS_COLUMNS] = {7, 100, 118, 150, 182, 224, 268, 310};
constexpr int kColumnWidth[PITCH_STANDINGS_COLUMNS] = {89, 10, 29, 29, 29, 49, 39, 39};
constexpr int kRowY[PITCH_STANDINGS_ROWS] = {49, 74, 99, 124, 149};
constexpr int kVerticalRules[] = {97, 113, 116, 148, 180, 212, 264, 267, 309, 351};
constexpr int kHorizontalRules[] = {71, 96, 121, 146, 171};
// The segments of each horizontal rule: x and length.
constexpr int kRuleSegments[3][2] = {{97, 16}, {116, 149}, {267, 84}};
// The Game cells move left when nobody won the point.
constexpr int kGameX = 224;
constexpr int kGameXUnwon = 214;
// Each point's marker column.
constexpr int kMarkerX[PITCH_POINT_COUNT] = {118, 150, 182, 214};
// High, Low and Jack each span 32 from rule to rule (116, 148, 180, 212), and the highlight grows
// by the same step.
constexpr int kCellWidth = 32;
// The headers of the columns after the names, looked up each time the grid is shown.
constexpr const char* kHeaderKeys[PITCH_STANDINGS_COLUMNS - 1] = {
    "SID_PITCH_SCORELABEL0", "SID_PITCH_SCORELABEL1", "SID_PITCH_SCORELABEL2", "SID_PITCH_SCORELABEL3",
    "SID_PITCH_SCORELABEL4", "SID_PITCH_SCORELABEL5", "SID_PITCH_SCORELABEL6"};
// The distance between two horizontal rules, such as 71 and 96.
constexpr int kCellHeight = 25;
constexpr int kHighlightY = 49;
// Reaches from the header row at 49 down to the lowest rule: 49 + 122 = 171.
constexpr int kHighlightHeight = 122;

}  // namespace pitch_standings

PitchStandingsDialog::PitchStandingsDialog(PitchTable& table)
    : TrickStandingsDialog(table.GetHooks(), pitch_standings::kLayout), m_table(table) {}

void PitchStandingsDialog::Init() {
    using namespace pitch_standings;
    AddFrame();
    MoveTo(kLeft, kTop);
    // Starting at 71 with length 100, these rules end at 171, level with the last horizontal one.
    for (int x : kVerticalRules) AddVerticalRule(x, 71, 100);
    for (int y : kHorizontalRules)
        for (const auto& segment : kRuleSegments) AddHorizontalRule(segment[0], y, segment[1]);
    AddClosingRule();
    using namespace dialoglook;
    // The width and x given here are only a start; ShowResults sets both before it shows the
    // rectangle.
    m_pHighlight = AddRect(nullptr, -1, 113, kHighlightHeight, 150, kHighlightY, 3, kRuleRed, kRuleGreen,
                           kRuleBlue, 36, 64, 112);
    m_pHighlight->SetAlpha(63);
    m_pHighlight->Hide();
    // Every column gets a cell in every row, but ShowResults writes no text in the seats' High,
    // Low and Jack cells, where the markers go.
    for (int row = 0; row < PITCH_STANDINGS_ROWS; row++)
        for (int column = 0; column < PITCH_STANDINGS_COLUMNS; column++)
            m_apCells[row][column] =
                AddText(nullptr, -1, "", 31, kColumnWidth[column], 20, kColumnX[column], kRowY[row], 2,
                        column == 0 ? ALIGN_LEFT | ALIGN_VCENTER : ALIGN_HCENTER | ALIGN_VCENTER, -1);
    // The headers: the bid's is wider, the Game points' sits over its column, and the last two
    // take two lines above the row.
    m_apCells[0][PITCH_COLUMN_BID]->SetWidth(24);
    // Moving left from 100 keeps the wider header centred: 92 + 24 / 2 = 104, against 105 for the
    // bids below. Left at 100 it would run to 124, into the High column.
    m_apCells[0][PITCH_COLUMN_BID]->SetPosition(92, kRowY[0]);
    m_apCells[0][PITCH_COLUMN_GAME]->SetPosition(kGameXUnwon, kRowY[0]);
    // Twice as tall and 20 higher, these cells still end at 69 like the other headers: 29 + 40 =
    // 49 + 20.
    for (int column : {PITCH_COLUMN_HAND, PITCH_COLUMN_SCORE}) {
        kivText* cell = m_apCells[0][column];
        cell->SetSize(cell->GetWidth(), 40);
        cell->SetPosition(cell->GetX(), 29);
    }
    for (kivView*& marker : m_apMarkers) {
        marker = AddView(nullptr, -1, pitch_pictures::kPointMarker, 0, 0, 3, 0, 255, false);
        marker->Hide();
    }
}

void PitchStandingsDialog::ShowResults() {
    using namespace pitch_standings;
    const PitchState& state = m_table.GetState();
    const bool replay = m_hooks.IsSaveBlocked();
    const bool allPassed = state.AllPassed();
    Shell* shell = GetShell();
    ShowButtons(!replay, allPassed ? "SID_PITCH_REVIEWHAND" : "SID_CARD_REVIEWTRICKS", replay);
    ShowReplayBadge(replay);

    // Column 0 has no header text, so the keys are shifted by one: column 1 takes key 0.
    for (int column = 1; column < PITCH_STANDINGS_COLUMNS; column++)
        m_apCells[0][column]->SetText(GetString(kHeaderKeys[column - 1]));
    const int highBidder = state.GetHighBidder();
    for (int seat = 0; seat < PITCH_NUM_PLAYERS; seat++) {
        kivText* const* row = m_apCells[seat + 1];
        const char* name = shell ? shell->GetPlayerName(seat) : nullptr;
        SetTextFitted(*row[PITCH_COLUMN_NAME], name);
        // An earlier hand without a Game winner may have left this cell at kGameXUnwon, so each
        // showing starts from the place that leaves room for the marker.
        row[PITCH_COLUMN_GAME]->SetPosition(kGameX, row[PITCH_COLUMN_GAME]->GetY());
        // Only the highest bidder's bid is shown, and the other seats stay blank; when everybody
        // passed, each row shows 0.
        if (allPassed)
            row[PITCH_COLUMN_BID]->SetNumber(0);
        else if (seat == highBidder)
            row[PITCH_COLUMN_BID]->SetNumber(state.GetBid(seat));
        else
            row[PITCH_COLUMN_BID]->SetText("");
        row[PITCH_COLUMN_GAME]->SetNumber(state.GetGamePoints(seat));
        row[PITCH_COLUMN_HAND]->SetNumber(state.GetHandPoints(seat));
        row[PITCH_COLUMN_SCORE]->SetNumber(state.GetScore(seat));
    }

    // The stored winners: a point the scoring never reached has none.
    const PitchStateBlock& live = state.Live();
    // The order matches kMarkerX, and the code below relies on Game being last.
    const int winners[PITCH_POINT_COUNT] = {live.m_nHighWinner, live.m_nLowWinner, live.m_nJackWinner,
                                            live.m_nGameWinner};
    int unscored = 0;
    for (int point = 0; point < PITCH_POINT_COUNT; point++) {
        kivView* marker = m_apMarkers[point];
        marker->Hide();
        const int winner = winners[point];
        if (winner >= 0 && winner < PITCH_NUM_PLAYERS) {
            // Centred in the winner's cell between its rules; Game's beside the game points.
            const int top = m_apCells[winner + 1][PITCH_COLUMN_NAME]->GetY() - 3;
            // For Jack and a marker 20 wide, x is 182 - 2 + (32 - 20) / 2 = 186. For seat 0 the
            // cell's top is 74 - 3 = 71, the rule above the row.
            const int x = point == PITCH_POINT_COUNT - 1
                              ? kMarkerX[point]
                              : kMarkerX[point] - 2 + (kCellWidth - marker->GetWidth()) / 2;
            marker->SetPosition(x, top + (kCellHeight - marker->GetHeight()) / 2);
            marker->Show();
            // A Game winner means the scoring got to the last point, so an earlier point without a
            // winner, such as Jack, was not cut off by the game's end and must not be shaded.
            if (point == PITCH_POINT_COUNT - 1) unscored = 0;
            continue;
        }
        // High is left out of the count, so at most three columns are shaded.
        if (point > 0) unscored++;
        // With no marker beside them, the game points move left to the middle of their column.
        if (point == PITCH_POINT_COUNT - 1)
            for (int seat = 1; seat <= PITCH_NUM_PLAYERS; seat++)
                m_apCells[seat][PITCH_COLUMN_GAME]->SetPosition(kGameXUnwon, kRowY[seat]);
    }
    // Points count as cut off only when somebody has won the game; in any other hand a missing
    // winner just means that nobody took the point.
    if (state.GetMatchWinner() == -1 || allPassed) unscored = 0;
    if (unscored > 0) {
        // The right edge stays at 264 and the left one moves out by a column for each point. With
        // Jack and Game unscored the width is 32 * 2 + 19 = 83 and x is 181, just past the rule at
        // 180.
        const int width = 32 * unscored + 19;
        m_pHighlight->SetPosition(264 - width, kHighlightY);
        m_pHighlight->SetSize(width, kHighlightHeight);
        m_pHighlight->Show();
    } else {
        m_pHighlight->Hide();
    }

    kivView* badge = GetWinnerBadge();
    badge->Hide();
    std::string title;
    // The order of the tests matters: a replayed hand keeps its own title and shows no winner
    // badge, even when the game is over.
    if (replay) {
        title = GetString("SID_CARD_REPLAYHANDRESULTS");
    } else if (allPassed) {
        title = GetString("SID_PITCH_NOBIDS");
    } else if (state.IsGameOver()) {
        // This branch relies on a finished game having a match winner, a seat from 0 to 3; its row
        // is one further down because row 0 holds the headers.
        const int winner = state.GetMatchWinner();
        kivText* score = m_apCells[winner + 1][PITCH_COLUMN_SCORE];
        badge->SetPosition(score->GetX() - 17, score->GetY() - 7);
        badge->Show();
        const char* name = shell ? shell->GetPlayerName(winner) : nullptr;
        title = FormatText(GetString("SID_PITCH_WINS_FORMAT"), {name ? name : ""});
    } else {
        title = GetString("SID_PITCH_SCORES");
    }
    GetTitleText()->SetText(title.c_str());
    Show();
    GoOnInDemo();
}

void PitchStandingsDialog::OpenReview(bool replayEnded) {
    m_table.GetDisplay().GetReviewDialog()->Open(false, replayEnded);
}

void PitchStandingsDialog::EndReplay() {
    // The state has to leave the replay first, because ShowResults takes the grid, title and
    // buttons from what the state and hooks report at that moment.
    m_table.GetState().EndReplay();
    PitchDisplay& display = m_table.GetDisplay();
    display.Refresh();
    ShowResults();
}
