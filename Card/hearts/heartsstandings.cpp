/*
 * Works out the results after a hand and shows them in a panel of texts on the main plane.
 * MakeHeartsStandings turns the state into sorted rows and a title without drawing anything;
 * ShowResults collects the seat names, calls it and copies the outcome into the texts that Init
 * created empty. Init has to run first and find a main plane, since without the panel view showing
 * and hiding do nothing. ShowLastTrick stands apart and puts the previous trick's result in a
 * message box.
 */
#include "Card/hearts/heartsstandings.h"

#include <algorithm>
#include <cstdio>

#include "Card/hearts/heartsroom.h"
#include "Card/hearts/heartsstate.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivplane.h"
#include "kivlib/kivshell.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"
#include "kivlib/messagebox.h"
#include "kivlib/platform/platform.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"
#include "shell/shell.h"

namespace {

constexpr size_t kTrickTextSize = 256;
// The panel is centred 35 pixels above the middle of the table.
constexpr int kPanelWidth = 334;
constexpr int kPanelHeight = 262;
// On the 800 by 600 table the panel's corner comes out at x (800 - 334) / 2 = 233 and y (600 -
// 262) / 2 - 35 = 134.
constexpr int kPanelX = (800 - kPanelWidth) / 2;
constexpr int kPanelY = (600 - kPanelHeight) / 2 - 35;
constexpr int kPriority = 600;
constexpr int kOkButtonView = 3300229;
constexpr int kEnterKey = 13;
// Rows start 80, 115, 150 and 185 pixels below the panel's top.
constexpr int kRowTop = 80;
constexpr int kRowStep = 35;

}  // namespace

// The names are indexed by seat while the rows end up in score order, so a row's own seat number
// is the way back to its name.
HeartsStandings MakeHeartsStandings(const HeartsState& state, const char* const names[4], bool replay) {
    HeartsStandings out;
    int shooter = -1;
    for (int seat = 0; seat < HEARTS_NUM_PLAYERS; seat++) {
        out.rows[seat] = {seat, state.GetPointsTaken(seat, true), state.GetScore(seat)};
        if (state.HasShotTheMoon(seat)) shooter = seat;
    }
    // Replaces the points as taken by what the hand costs each seat, in line with ScoreHand: the
    // shooter took 26 and is shown with 0.
    if (shooter >= 0)
        for (HeartsStandingsRow& row : out.rows) row.taken = row.seat == shooter ? 0 : 26;
    // A stable sort keeps seat order among equal totals: totals 30, 12, 30 and 5 give the seats 3,
    // 1, 0, 2.
    std::stable_sort(
        out.rows.begin(), out.rows.end(),
        [](const HeartsStandingsRow& a, const HeartsStandingsRow& b) { return a.total < b.total; });
    // A replay looks back at a single hand, so it does not announce the end of the game even when
    // the scores have reached it.
    if (state.IsGameEndReached() && !replay) {
        out.title = GetString("SID_GENERIC_GAMEOVER");
        if (state.IsTie()) {
            out.title += GetString("SID_HEARTS_TIE");
        } else {
            // With a tie ruled out, the first row after sorting belongs to the one winner.
            out.title += FormatText(GetString("SID_HEARTS_WINS_FORMAT"), {names[out.rows[0].seat]});
            out.showWinner = true;
        }
    } else if (replay) {
        out.title = GetString("SID_CARD_REPLAYHANDRESULTS");
    } else if (shooter >= 0) {
        out.title = FormatText(GetString("SID_HEARTS_SHOTMOON_FORMAT"), {names[shooter]});
    } else {
        out.title = GetString("SID_HEARTS_HANDRESULTS");
    }
    return out;
}

