#include "Card/canasta/canastastandingsdialog.h"

#include "Card/canasta/canastapictures.h"
#include "Card/canasta/canastaroom.h"
#include "Card/canasta/canastastate.h"
#include "Card/canasta/canastatable.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivrect.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"
#include "kivlib/stringlookup.h"
#include "shell/look/dialoglook.h"

namespace canasta_standings {

constexpr int kColumnWidth[CANASTA_STANDINGS_COLUMNS] = {120, 60, 60};
constexpr int kColumnX[CANASTA_STANDINGS_COLUMNS] = {28, 158, 238};
constexpr int kRowY[CANASTA_STANDINGS_ROWS] = {31, 51, 68, 85, 102, 119, 136, 156, 173, 194};
constexpr int kFont = 31;
const char* const kLabels[CANASTA_STANDINGS_ROWS] = {
    nullptr,
    "SID_CANASTA_MELDS",
    "SID_CANASTA_CARDSINHAND",
    "SID_CANASTA_MIXEDCANASTAS",
    "SID_CANASTA_NATURALCANASTAS",
    "SID_CANASTA_REDTHREES",
    "SID_CANASTA_GOINGOUTBONUS",
    "SID_CANASTA_HANDSCORE",
    "SID_CANASTA_PREVIOUSSCORE",
    "SID_CANASTA_CURRENTSCORE",
};
struct RuleAt {
    int x, y, width;
};
constexpr RuleAt kRules[4] = {{153, 48, 150}, {153, 153, 150}, {153, 190, 150}, {3, 218, 328}};

}  // namespace canasta_standings

void GetCanastaStandingsFigures(CanastaState& state, bool tutorial, int figures[CANASTA_STANDINGS_ROWS][2]) {
    int wentOut = -1;
    if (state.CountHand(0) == 0 || state.CountHand(2) == 0) wentOut = 0;
    if (state.CountHand(1) == 0 || state.CountHand(3) == 0) wentOut = 1;
    for (int team = 0; team < CANASTA_NUM_TEAMS; team++) {
        const auto set = [&](int row, int value) { figures[row][team] = value; };
        const CardCode* blackThrees = state.GetMeldRow(team, CANASTA_ROW_BLACK_THREES);
        set(0, 0);
        set(1, state.GetMeldValue(team) + 5 * CanastaState::CountCards(blackThrees, CANASTA_ROW_SIZE));
        set(2, -(state.GetHandValue(team) + state.GetHandValue(team + 2)));
        set(3, 300 * state.CountMixedCanastas(team));
        set(4, 500 * state.CountNaturalCanastas(team));
        const int red = state.CountRow(team, CANASTA_ROW_RED_THREES);
        const int redValue = red == 4 ? 800 : 100 * red;
        set(5, state.GetHasMelded(team) ? redValue : -redValue);
        int bonus = 0;
        if (wentOut == team) {
            const bool concealed =
                !state.Seat(team).m_bMeldedEarlier && !state.Seat(team + 2).m_bMeldedEarlier;
            bonus = !tutorial && concealed ? 200 : 100;
        }
        set(6, bonus);
        const int hand = state.ScoreTeam(team, false);
        const int score = state.Live().m_anScore[team];
        set(7, hand);
        set(8, score - hand);
        set(9, score);
    }
}

CanastaStandingsDialog::CanastaStandingsDialog(CanastaTable& table, bool modal)
    : kivDialogBox(modal, nullptr), m_table(table) {}

void CanastaStandingsDialog::Init() {
    using namespace canasta_standings;
    SetPicture(canasta_pictures::kStandingsFrame, 0);
    Center(0, -95);
    int n = 0;
    for (const RuleAt& rule : kRules) {
        m_apRules[n++] = AddRect(nullptr, 0, rule.width, 1, rule.x, rule.y, 2, 35, 60, 71, 0, 0, 0);
        m_apRules[n++] = AddRect(nullptr, 0, rule.width, 1, rule.x + 1, rule.y + 1, 1, 35, 60, 71, 0, 0, 0);
    }
    for (int row = 0; row < CANASTA_STANDINGS_ROWS; row++)
        for (int column = 0; column < CANASTA_STANDINGS_COLUMNS; column++)
            m_apCells[row][column] =
                AddText(nullptr, -1, "", kFont, kColumnWidth[column], 16, kColumnX[column], kRowY[row], 2,
                        column == 0 ? ALIGN_LEFT | ALIGN_VCENTER : ALIGN_HCENTER | ALIGN_VCENTER, -1);
    m_pOk = AddButton(nullptr, -1, canasta_pictures::kStandingsButton, 125, 226, 3,
                      GetString("SID_GENERIC_OK"), 72, 75, 74, -1, 13);
    m_pMarker = AddView(nullptr, -1, canasta_pictures::kWinnerMarker, 0, 0, 100, 0, 255, false);
    m_pTitle = dialoglook::AddTitle(*this, 0, "", 1);
}

void CanastaStandingsDialog::ShowStandings() {
    using namespace canasta_standings;
    CanastaState& state = m_table.GetState();
    Show();
    if (IsModal())
        m_pOk->Show();
    else
        m_pOk->Hide();
    m_apCells[0][1]->SetTextClipped(GetString("SID_CANASTA_WE"));
    m_apCells[0][2]->SetTextClipped(GetString("SID_CANASTA_THEY"));
    for (kivRect* rule : m_apRules) rule->Show();
    int figures[CANASTA_STANDINGS_ROWS][2];
    GetCanastaStandingsFigures(state, m_table.GetHooks().IsTutorialRunning(), figures);
    for (int row = 0; row < CANASTA_STANDINGS_ROWS; row++) {
        for (kivText* cell : m_apCells[row]) cell->Show();
        if (row == 0) continue;
        m_apCells[row][0]->SetText(GetString(kLabels[row]));
        for (int team = 0; team < 2; team++) m_apCells[row][team + 1]->SetNumber(figures[row][team]);
    }
    m_pMarker->Hide();
    if (!state.IsGameOver()) {
        m_pTitle->SetText(GetString("SID_CANASTA_SCORES"));
        return;
    }
    const int winner = state.GetWinningTeam();
    if (winner < 0) {
        m_pTitle->SetText(GetString("SID_CANASTA_TIE"));
        return;
    }
    m_pTitle->SetText(GetString(winner == 0 ? "SID_CANASTA_WEWIN" : "SID_CANASTA_THEYWIN"));
    kivText* total = m_apCells[9][winner + 1];
    m_pMarker->SetPosition(total->GetX() - 8, total->GetY() - 7);
    m_pMarker->Show();
}

void CanastaStandingsDialog::Hide() {
    kivDialogBox::Hide();
    for (kivRect* rule : m_apRules)
        if (rule) rule->Hide();
    for (auto& row : m_apCells)
        for (kivText* cell : row)
            if (cell) cell->Hide();
    if (m_pMarker) m_pMarker->Hide();
    if (m_pOk) m_pOk->Hide();
}

void CanastaStandingsDialog::OnButtonClicked(int32_t) {
    Hide();
    m_table.GetRoom().CueRoomScript(0);
}
