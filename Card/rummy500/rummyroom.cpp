/*
 * Connects the Rummy 500 table to the room framework. RummyRoomHooks turns requests from the turn
 * flow into animation scripts or display calls on the open table, while RummyRoom opens that
 * table, starts the first game and serves the settings dialog. Much of the code can be called
 * while no table is open, so it tests GetTable() first.
 */
#include "Card/rummy500/rummyroom.h"

#include <memory>

#include "Card/rummy500/rummyai.h"
#include "Card/rummy500/rummyanimations.h"
#include "Card/rummy500/rummydisplay.h"
#include "Card/rummy500/rummygame.h"
#include "Card/rummy500/rummysettingspage.h"
#include "shell/shell.h"

void RummyRoomHooks::StartDealAnimation() {
    // The cast gives the argument a pointer type; template deduction would make a bare nullptr a
    // std::nullptr_t.
    StartTableAnimation<RummyDealScript>(static_cast<const char*>(nullptr));
}

void RummyRoomHooks::StartStockDrawAnimation(int seat) {
    StartTableAnimation<RummyDrawCardFromStockScript>(seat);
}

void RummyRoomHooks::StartPickAnimation(int seat, int index) {
    StartTableAnimation<RummyDrawDiscardsScript>(seat, index);
}

void RummyRoomHooks::StartDiscardAnimation(int seat, CardCode card, int x, int y) {
    StartTableAnimation<RummyDiscardScript>(seat, card, x, y);
}

void RummyRoomHooks::StartMeldAnimation(int seat, const RummyMoveList& moves) {
    // Without a table no script is created, since its constructor needs a table reference.
    if (RummyTable* table = GetTable()) StartAnimation(new RummyMeldScript(*table, seat, moves));
}

void RummyRoomHooks::RefreshDisplay() {
    if (RummyTable* table = GetTable()) table->GetDisplay().Refresh();
}

// The flag is ignored. When there is no table to show standings on, room script 0 is cued instead.
void RummyRoomHooks::ShowStandings(bool) {
    if (RummyTable* table = GetTable())
        table->GetDisplay().ShowStandings();
    else
        CueRoomScript(0);
}

RummyTable* FindOpenRummyTable() {
    return RummyRoom::FindOpenTable();
}

RummyRoom::RummyRoom() : CardScoredSeatsRoom(RUMMY_GAME_NUMBER), m_feature("Games.Rummy500") {}

RummyRoom::~RummyRoom() = default;

// The order matters: NewGame runs on the table's game, so OpenTable has to come before it.
void RummyRoom::Init() {
    CardRoom::Init();
    OpenTable(std::make_unique<RummyTable>(*this, GetHooks()));
    ShowGettingStarted(false, true);
    GetTable()->GetGame().NewGame();
}

// True without a table, or while game 1, hand 1 still stands at turn 0. Turn 0 of a later hand or
// game does not count as over.
bool RummyRoom::IsGameOver() {
    if (!GetTable()) return true;
    const RummyStateBlock& b = GetTable()->GetState().Block();
    return b.m_nGameNumber == 1 && b.m_nHandNumber == 1 && b.m_nTurnNumber == 0;
}

void RummyRoom::UpdateGameMenuItems() {
    DisableMenuItem(RUMMY_ROOM_ID);
}

CardSeatPlace RummyRoom::GetSeatPlace(int seat) {
    // Without a table, or for a number that is no seat, the caller gets a default place.
    if (!GetTable() || !RummyState::IsSeat(seat)) return {};
    const RummyPoint at = RummyDisplay::GetSeatPosition(seat);
    // The computer's figure stands at the right edge: its button goes to the plaque's left.
    return seat == 0 ? CardSeatPlace{at.x, at.y, at.x - 12, at.y + 86}
                     : CardSeatPlace{at.x, at.y, at.x - 24, at.y + 88};
}

void RummyRoom::BuildGettingStarted(GettingStartedDialog* dialog) {
    // Each paragraph as tall as its wrapped lines: together they end above "Show this screen".
    static const CardGettingStartedParagraph kParagraphs[] = {{"SID_RUMMY_GETTINGSTARTED1", 0},
                                                              {"SID_RUMMY_GETTINGSTARTED2", 0},
                                                              {"SID_RUMMY_GETTINGSTARTED3", 0},
                                                              {"SID_RUMMY_GETTINGSTARTED4", 0}};
    BuildCardGettingStarted(dialog, kParagraphs);
}

void RummyRoom::BuildSettingsPage(kivTab*, kivTab*, SettingsDialog* dialog, int) {
    // The page can be built without a table; it then gets a null state.
    RummyBuildSettingsPage(dialog, GetTable() ? &GetTable()->GetState() : nullptr);
}

bool RummyRoom::SettingsNeedRestart(SettingsDialog* dialog, int) {
    return RummySettingsNeedRestart(dialog, GetTable() ? &GetTable()->GetState() : nullptr, IsGameOver());
}

void RummyRoom::ApplySettings(SettingsDialog* dialog, int) {
    if (!GetTable()) return;
    RummyApplySettings(dialog, &GetTable()->GetState());
    // While a script is active only the scores are updated; the full refresh is done when none is
    // running.
    if (HasActiveScript())
        GetTable()->GetDisplay().UpdateScores();
    else
        Refresh();
}
