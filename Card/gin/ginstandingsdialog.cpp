/*
 * Builds the score sheet once, then refills the same widgets from the game state each time it is
 * shown. Init creates the cells, rules, marker, title and up card, so it has to run before
 * ShowStandings, which uses them without null checks. A refill first makes the whole grid visible
 * and then hides the rows and single cells that do not apply, so nothing hidden last time stays
 * hidden. The button and a running demo both leave through OnButtonClicked, which hides the sheet
 * and cues the room's script.
 */
#include "Card/gin/ginstandingsdialog.h"

#include <string>

#include "Card/gin/gincarddisplay.h"
#include "Card/gin/ginpictures.h"
#include "Card/gin/ginroom.h"
#include "Card/gin/ginstate.h"
#include "Card/gin/gintable.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"
#include "shell/look/dialoglook.h"
#include "shell/look/soundnumbers.h"

namespace gin_standings {

constexpr int kColumnX[GIN_STANDINGS_COLUMNS] = {14, 184, 304};
constexpr int kRowY[GIN_STANDINGS_ROWS] = {29, 47, 63, 81, 97, 113, 131, 149, 165, 181, 197, 215, 233, 249};
// Each rule sits two pixels above a row of kRowY, where that table leaves a wider gap: 79 is above
// the row at 81, which is kHandPoints. Moving a row means moving its rule too.
constexpr int kRuleY[] = {79, 129, 147, 213, 231};
constexpr int kFont = 31;
// Turns box bonus points back into a count of boxes. The score texts spell out "x 25" themselves,
// so they have to change together with this value.
constexpr int kBoxBonus = 25;

// The values index m_apCells and kRowY and also form the number at the end of each label's string
// key, so reordering them changes which label a row gets.
enum Row : int {
    kNames = 0,
    kLaidOff = 1,
    kDeadwood = 2,
    kHandPoints = 3,
    kBonus = 4,
    kSpadeBonus = 5,
    kHandScore = 6,
    kHandsTotal = 7,
    kHandsWon = 8,
    kGameBonus = 9,
    kGameTotal = 10,
    kGameResult = 11,
    kMatchTotal = 12,
    kGamesWon = 13,
};

void SetNumberText(kivText* text, int value) {
    text->SetText(FormatText("%d", {value}).c_str());
}

}  // namespace gin_standings

GinStandingsDialog::GinStandingsDialog(GinTable& table) : kivDialogBox(true, nullptr), m_table(table) {}

GinStandingsDialog::~GinStandingsDialog() {
    // Created with new in Init and owned here. It is still null if Init never ran, and deleting
    // null does nothing.
    delete m_pUpCard;
}

void GinStandingsDialog::Init() {
    using namespace gin_standings;
    SetPicture(gin_pictures::kStandingsSheet, 0);
    MoveTo(140, 158);
    m_pOk = AddButton(nullptr, -1, gin_pictures::kSheetButton, 440, 231, 1, GetString("SID_GENERIC_OK"), 72,
                      75, 74, -1, 0);
    if (m_pOk) m_pOk->SetHotKey(13);
    for (int row = 0; row < GIN_STANDINGS_ROWS; row++)
        for (int column = 0; column < GIN_STANDINGS_COLUMNS; column++)
            m_apCells[row][column] =
                AddText(nullptr, -1, "", kFont, column == 0 ? 160 : 110, 16, kColumnX[column], kRowY[row] - 2,
                        1, (column == 0 ? ALIGN_LEFT : ALIGN_RIGHT) | ALIGN_VCENTER, -1);
    m_pMarker = AddView(nullptr, -1, gin_pictures::kWinnerMarker, 0, 0, 10, 0, 255, false);
    const std::string title = std::string(GetString("SID_GIN_STANDINGS")) + GetString("SID_GIN_GINRUMMY");
    m_pTitle = dialoglook::AddTitle(*this, 0, title.c_str(), 1);
    AddRect(nullptr, 0, 232, 1, 183, 43, 1, 35, 60, 71, 0, 0, 0);
    AddRect(nullptr, 0, 232, 1, 184, 44, 1, 35, 60, 71, 0, 0, 0);
    // Each rule is drawn twice, the second time one pixel lower and one to the right.
    for (int y : kRuleY) {
        AddRect(nullptr, 0, 401, 1, 13, y - 2, 1, 35, 60, 71, 0, 0, 0);
        AddRect(nullptr, 0, 401, 1, 14, y - 1, 1, 35, 60, 71, 0, 0, 0);
    }
    m_pUpCard = new GinCardDisplay(m_table, -1, this);
    m_pUpCard->SetPosition(435, 96);
    m_pUpCard->Hide();
    m_pUpCardCaption = AddText(nullptr, -1, GetString("SID_GIN_UPCARD"), kFont, 74, 18, 435, 65, 4,
                               ALIGN_LEFT | ALIGN_TOP, -1);
    // Row 0 holds the player names and has no label. The kBonus label is left to ShowStandings,
    // because it names either a gin or an undercut bonus depending on the hand.
    for (int row = 1; row < GIN_STANDINGS_ROWS; row++) {
        const std::string key = "SID_GIN_SCORELABLES_" + std::to_string(row);
        if (row != kBonus) m_apCells[row][0]->SetText(GetString(key.c_str()));
    }
}

