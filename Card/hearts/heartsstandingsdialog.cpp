/*
 * Shows the ranked results of a hand in a dialog and returns from a replay to the real position.
 * Init creates the texts once and empty; each ShowResults then works the rows and the title out
 * afresh from the live state and sets the buttons and badges by whether a hand is being replayed.
 * MakeHeartsStandings does the calculation without touching the dialog, using the dialog's static
 * sort for the ranking. EndReplay restores the saved position first and then goes through
 * ShowResults again.
 */
#include "Card/hearts/heartsstandingsdialog.h"

#include "Card/hearts/heartsdisplay.h"
#include "Card/hearts/heartsreviewtricksdialog.h"
#include "Card/hearts/heartsroomhooks.h"
#include "Card/hearts/heartsstate.h"
#include "Card/hearts/heartstable.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"
#include "shell/shell.h"

namespace {

// The four rows lie at y 80, 115, 150 and 185.
constexpr int kRowTop = 80;
constexpr int kRowStep = 35;

constexpr TrickStandingsLayout kHeartsStandingsLayout{
    .dialog = {HEARTS_STANDINGS_VIEW, -35},
    .titlePriority = 1,
    .buttons = {{213, 226, 3}, 213, {5, 226, 1}, HEARTS_STANDINGS_REVIEW},
    .badges = {{243, 71, 100}, {31, 25, 0}},
    .rule = {3, 218, 328}};

}  // namespace

// Sorts seat numbers and leaves the totals in seat order. Neighbours swap just when the later one
// is strictly lower, which is what keeps equal totals in seat order: totals 30, 12, 30 and 5 give
// 3, 1, 0, 2.
void HeartsStandingsDialog::SortSeatsByScore(int order[4], const int totals[4]) {
    for (int i = 0; i < 4; i++) order[i] = i;
    for (int pass = 0; pass < 4; pass++)
        for (int i = 0; i < 3; i++)
            if (totals[order[i + 1]] < totals[order[i]]) {
                const int seat = order[i];
                order[i] = order[i + 1];
                order[i + 1] = seat;
            }
}

HeartsStandings MakeHeartsStandings(const HeartsState& state, const char* const names[4], bool replay) {
    HeartsStandings out;
    int shooter = -1;
    int taken[HEARTS_NUM_PLAYERS];
    int totals[HEARTS_NUM_PLAYERS];
    for (int seat = 0; seat < HEARTS_NUM_PLAYERS; seat++) {
        taken[seat] = state.GetPointsTaken(seat, true);
        totals[seat] = state.GetScore(seat);
        if (state.HasShotTheMoon(seat)) shooter = seat;
    }
    // Both columns must agree with ScoreHand, so after a moon shot the shooter's 26 is shown as 0
    // and each other seat is charged 26.
    if (shooter >= 0)
        for (int seat = 0; seat < HEARTS_NUM_PLAYERS; seat++) taken[seat] = seat == shooter ? 0 : 26;
    int order[HEARTS_NUM_PLAYERS];
    HeartsStandingsDialog::SortSeatsByScore(order, totals);
    // Points and totals are still indexed by seat here, so each row looks both up through the seat
    // the sort put in its place.
    for (int i = 0; i < HEARTS_NUM_PLAYERS; i++) out.rows[i] = {order[i], taken[order[i]], totals[order[i]]};

    // The order of these cases decides the title: the end of the game comes first, but a replay
    // hides it, and a hand still in play is told apart before a moon shot is looked at.
    if (state.IsGameEndReached() && !replay) {
        out.title = GetString("SID_GENERIC_GAMEOVER");
        if (state.IsTie()) {
            out.title += GetString("SID_HEARTS_TIE");
        } else {
            out.title += FormatText(GetString("SID_HEARTS_WINS_FORMAT"), {names[out.rows[0].seat]});
            out.showWinner = true;
        }
    } else if (replay) {
        out.title = GetString("SID_CARD_REPLAYHANDRESULTS");
    } else if (state.GetTrickNumber() <= HEARTS_NUM_TRICKS) {
        // The trick number reaches 14 when the thirteenth trick is finished or the rest is
        // claimed. At 13 or less the hand is unfinished and the figures are those so far.
        out.title = GetString("SID_HEARTS_CURRENTSTANDINGS");
    } else if (shooter >= 0) {
        out.title = FormatText(GetString("SID_HEARTS_SHOTMOON_FORMAT"), {names[shooter]});
    } else {
        out.title = GetString("SID_HEARTS_HANDRESULTS");
    }
    return out;
}

