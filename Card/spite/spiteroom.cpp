/*
 * Connects the table to the room around it. The hooks turn each request of the turn flow into an
 * animation script or a display call, and the room opens the table, starts games and passes
 * settings between the dialog and the player's data block. Scripts cue the room script when they
 * end, which is what keeps the flow moving.
 */
#include "Card/spite/spiteroom.h"

#include <memory>

#include "Card/cardroomsetup.h"
#include "Card/spite/spitedisplay.h"
#include "Card/spite/spitegame.h"
#include "Card/spite/spitegamedata.h"
#include "Card/spite/spitescripts.h"
#include "Card/spite/spitesettingspage.h"
#include "kivlib/stringlookup.h"
#include "shell/helpdialogs.h"
#include "shell/shell.h"

namespace spite_room_detail {

constexpr const char* kFeature = "Games.SpiteAndMalice";

}  // namespace spite_room_detail

void SpiteTableHooks::StartDeal() {
    // Without a table there is no script to cue the room script at its end, so it is cued here and
    // the flow does not stall. StartMove and StartRefill follow the same rule.
    if (SpiteTable* table = GetTable())
        StartAnimation(new SpiteDealScript(*table));
    else
        CueRoomScript(0);
}

void SpiteTableHooks::StartMove(int seat, int from, int to) {
    if (SpiteTable* table = GetTable())
        StartAnimation(new SpiteMoveCardScript(*table, seat, from, to));
    else
        CueRoomScript(0);
}

void SpiteTableHooks::StartRefill(int seat, bool discarded) {
    if (SpiteTable* table = GetTable())
        StartAnimation(new SpiteDealMoreCardsScript(*table, seat, discarded));
    else
        CueRoomScript(0);
}

void SpiteTableHooks::ShowStandings(bool) {
    if (SpiteTable* table = GetTable()) table->GetDisplay().ShowStandings();
}

void SpiteTableHooks::RefreshDisplay() {
    if (SpiteTable* table = GetTable()) table->GetDisplay().Refresh();
}

SpiteRoom::SpiteRoom() : CardTableRoom(SPITE_GAME_NUMBER), m_feature(spite_room_detail::kFeature) {}

SpiteRoom::~SpiteRoom() = default;

void SpiteRoom::Init() {
    CardRoom::Init();
    // The table must be open before the GetTable calls below, which use the result unchecked. The
    // snapshot comes last so that it holds the game just started.
    OpenTable(std::make_unique<SpiteTable>(*this, GetHooks()));
    ShowGettingStarted(false, true);
    GetTable()->GetGame().NewGame();
    GetTable()->GetState().TakeSnapshot();
}

void SpiteRoom::UpdateGameMenuItems() {
    DisableMenuItem(SPITE_ROOM_ID);
}

void SpiteRoom::NewGame(bool keepSettings) {
    // The dealer is picked before the base class starts the game. Init does not pass through here:
    // it calls the game's own NewGame.
    if (SpiteTable* table = GetTable()) table->GetState().PickDealer();
    CardTableRoom::NewGame(keepSettings);
}

void SpiteRoom::BuildSettingsPage(kivTab*, kivTab*, SettingsDialog* dialog, int) {
    SpiteGameData stored;
    // Without a data block the page is built from a default SpiteGameData.
    if (const uint8_t* block = GetHooks().GetGameData()) stored.Read(block, SPITE_GAME_DATA_SIZE);
    SpiteBuildSettingsPage(dialog, stored);
}

void SpiteRoom::OnSettingsButton(SettingsDialog* dialog, int, int id) {
    SpiteOnSettingsButton(dialog, id);
}

bool SpiteRoom::SettingsNeedRestart(SettingsDialog* dialog, int) {
    SpiteGameData stored;
    if (const uint8_t* block = GetHooks().GetGameData()) stored.Read(block, SPITE_GAME_DATA_SIZE);
    return SpiteSettingsPageNeedsRestart(dialog, stored, !IsGameOver());
}

void SpiteRoom::ApplySettings(SettingsDialog* dialog, int) {
    uint8_t* block = GetHooks().GetGameData();
    if (!block) return;
    SpiteGameData stored;
    // The stored block is read first because the page's choices are applied on top of it, and the
    // result goes back to the same block.
    stored.Read(block, SPITE_GAME_DATA_SIZE);
    SpiteApplySettingsPage(dialog, stored).Write(block, SPITE_GAME_DATA_SIZE);
    SpiteTable* table = GetTable();
    if (!table) return;
    // While a script is active only the plaques are updated; the animation scripts refresh the
    // display themselves as their cards land.
    if (HasActiveScript())
        table->GetDisplay().UpdatePlaques();
    else
        Refresh();
}

void SpiteRoom::BuildGettingStarted(GettingStartedDialog* dialog) {
    static const CardGettingStartedParagraph kParagraphs[] = {
        {"SID_SPITE_GETTINGSTARTED1", 6}, {"SID_SPITE_GETTINGSTARTED2", 5}, {"SID_SPITE_GETTINGSTARTED3", 5}};
    BuildCardGettingStarted(dialog, kParagraphs);
}

CardSeatPlace SpiteRoom::GetSeatPlace(int seat) {
    if (seat < 0 || seat >= SPITE_NUM_PLAYERS || !GetTable()) return {};
    const SpitePoint at = SpiteDisplay::GetSeatPosition(seat);
    // The second point lies 84 to the right, and 10 above the seat's position for seat 0 but 100
    // below it for seat 1: y 400 gives 390 for seat 0, and y 50 gives 150 for seat 1.
    return {at.x, at.y, at.x + 84, seat == 0 ? at.y - 10 : at.y + 100};
}

Character* SpiteRoom::GetActiveCharacter() {
    SpiteTable* table = GetTable();
    Shell* shell = GetShell();
    if (!table || !shell) return nullptr;
    const int seat = table->GetState().Live().m_nActiveSeat;
    // The active seat may hold a value that is neither player, and then no character is active.
    return seat == 0 || seat == 1 ? shell->GetPlayerCharacter(seat) : nullptr;
}
