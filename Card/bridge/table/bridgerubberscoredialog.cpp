/*
 * Lays out a two-column score sheet and fills it from the state, in rubber or four-deal form. Init
 * builds every row once; Update rewrites labels and values on each call, so nothing from an
 * earlier hand or form may be left standing. Both ways out of Update pass through FinishUpdate,
 * which sets the replay title and lets a demo go on. The remaining methods answer the standings
 * dialog's questions and carry out its review and end-of-replay actions.
 */
#include "Card/bridge/table/bridgerubberscoredialog.h"

#include "Card/bridge/bridgeroom.h"
#include "Card/bridge/bridgeroomhooks.h"
#include "Card/bridge/bridgestate.h"
#include "Card/bridge/bridgetable.h"
#include "Card/bridge/table/bridgedisplay.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"
#include "shell/look/picturenumbers.h"

namespace {

// Row r starts at 44 + 16 * r, so the total in row 10 starts at 204.
constexpr int kRowTop = 44;
constexpr int kRubberRowHeight = 16;

// Rows of the sheet.
enum : int {
    kRowBonus = 0,
    kRowSlam = 1,
    kRowInsult = 2,
    kRowHonours = 3,
    kRowOverUnder = 4,
    kRowPremiums = 5,
    // Rows 6 to 9 hold the games of a rubber or the four deals, and their labels change with the
    // form.
    kRowFirstGame = 6,
    kRowTotal = 10,
};

void SetNumber(kivText* text, int value) {
    text->SetText(FormatText("%d", {value}).c_str());
}

constexpr TrickStandingsLayout kRubberScoreLayout{
    .dialog = {pictures::kFaceDialogFrame, -40},
    .titlePriority = 3,
    .buttons = {{218, 230, 3}, 110, {10, 230, 3}, BRIDGE_SCORE_SHEET_REVIEW},
    .badges = {{0, 0, 30}, {31, 28, 5}},
    .rule = {5, 226, 325}};

}  // namespace

BridgeRubberScoreDialog::BridgeRubberScoreDialog(BridgeTable& table)
    : TrickStandingsDialog(table.GetHooks(), kRubberScoreLayout), m_table(table) {}

void BridgeRubberScoreDialog::Init() {
    AddFrame();
    m_pWeHeader = AddText(nullptr, 0, GetString("SID_BRIDGE_WE"), 31, 90, 16, 150, 28, 3,
                          ALIGN_HCENTER | ALIGN_VCENTER, -1);
    m_pTheyHeader = AddText(nullptr, 0, GetString("SID_BRIDGE_THEY"), 31, 90, 16, 240, 28, 3,
                            ALIGN_HCENTER | ALIGN_VCENTER, -1);
    // The null entries are the game or deal rows; they start empty and Update names them.
    static const char* const kLabels[BRIDGE_SCORE_SHEET_ROWS] = {"SID_BRIDGE_RUBBERBONUS_COLON",
                                                                 "SID_BRIDGE_SLAMBONUS_COLON",
                                                                 "SID_BRIDGE_MADEDOUBLE_COLON",
                                                                 "SID_BRIDGE_HONORS_COLON",
                                                                 "SID_BRIDGE_OVERUNDER_COLON",
                                                                 "SID_BRIDGE_PREVOVER_COLON",
                                                                 nullptr,
                                                                 nullptr,
                                                                 nullptr,
                                                                 nullptr,
                                                                 "SID_BRIDGE_RUNNINGTOTAL_COLON"};
    for (int r = 0; r < BRIDGE_SCORE_SHEET_ROWS; r++) {
        const int y = kRowTop + kRubberRowHeight * r;
        m_apRowLabels[r] = AddText(nullptr, 0, kLabels[r] ? GetString(kLabels[r]) : "", 31, 141, 16, 3, y, 3,
                                   ALIGN_RIGHT | ALIGN_VCENTER, -1);
        m_apWeValues[r] = AddText(nullptr, 0, "0", 31, 87, 16, 150, y, 3, ALIGN_HCENTER | ALIGN_VCENTER, -1);
        m_apTheyValues[r] =
            AddText(nullptr, 0, "0", 31, 87, 16, 240, y, 3, ALIGN_HCENTER | ALIGN_VCENTER, -1);
    }
    // Twelve rules enclose eleven rows, the last at 44 + 16 * 11 = 220. The width of 181 spans two
    // columns of 90 plus the closing line's pixel.
    for (int i = 0; i <= 11; i++) AddHorizontalRule(150, kRowTop + kRubberRowHeight * i, 181);
    // The height of 177 is eleven rows of 16 plus one pixel, so the verticals reach the bottom
    // rule.
    for (int i = 0; i <= 2; i++) AddVerticalRule(150 + 90 * i, kRowTop, 177);
    AddClosingRule();
}