HeartsStandingsDialog::HeartsStandingsDialog(HeartsTable& table)
    : TrickStandingsDialog(table.GetHooks(), kHeartsStandingsLayout), m_table(table) {}

void HeartsStandingsDialog::Init() {
    AddFrame();
    m_apHeadings[0] = AddText(nullptr, -1, GetString("SID_HEARTS_POINTSTAKEN"), 31, 70, 15, 155, 45, 3,
                              ALIGN_HCENTER | ALIGN_VCENTER, -1);
    m_apHeadings[1] = AddText(nullptr, -1, GetString("SID_HEARTS_TOTALPOINTS"), 31, 70, 15, 256, 45, 3,
                              ALIGN_HCENTER | ALIGN_VCENTER, -1);
    for (int i = 0; i < HEARTS_NUM_PLAYERS; i++) {
        const int y = kRowTop + kRowStep * i;
        m_apRows[i][0] = AddText(nullptr, -1, "", 31, 120, 15, 43, y, 3, ALIGN_LEFT | ALIGN_TOP, -1);
        m_apRows[i][1] = AddText(nullptr, -1, "", 31, 30, 15, 153, y, 3, ALIGN_RIGHT | ALIGN_VCENTER, -1);
        m_apRows[i][2] = AddText(nullptr, -1, "", 31, 30, 15, 254, y, 3, ALIGN_RIGHT | ALIGN_VCENTER, -1);
    }
    AddClosingRule();
}

void HeartsStandingsDialog::ShowResults() {
    Shell* shell = GetShell();
    const char* names[HEARTS_NUM_PLAYERS];
    for (int seat = 0; seat < HEARTS_NUM_PLAYERS; seat++) {
        const char* name = shell ? shell->GetPlayerName(seat) : nullptr;
        // Names are passed on as strings, so a missing shell or name turns into an empty one.
        names[seat] = name ? name : "";
    }
    // One answer for the whole showing: the title, the buttons and the replay badge all follow it,
    // so they cannot disagree.
    const bool replay = m_hooks.IsSaveBlocked();
    const HeartsStandings standings = MakeHeartsStandings(m_table.GetState(), names, replay);
    for (int i = 0; i < HEARTS_NUM_PLAYERS; i++) {
        const HeartsStandingsRow& row = standings.rows[i];
        m_apRows[i][0]->SetText(names[row.seat]);
        m_apRows[i][1]->SetText(FormatText("%hd", {row.taken}).c_str());
        m_apRows[i][2]->SetText(FormatText("%hd", {row.total}).c_str());
        for (kivText* text : m_apRows[i]) text->Show();
    }
    for (kivText* heading : m_apHeadings) heading->Show();
    // The dialog is filled again for each hand, so the badge must also be hidden here or it could
    // stay from an earlier win.
    if (standings.showWinner)
        GetWinnerBadge()->Show();
    else
        GetWinnerBadge()->Hide();
    GetTitleText()->SetText(standings.title.c_str());
    ShowButtons(!replay, nullptr, replay);
    ShowReplayBadge(replay);
    Show();
    GoOnInDemo();
}

void HeartsStandingsDialog::OpenReview(bool replayEnded) {
    m_table.GetDisplay().GetReviewDialog()->Open(false, replayEnded);
}

void HeartsStandingsDialog::EndReplay() {
    // Copies the saved position back over the replayed one. It has to come first, because
    // ShowResults reads the live position and would otherwise rank the replayed one.
    m_table.GetState().EndTrickReview();
    HeartsDisplay& display = m_table.GetDisplay();
    display.Refresh();
    display.GetStandings()->ShowResults();
}