// Affects the label and both seats' values, so it undoes an earlier Hide on a single cell. Call it
// before hiding single cells of the row.
void GinStandingsDialog::SetRow(int row, bool shown) {
    for (kivText* cell : m_apCells[row]) {
        if (shown)
            cell->Show();
        else
            cell->Hide();
    }
}

void GinStandingsDialog::ShowStandings() {
    using namespace gin_standings;
    const GinState& state = m_table.GetState();
    GinRoomHooks& hooks = m_table.GetHooks();
    Show();
    for (int seat = 0; seat < 2; seat++) m_apCells[kNames][seat + 1]->SetText(hooks.GetPlayerName(seat));
    for (int row = 0; row < GIN_STANDINGS_ROWS; row++) SetRow(row, true);
    m_pMarker->Hide();
    m_pUpCard->Hide();
    m_pUpCardCaption->Hide();

    const bool over = state.IsHandOver();
    // Seat 0 stands in as the winner when the hand is tied or still in play, so that both records
    // can be read below. GetHandWinner asserts on an unfinished hand, hence the check of `over`
    // first.
    int w = 0;
    if (over) w = state.GetHandWinner() == -1 ? 0 : state.GetHandWinner();
    const int l = GinState::Opponent(w);
    const GinPlayerRecord& pw = state.Player(w);
    const GinPlayerRecord& pl = state.Player(l);
    // Column 0 is the label, so seat 0 is in column 1 and seat 1 in column 2.
    const auto cell = [&](int row, int seat) { return m_apCells[row][seat + 1]; };
    const auto both = [&](int row, int32_t GinPlayerRecord::*field) {
        for (int seat = 0; seat < 2; seat++) SetNumberText(cell(row, seat), state.Player(seat).*field);
    };
    // Rows of this hand.
    for (int row = kLaidOff; row <= kHandScore; row++) SetRow(row, over);
    if (over) {
        SetNumberText(cell(kLaidOff, w), pw.m_nLaidOff);
        SetNumberText(cell(kLaidOff, l), pl.m_nLaidOff);
        if (pw.m_nLaidOff <= 0) cell(kLaidOff, w)->Hide();
        if (pl.m_nLaidOff <= 0) cell(kLaidOff, l)->Hide();
        both(kDeadwood, &GinPlayerRecord::m_nDeadwood);
        both(kHandPoints, &GinPlayerRecord::m_nHandPoints);
        for (int seat = 0; seat < 2; seat++)
            if (state.Player(seat).m_nHandPoints == 0) cell(kHandPoints, seat)->Hide();
        // One row serves both bonuses, and a gin bonus takes precedence. Only the winner's record
        // is read, and the loser's cell is hidden.
        const int bonus = pw.m_nGinBonus ? pw.m_nGinBonus : pw.m_nUndercutBonus;
        if (bonus) {
            m_apCells[kBonus][0]->SetText(
                GetString(pw.m_nGinBonus ? "SID_GIN_GINBONUS" : "SID_GIN_UNDERCUTBONUS"));
            SetNumberText(cell(kBonus, w), bonus);
            cell(kBonus, l)->Hide();
        } else {
            SetRow(kBonus, false);
        }
        if (pw.m_nSpadeBonus) {
            SetNumberText(cell(kSpadeBonus, w), pw.m_nSpadeBonus);
            cell(kSpadeBonus, l)->Hide();
        } else {
            SetRow(kSpadeBonus, false);
        }
        both(kHandScore, &GinPlayerRecord::m_nHandScore);
    }
    both(kHandsTotal, &GinPlayerRecord::m_nHandsTotal);
    both(kHandsWon, &GinPlayerRecord::m_nHandsWon);
    // Rows of the game the hand ended.
    const bool gameEnded = over && pw.m_nGameBonus != 0;
    // NewGame clears the game bonus, so these rows disappear again once the next game starts.
    for (int row = kGameBonus; row <= kGameResult; row++) SetRow(row, gameEnded);
    if (gameEnded) {
        std::string text = FormatText("%d", {pw.m_nGameBonus});
        // A box bonus of 75 gives 75 / 25 = 3 and appends " + (3 x 25)"; with no boxes the game
        // bonus stands alone.
        if (pw.m_nBoxBonus / kBoxBonus != 0) text += FormatText(" + (%d x 25)", {pw.m_nBoxBonus / kBoxBonus});
        cell(kGameBonus, w)->SetText(text.c_str());
        if (pl.m_nBoxBonus / kBoxBonus != 0)
            cell(kGameBonus, l)->SetText(FormatText("%d x 25", {pl.m_nBoxBonus / kBoxBonus}).c_str());
        else
            cell(kGameBonus, l)->SetText("0");
        both(kGameTotal, &GinPlayerRecord::m_nGameTotal);
        // The winner's result is the margin between the game totals. With 230 against 90 it reads
        // "140", or "140 x 2" after a shutout, where the doubling is written out and not
        // multiplied.
        const int d = pw.m_nGameTotal - pl.m_nGameTotal;
        if (pw.m_nShutoutBonus != 0) {
            cell(kGameResult, w)->SetText(FormatText("%d x 2", {d}).c_str());
            hooks.PlaySound(sounds::kOtherSideMarches, 5);
        } else {
            SetNumberText(cell(kGameResult, w), d);
        }
        cell(kGameResult, l)->SetText("0");
    }
    both(kMatchTotal, &GinPlayerRecord::m_nMatchTotal);
    both(kGamesWon, &GinPlayerRecord::m_nGamesWon);

    if (over) {
        // A non-empty text means a tie has been found; it suppresses both the marker and the
        // "wins" title below. The word goes from hand to game to match, the widest one that
        // applies.
        std::string text;
        const char* word = GetString("SID_GIN_HAND");
        if (state.GetHandWinner() == -1) text = GetString("SID_GIN_TIEDHAND");
        if (state.IsGameWon()) word = GetString("SID_GIN_GAME");
        int winner = w;
        if (state.IsMatchOver()) {
            word = GetString("SID_GIN_MATCH");
            // In a match by games the last hand's winner may trail overall, so the match totals
            // decide: 300 against 420 names seat 1 even if seat 0 won the hand. GetMatchWinner
            // would give equal totals to seat 1, so the tie is detected here.
            if (state.GetGinMatchKind() == GIN_MATCH_BYGAMES) {
                const int a = state.Player(0).m_nMatchTotal;
                const int b = state.Player(1).m_nMatchTotal;
                if (a > b) winner = 0;
                if (b > a) winner = 1;
                if (a == b) text = GetString("SID_GIN_TIEDMATCH");
            }
            if (text.empty()) {
                kivText* total = cell(kMatchTotal, winner);
                m_pMarker->SetPosition(total->GetX() + 60, total->GetY() - 7);
                m_pMarker->Show();
            }
        }
        if (text.empty())
            text = FormatText(GetString("SID_GIN_WINS_FORMAT"), {hooks.GetPlayerName(winner), word});
        m_pTitle->SetText(text.c_str());
    }
    // The up card sets the knock limit in Oklahoma, so it is shown only for that variant. It was
    // hidden at the top for the others.
    if (state.GetGinVariant() == GIN_VARIANT_OKLAHOMA) {
        m_pUpCard->m_nCard = state.Block().m_nUpCard;
        m_pUpCard->Show();
        m_pUpCardCaption->Show();
    }
    // A demo has nobody to press OK, so the sheet dismisses itself. The id is ignored, which lets
    // -1 stand for no button.
    if (hooks.IsDemoRunning()) OnButtonClicked(-1);
}

void GinStandingsDialog::OnButtonClicked(int32_t) {
    Hide();
    m_table.GetRoom().CueRoomScript(0);
}