void HeartsStandingsPanel::Init() {
    kivPlane* plane = KIVshell ? KIVshell->GetMainPlane() : nullptr;
    // Leaves the pointers null, which the other methods recognise by testing m_pPanel alone.
    if (!plane) return;
    m_pPanel = plane->AddView(nullptr, -1, HEARTS_STANDINGS_VIEW, kPanelX, kPanelY, kPriority, 0, 255, false);
    m_pTitle = plane->AddText(nullptr, -1, "", 73, kPanelWidth - 12, 25, kPanelX + 6, kPanelY + 1,
                              kPriority + 1, ALIGN_HCENTER | ALIGN_VCENTER, -1);
    m_apHeadings[0] =
        plane->AddText(nullptr, -1, GetString("SID_HEARTS_POINTSTAKEN"), 76, 90, 15, kPanelX + 143,
                       kPanelY + 45, kPriority + 1, ALIGN_RIGHT | ALIGN_VCENTER, -1);
    m_apHeadings[1] =
        plane->AddText(nullptr, -1, GetString("SID_HEARTS_TOTALPOINTS"), 76, 70, 15, kPanelX + 244,
                       kPanelY + 45, kPriority + 1, ALIGN_RIGHT | ALIGN_VCENTER, -1);
    for (int i = 0; i < HEARTS_NUM_PLAYERS; i++) {
        const int y = kPanelY + kRowTop + kRowStep * i;
        m_apRows[i][0] = plane->AddText(nullptr, -1, "", 72, 130, 18, kPanelX + 33, y, kPriority + 1,
                                        ALIGN_LEFT | ALIGN_VCENTER, -1);
        m_apRows[i][1] = plane->AddText(nullptr, -1, "", 72, 40, 18, kPanelX + 193, y, kPriority + 1,
                                        ALIGN_RIGHT | ALIGN_VCENTER, -1);
        m_apRows[i][2] = plane->AddText(nullptr, -1, "", 72, 40, 18, kPanelX + 274, y, kPriority + 1,
                                        ALIGN_RIGHT | ALIGN_VCENTER, -1);
    }
    m_pOk = plane->AddButton(nullptr, HEARTS_BUTTON_STANDINGS_OK, kOkButtonView, kPanelX + kPanelWidth - 108,
                             kPanelY + kPanelHeight - 42, kPriority + 1, GetString("SID_GENERIC_OK"), 72, 75,
                             74, 72, kEnterKey);
    Hide();
}

void HeartsStandingsPanel::ShowResults(const HeartsState& state) {
    if (!m_pPanel) return;
    Shell* shell = GetShell();
    const char* names[HEARTS_NUM_PLAYERS];
    for (int seat = 0; seat < HEARTS_NUM_PLAYERS; seat++) {
        // A missing shell or name becomes an empty string, so no null pointer reaches the texts or
        // the title format.
        const char* name = shell ? shell->GetPlayerName(seat) : nullptr;
        names[seat] = name ? name : "";
    }
    // A room that blocks saving is taken to be replaying a hand, and this picks the replay title.
    const bool replay = g_pHeartsRoom && g_pHeartsRoom->IsSaveBlocked();
    const HeartsStandings standings = MakeHeartsStandings(state, names, replay);
    m_pTitle->SetText(standings.title.c_str());
    for (int i = 0; i < HEARTS_NUM_PLAYERS; i++) {
        const HeartsStandingsRow& row = standings.rows[i];
        m_apRows[i][0]->SetText(names[row.seat]);
        m_apRows[i][1]->SetText(FormatText("%hd", {row.taken}).c_str());
        m_apRows[i][2]->SetText(FormatText("%hd", {row.total}).c_str());
    }
    m_pPanel->Show();
    m_pTitle->Show();
    for (kivText* heading : m_apHeadings) heading->Show();
    for (auto& row : m_apRows)
        for (kivText* text : row) text->Show();
    m_pOk->Show();
}

// The parts are switched one by one, so a view added in Init needs a line here and in ShowResults
// too.
void HeartsStandingsPanel::Hide() {
    if (!m_pPanel) return;
    m_pPanel->Hide();
    m_pTitle->Hide();
    for (kivText* heading : m_apHeadings) heading->Hide();
    for (auto& row : m_apRows)
        for (kivText* text : row) text->Hide();
    m_pOk->Hide();
}

bool HeartsStandingsPanel::IsShown() const {
    return m_pPanel && m_pPanel->IsVisible();
}

void ShowLastTrick(const HeartsState& state) {
    // The trick number names the trick under way, so the last finished one is one lower. During
    // trick 1 that gives 0 and no box appears; after the last trick the number is 14 and trick 13
    // is shown.
    const int trick = state.GetTrickNumber() - 1;
    if (trick < 1) return;
    char text[kTrickTextSize] = {};
    int points = 0;
    state.GetTrickResult(trick, text, sizeof text, &points, true);
    ShowMessageBox(text, GetString("SID_CARD_REVIEWLASTTRICK"), plat::MB_OK);
}