void BridgeRubberScoreDialog::Update() {
    BridgeState& state = m_table.GetState();
    BridgeRoom& room = m_table.GetRoom();
    const BridgeHandState& live = state.Live();
    Show();
    GetTitleText()->SetText(
        GetString(live.passedOut ? "SID_BRIDGE_RUBBERSCORE_NOBIDS" : "SID_BRIDGE_RUBBERSCORE"));
    GetOkButton()->Show();
    // Hidden on every update, so a badge from a finished rubber goes away; only the rubber-over
    // branch shows it again.
    GetWinnerBadge()->Hide();
    m_pWeHeader->Show();
    m_pTheyHeader->Show();
    for (int r = 0; r < BRIDGE_SCORE_SHEET_ROWS; r++) {
        m_apRowLabels[r]->Show();
        m_apWeValues[r]->Show();
        m_apTheyValues[r]->Show();
    }
    // A blocked save is taken as the sign that a replay is running.
    const bool replay = room.IsSaveBlocked();
    const bool handOver = state.IsHandOver();
    // The tutorial's sheet only shows the lesson's score.
    ShowButtons(!replay && handOver && !room.IsTutorialRunning(),
                live.passedOut ? "SID_BRIDGE_REVIEWHAND" : "SID_CARD_REVIEWTRICKS", replay && handOver);
    ShowReplayBadge(replay);

    const bool fourDeal = state.IsFourDealScoring();
    // Score column 0 is We and column 1 is They.
    auto setRow = [&](int r, int scoreRow) {
        SetNumber(m_apWeValues[r], state.GetScore(scoreRow, 0));
        SetNumber(m_apTheyValues[r], state.GetScore(scoreRow, 1));
    };
    // With label false only the two values are blanked and the row keeps its name.
    auto clearRow = [&](int r, bool label) {
        if (label) m_apRowLabels[r]->SetText("");
        m_apWeValues[r]->SetText("");
        m_apTheyValues[r]->SetText("");
    };

    // Nothing has been scored before the first hand ends, so the sheet shows zeros without reading
    // the scores. The combined over/under label is put back because an earlier update may have
    // replaced it.
    if (state.GetHandNumber() == 1 && !handOver) {
        m_apRowLabels[kRowOverUnder]->SetText(GetString("SID_BRIDGE_OVERUNDER_COLON"));
        for (int r = 0; r < BRIDGE_SCORE_SHEET_ROWS; r++) {
            m_apWeValues[r]->SetText("0");
            m_apTheyValues[r]->SetText("0");
        }
        // The four-deal form leaves the first deal's values blank, while the rubber form keeps the
        // zeros of game 1.
        if (fourDeal) {
            m_apRowLabels[kRowFirstGame]->SetText(GetString("SID_BRIDGE_DEAL1_COLON"));
            clearRow(kRowFirstGame, false);
        } else {
            m_apRowLabels[kRowFirstGame]->SetText(GetString("SID_BRIDGE_GAME1"));
        }
        for (int r = kRowFirstGame + 1; r < kRowTotal; r++) clearRow(r, true);
        FinishUpdate(replay);
        return;
    }

    setRow(kRowBonus, BRIDGE_ROW_BONUS);
    setRow(kRowSlam, BRIDGE_ROW_SLAM);
    setRow(kRowInsult, BRIDGE_ROW_INSULT);
    setRow(kRowHonours, BRIDGE_ROW_HONOURS);
    setRow(kRowPremiums, BRIDGE_ROW_PREMIUMS);
    // One row serves both results: undertricks take it when either side has points there,
    // otherwise overtricks do.
    if (state.GetScore(BRIDGE_ROW_UNDERTRICKS, 0) + state.GetScore(BRIDGE_ROW_UNDERTRICKS, 1) > 0) {
        m_apRowLabels[kRowOverUnder]->SetText(GetString("SID_BRIDGE_UNDERTRICKS_COLON"));
        setRow(kRowOverUnder, BRIDGE_ROW_UNDERTRICKS);
    } else {
        m_apRowLabels[kRowOverUnder]->SetText(GetString("SID_BRIDGE_OVERTRICKS_COLON"));
        setRow(kRowOverUnder, BRIDGE_ROW_OVERTRICKS);
    }
    // Totals are asked for by seat, not by column: South stands for We and East for They.
    SetNumber(m_apWeValues[kRowTotal], state.GetTotalScore(SOUTH));
    SetNumber(m_apTheyValues[kRowTotal], state.GetTotalScore(EAST));

    if (fourDeal) {
        static const char* const kDeals[] = {"SID_BRIDGE_DEAL1_COLON", "SID_BRIDGE_DEAL2_COLON",
                                             "SID_BRIDGE_DEAL3_COLON", "SID_BRIDGE_DEAL4_COLON"};
        // The number of deals finished: during hand 3 it is 2, and once that hand is over it is 3.
        const int done = state.GetHandNumber() - (handOver ? 0 : 1);
        m_apRowLabels[kRowFirstGame]->SetText(GetString(kDeals[0]));
        // With done at 2, deals 1 and 2 show scores, deal 3 shows its label with blank values, and
        // deal 4 is empty.
        for (int k = 1; k <= 4; k++) {
            const int r = kRowFirstGame + k - 1;
            if (done >= k)
                setRow(r, BRIDGE_ROW_DEAL1 + k - 1);
            else
                clearRow(r, false);
            // The limit keeps the last pass from reading beyond the four labels and from
            // overwriting the total's label.
            if (k < 4) m_apRowLabels[r + 1]->SetText(done >= k ? GetString(kDeals[k]) : "");
        }
    } else {
        const int games = state.GetScore(BRIDGE_ROW_GAMESWON, 0) + state.GetScore(BRIDGE_ROW_GAMESWON, 1);
        m_apRowLabels[kRowFirstGame]->SetText(GetString("SID_BRIDGE_GAME1"));
        setRow(kRowFirstGame, BRIDGE_ROW_GAME1);
        // Game 2 gets its row only after one side has won a game.
        if (games > 0) {
            m_apRowLabels[kRowFirstGame + 1]->SetText(GetString("SID_BRIDGE_GAME2"));
            setRow(kRowFirstGame + 1, BRIDGE_ROW_GAME1 + 1);
        } else {
            clearRow(kRowFirstGame + 1, true);
        }
        // Two games won open a third row only while the rubber is still going, as at one game
        // each; if one side took both, the row stays blank. Three games won always show it.
        if (games > 2 || (games == 2 && !state.IsRubberOver())) {
            m_apRowLabels[kRowFirstGame + 2]->SetText(GetString("SID_BRIDGE_GAME3"));
            setRow(kRowFirstGame + 2, BRIDGE_ROW_GAME1 + 2);
        } else {
            clearRow(kRowFirstGame + 2, true);
        }
        // The fourth row is used by the four-deal form only, so any label it left is wiped.
        clearRow(kRowFirstGame + 3, true);
    }

    // The winner is decided on total points, not on games won. The badge is placed 4 left of and 6
    // above the winning total; equal totals get the tie title and no badge.
    if (state.IsRubberOver()) {
        const int we = state.GetTotalScore(SOUTH);
        const int they = state.GetTotalScore(EAST);
        if (we != they) {
            kivText* total = we > they ? m_apWeValues[kRowTotal] : m_apTheyValues[kRowTotal];
            GetWinnerBadge()->SetPosition(total->GetX() - 4, total->GetY() - 6);
            GetWinnerBadge()->Show();
            GetTitleText()->SetText(GetString(we > they ? "SID_BRIDGE_WEWIN" : "SID_BRIDGE_THEYWIN"));
        } else {
            GetTitleText()->SetText(GetString("SID_BRIDGE_TIE"));
        }
    }
    FinishUpdate(replay);
}

// Comes last in Update so that the replay title replaces the win, tie or passed-out title already
// set.
void BridgeRubberScoreDialog::FinishUpdate(bool replay) {
    if (replay) GetTitleText()->SetText(GetString("SID_CARD_REPLAYHANDRESULTS"));
    GoOnInDemo();
}

// The selected trick is kept after a replay and for a passed-out hand; otherwise the whole-hand
// review starts from trick 1.
void BridgeRubberScoreDialog::OpenReview(bool replayEnded) {
    m_table.GetDisplay().ShowReview(false, replayEnded || m_table.GetState().Live().passedOut != 0);
}

// The state leaves the replay first, since both the table and this sheet are then redrawn from it.
void BridgeRubberScoreDialog::EndReplay() {
    m_table.GetState().EndReplay();
    m_table.GetDisplay().Refresh();
    Update();
}

bool BridgeRubberScoreDialog::IsReplayOver() {
    return m_table.GetState().IsHandOver();
}

// A sheet opened in the middle of a hand, or during the tutorial, does not move the game on.
bool BridgeRubberScoreDialog::LetsFlowGoOn() {
    return m_table.GetState().IsHandOver() && !m_table.GetHooks().IsTutorialRunning();
}
