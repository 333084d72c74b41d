/*
 * Builds and fills the sheet shown after a hand. Init creates the texts and the grid once and has
 * to run before Open, which only refills them. Open asks the state to score the hand, which yields
 * the result lines and each seat's hand score, and sets the previous score as the total less that
 * score. Going on from the sheet leads to the next hand, to a new game, or, after a replay, back
 * to the restored results.
 */
#include "Card/skat/skatscoredialog.h"

#include <cstring>
#include <string>

#include "Card/skat/skatgame.h"
#include "Card/skat/skatstate.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivrect.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivtextfit.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"
#include "shell/look/dialoglook.h"
#include "shell/look/picturenumbers.h"

namespace skat_score_dialog {

constexpr TrickStandingsLayout kLayout{
    .dialog = {pictures::kCardsDialogFrame, 0},
    .titlePriority = 1,
    .buttons = {{336, 352, 3}, 172, {8, 352, 3}, SkatScoreDialog::kReviewButton},
    .badges = {{0, 0, 100}, {84, 84, 0}},
    .rule = {4, 346, 432}};
constexpr int kGridTop = 263;
constexpr int kRowStep = 20;
// Five edges bound four columns: the name column is 128 wide and the three score columns 100 each.
constexpr int kColumnX[SkatScoreDialog::kColumns + 1] = {5, 133, 233, 333, 433};
constexpr int kFirstLineY = 35;
constexpr int kDurchmarschSound = 993118002;

}  // namespace skat_score_dialog

// The base class is constructed before m_tableHooks, so its constructor may bind the reference it
// is given but must not call through it.
SkatScoreDialog::SkatScoreDialog(SkatDialogHost& host)
    : TrickStandingsDialog(m_tableHooks, skat_score_dialog::kLayout), m_host(host), m_tableHooks(host) {}

void SkatScoreDialog::Init() {
    using namespace skat_score_dialog;
    AddFrame();
    AddClosingRule();
    for (int line = 0; line < SKAT_NUM_SCORE_LINES; line++) {
        // The position is provisional, since AddLine moves a line to its place when it is used.
        // The height of 50 leaves room for text that wraps.
        m_apLines[line] = AddText(nullptr, line + 1, "", dialoglook::kRowFont, 400, 50, 20, 25 + 25 * line, 4,
                                  line == 0 ? ALIGN_HCENTER | ALIGN_TOP : ALIGN_LEFT | ALIGN_TOP, -1);
        m_apLines[line]->Hide();
    }
    for (int row = 0; row < kRows; row++)
        for (int column = 0; column < kColumns; column++) {
            const bool name = column == 0;
            m_apCells[row][column] =
                AddText(nullptr, -1, "", dialoglook::kRowFont, name ? 123 : 100, 17, kColumnX[column] + 3,
                        kGridTop + 2 + kRowStep * row, 1,
                        name ? ALIGN_LEFT | ALIGN_VCENTER : ALIGN_HCENTER | ALIGN_VCENTER, -1);
        }
    // The grid: etched lines round the table and between its rows and columns.
    const int width = kColumnX[kColumns] - kColumnX[0];
    for (int k = 0; k <= kRows; k++) AddHorizontalRule(kColumnX[0], kGridTop + kRowStep * k, width);
    for (int x : kColumnX) AddVerticalRule(x, kGridTop, kRowStep * kRows);
    // Row 0 holds the headings and rows 1 to 3 the seats, so a seat's cells are at seat + 1. The
    // corner above the names stays blank.
    const char* const heads[kColumns] = {"", "SID_SKAT_PREVIOUSSCORE_TITLE", "SID_SKAT_HANDSCORE_TITLE",
                                         "SID_SKAT_TOTALSCORE_TITLE"};
    for (int column = 1; column < kColumns; column++) m_apCells[0][column]->SetText(GetString(heads[column]));
}

void SkatScoreDialog::AddLine(const char* text, int rows) {
    // A line too many is reported and dropped, so m_apLines is not indexed past its end.
    if (m_nLineCount < 0 || m_nLineCount >= SKAT_NUM_SCORE_LINES) {
        Assert("lineCount >= 0 && lineCount < SKAT_NUM_SCORE_LINES", "skatscoredialog", __LINE__);
        return;
    }
    kivText* line = m_apLines[m_nLineCount];
    line->SetText(text);
    line->SetPosition(25, m_nNextLineY);
    line->Show();
    m_nNextLineY += 20 * rows;
    m_nLineCount++;
}

