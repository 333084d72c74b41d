/*
 * Builds a grid of texts once in Init and refills it from the game each time Refresh runs, so Init
 * has to come first. The six values are stored column by column, three for South's side and then
 * three for West's, and both methods rely on that order. Refresh also picks the title, marks the
 * winners' total and sets the buttons according to whether a replay is on. The base dialog then
 * calls back into OpenReview and EndReplay, which pass the request on to the game.
 */
#include "Card/euchre/euchrestandingsdialog.h"

#include <string>

#include "Card/euchre/euchregame.h"
#include "Card/euchre/euchrepictures.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"
#include "shell/shell.h"

namespace euchre_standings {

constexpr int kReviewButton = 102;
constexpr TrickStandingsLayout kLayout{.dialog = {euchre_pictures::kStandings, 0},
                                       .titlePriority = 1,
                                       .buttons = {{217, 155, 3}, 125, {3, 155, 3}, kReviewButton},
                                       .badges = {{0, 0, 100}, {40, 0, 0}},
                                       .rule = {3, 148, 329}};
constexpr int kRowY[3] = {66, 91, 116};
constexpr int kColumnX[2] = {129, 224};

}  // namespace euchre_standings

EuchreStandingsDialog::EuchreStandingsDialog(Euchre_Game& game)
    : TrickStandingsDialog(game.GetHooks(), euchre_standings::kLayout), m_game(game) {}

void EuchreStandingsDialog::Init() {
    using namespace euchre_standings;
    AddFrame();
    const auto label = [this](const char* text, int width, int x, int y, int align) {
        kivText* added = AddText(nullptr, -1, text, 31, width, 20, x, y, 4, align, -1);
        added->SetFont(31, -1, 0x007F7F7F);
        return added;
    };
    const char* const rows[3] = {"SID_EUCHRE_TRICKSWON", "SID_EUCHRE_POINTSWON", "SID_EUCHRE_TOTALPOINTS"};
    for (int row = 0; row < 3; ++row)
        m_apLabels[row] = label(GetString(rows[row]), 100, 19, kRowY[row], ALIGN_LEFT);
    m_apColumnHeads[0] =
        label(GetString("SID_EUCHRE_WE"), 90, kColumnX[0], 41, ALIGN_HCENTER | ALIGN_VCENTER);
    m_apColumnHeads[1] =
        label(GetString("SID_EUCHRE_THEY"), 90, kColumnX[1], 41, ALIGN_HCENTER | ALIGN_VCENTER);
    // The index splits into column i / 3 and row i % 3. Value 4 goes to column 1, row 1, which is
    // x 224 and y 91: the hand points of the second side.
    for (int i = 0; i < 6; ++i)
        m_apValues[i] = label("", 90, kColumnX[i / 3], kRowY[i % 3], ALIGN_HCENTER | ALIGN_VCENTER);
    AddClosingRule();
}

void EuchreStandingsDialog::Refresh() {
    // The hook that blocks saving serves here as the sign that a replay is running.
    const bool replay = m_hooks.IsSaveBlocked();
    // One player stands for each side, because tricks and scores are read per partnership. Both
    // seats must be filled before this runs.
    const EuchrePlayer* sides[2] = {m_game.GetPlayer(EUCHRE_SOUTH), m_game.GetPlayer(EUCHRE_WEST)};
    for (int side = 0; side < 2; ++side) {
        m_apValues[side * 3]->SetNumber(sides[side]->GetTeamTricks());
        m_apValues[side * 3 + 1]->SetNumber(sides[side]->handPoints);
        m_apValues[side * 3 + 2]->SetNumber(sides[side]->GetScore());
    }
    for (kivText* text : m_apLabels) text->Show();
    for (kivText* text : m_apColumnHeads) text->Show();
    for (kivText* text : m_apValues) text->Show();
    const char* key = m_game.GetStandingsTitleKey();
    std::string title;
    kivView* badge = GetWinnerBadge();
    // The dialog is used again after every hand, so a badge left from an earlier game end has to
    // go before the winner is looked up.
    badge->Hide();
    // A negative column means nobody has won the game yet. Otherwise 0 is South's side, and the
    // other column is West's.
    const int winners = m_game.GetStandingsWinnerColumn();
    if (winners >= 0) {
        Shell* shell = GetShell();
        const int first = winners == 0 ? EUCHRE_SOUTH : EUCHRE_WEST;
        // Partners sit two seats apart, hence first + 2. Without a shell, or with a null name, the
        // title gets an empty string.
        const char* a = shell ? shell->GetPlayerName(first) : "";
        const char* b = shell ? shell->GetPlayerName(first + 2) : "";
        title = FormatText(GetString(key), {a ? a : "", b ? b : ""});
        // Each column's total is its third value, so winners in column 1 have the badge centred on
        // value 5.
        kivText* total = m_apValues[winners * 3 + 2];
        badge->CenterOn(*total);
        badge->Show();
    } else if (replay) {
        title = GetString(key);
    } else {
        title = FormatText(GetString(key), {m_game.GetPointsNeededToWin()});
    }
    GetTitleText()->SetTextClipped(title.c_str());
    ShowButtons(!replay, m_game.IsHandThrownIn() ? "SID_EUCHRE_REVIEWHAND" : "SID_CARD_REVIEWTRICKS", replay);
    ShowReplayBadge(replay);
    Show();
    GoOnInDemo();
}

void EuchreStandingsDialog::OpenReview(bool replayEnded) {
    if (!replayEnded) m_game.GetHooks().OpenTrickReview(false, false);
}

void EuchreStandingsDialog::EndReplay() {
    m_game.EndReplay();
}