void SkatScoreDialog::Open() {
    using namespace skat_score_dialog;
    SkatState& state = m_host.GetSkatState();
    SkatHooks& hooks = m_host.GetSkatHooks();
    const bool replay = hooks.IsSaveBlocked();
    ShowButtons(!replay, nullptr, replay);
    if (state.GetContract() == SKATCT_RAMSCH && state.IsHandOver() && state.IsDurchmarsch())
        hooks.PlaySound(kDurchmarschSound, 5);

    kivView* winnerBadge = GetWinnerBadge();
    winnerBadge->Hide();
    ShowReplayBadge(replay);
    // In a replay no winner is named, even when the game is over.
    const bool over = state.IsGameOver() && !replay;
    // -1 stands both for a tie and for a game still going on, so the title below tests over as
    // well as winner.
    const int winner = over ? state.GetGameWinner() : -1;
    std::string title;
    if (over && winner < 0)
        title = GetString("SID_SKAT_TIE");
    else if (over)
        title = FormatText(GetString("SID_SKAT_WINS_FORMAT"), {hooks.GetPlayerName(winner)});
    else
        title = GetString(replay ? "SID_CARD_REPLAYHANDRESULTS" : "SID_SKAT_HAND_SCORE");
    GetTitleText()->SetTextClipped(title.c_str());

    // The names, clipped to their column; the human's as shown names him in the lines.
    for (int seat = 0; seat < SKAT_NUM_PLAYERS; seat++)
        SetTextFitted(*m_apCells[seat + 1][0], hooks.GetPlayerName(seat));
    const std::string humanName = m_apCells[1][0]->GetText();

    // Reset together, or the lines of this hand would follow on from those of the last opening.
    m_nLineCount = 0;
    m_nNextLineY = kFirstLineY;
    for (kivText* line : m_apLines) line->Hide();
    // Stays zero when the hand is not over; the previous score then equals the total.
    int handScores[SKAT_NUM_PLAYERS] = {};
    SkatResultLines lines;
    if (state.IsHandOver()) {
        state.ScoreHand(false, &lines, handScores, humanName.c_str());
        // An estimate of how many characters fit one row. A text of 60 in a suit game takes 1 + 60
        // / 55 = 2 rows, so the next line starts 40 lower.
        const int perRow = state.GetContract() == SKATCT_RAMSCH ? 45 : 55;
        // Empty lines leave no gap, and the loop stops at a full sheet before AddLine would have
        // to refuse one.
        for (int i = 0; i < SKAT_RESULT_LINES && m_nLineCount < SKAT_NUM_SCORE_LINES; i++)
            if (lines[i][0]) AddLine(lines[i], 1 + static_cast<int>(std::strlen(lines[i])) / perRow);
    }
    for (int seat = 0; seat < SKAT_NUM_PLAYERS; seat++) {
        const int total = state.GetPlayerScore(seat);
        // The total already includes this hand: a total of 120 with 48 from the hand shows 72 as
        // the previous score.
        m_apCells[seat + 1][1]->SetNumber(total - handScores[seat]);
        m_apCells[seat + 1][2]->SetNumber(handScores[seat]);
        m_apCells[seat + 1][3]->SetNumber(total);
    }
    if (winner >= 0) {
        winnerBadge->CenterOn(*m_apCells[winner + 1][3]);
        winnerBadge->Show();
    }
    Show();
    GoOnInDemo();
}

void SkatScoreDialog::Close() {
    Hide();
    GetWinnerBadge()->Hide();
}

void SkatScoreDialog::OpenReview(bool replayEnded) {
    m_host.OpenTrickReview(false, replayEnded);
}

// The state is restored first, so that both the table and the sheet are drawn from the real game
// and not from the replayed position.
void SkatScoreDialog::EndReplay() {
    m_host.GetSkatState().RestoreReviewBackup();
    m_host.GetSkatHooks().RefreshTable(false);
    m_host.ShowScoreDialog();
}

bool SkatScoreDialog::LetsFlowGoOn() {
    if (m_host.GetSkatState().IsGameOver())
        m_host.StartNewGame();
    else
        m_host.GetSkatGame().NextHand();
    return false;
}
