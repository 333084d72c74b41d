/*
 * Describes War to the card shell: it creates the room, states the player limits, supplies the
 * menu and statistics, and prices rewards. Prices depend on the number of wars needed to win,
 * taken from the open table if there is one and otherwise from the stored options. The menu and
 * reward tables are static data that the methods hand out or look up.
 */
#include "Card/war/warroominterface.h"

#include "Card/war/wargame.h"
#include "Card/war/warmodule.h"
#include "Card/war/warroom.h"
#include "Card/war/warstate.h"
#include "Card/war/wartable.h"
#include "kivlib/stringlookup.h"
#include "shell/player.h"
#include "shell/roommenus.h"
#include "shell/shell.h"
#include "shell/statisticsdialog.h"

namespace war_descriptor_detail {

// clang-format off
// Percent by wars to win 3, 6, 9 and 0.
constexpr CardRewardRow kTriggers[] = {
    {281, "SID_WAR_REWARDS_TRIGGERNAME1", "SID_WAR_REWARDS_TRIGGERDESC1", 300, 0, {50, 100, 150, 250}},
    {282, "SID_WAR_REWARDS_TRIGGERNAME2", "SID_WAR_REWARDS_TRIGGERDESC2", 250, 0, {100, 100, 100, 100}},
    {283, "SID_WAR_REWARDS_TRIGGERNAME3", "SID_WAR_REWARDS_TRIGGERDESC3", 250, 0, {100, 100, 100, 100}},
    {284, "SID_WAR_REWARDS_TRIGGERNAME4", "SID_WAR_REWARDS_TRIGGERDESC4", 300, 0, {100, 100, 100, 100}},
    {285, "SID_WAR_REWARDS_TRIGGERNAME5", "SID_WAR_REWARDS_TRIGGERDESC5", 500, 0, {100, 100, 100, 100}},
    {286, "SID_WAR_REWARDS_TRIGGERNAME6", "SID_WAR_REWARDS_TRIGGERDESC6", 700, 0, {100, 100, 100, 100}},
    {287, "SID_WAR_REWARDS_TRIGGERNAME7", "SID_WAR_REWARDS_TRIGGERDESC7", 200, 0, {100, 100, 100, 100}},
};

// The row with id -1 closes the list, so new items go before it.
MenuItemDefinition g_menuItems[] = {
    {WAR_MENU_PLAYCARD, "SID_WAR_MENU_PLAYCARD", -1, 0},
    {-1, "SID_GENERIC_EMPTY", -1, 0},
};
// clang-format on

MenuDefinition g_menuDefinitions[] = {
    MakeMenuDefinition(WAR_MENU_BUTTON, {WAR_MENU_PLAYCARD, -1}),
    MakeMenuDefinition(-1, {-1}),
};

// With no shell or no stored block, the default of a fresh WarGameData is returned.
int StoredWarsToWin() {
    WarGameData data;
    Shell* shell = GetShell();
    const uint8_t* block = shell ? shell->GetGameSpecificSettings(WAR_GAME_NUMBER) : nullptr;
    if (block) data.Read(block, WAR_GAME_DATA_SIZE);
    return data.m_nWarsToWin;
}

}  // namespace war_descriptor_detail

// Scales the trigger's base value by a percentage. Trigger 281 has base 300, so it pays 150 for 3
// wars, 300 for 6, 450 for 9 and 750 for 0.
int PriceWarReward(int trigger, int warsToWin) {
    const CardRewardRow* row = FindRewardRow(war_descriptor_detail::kTriggers, trigger);
    if (!row) return 0;
    // Zero has the last column to itself; otherwise 3, 6 and 9 give columns 0, 1 and 2. The
    // division rounds down, so 4 is priced like 3, while 1 and 2 give column -1 and are worth
    // nothing.
    const int column = warsToWin == 0 ? 3 : warsToWin / 3 - 1;
    if (column < 0 || column > 3) return 0;
    return row->base * row->percent[column] / 100;
}

WarRoomInterface::WarRoomInterface() : CardGameDescriptor(kWarModule, war_descriptor_detail::kTriggers) {}

// The new room has no table until its Init runs.
Room* WarRoomInterface::CreateRoom() {
    return new WarRoom;
}

// The seat count is fixed at two, so the ranges allow either two humans or one human and one
// computer. The variation makes no difference.
bool WarRoomInterface::GetPlayerCountLimits(PlayerCountLimits* limits, int) {
    if (!limits) return false;
    limits->m_nMinPlayers = limits->m_nMaxPlayers = WAR_NUM_PLAYERS;
    limits->m_nMinHumans = 1;
    limits->m_nMaxHumans = 2;
    limits->m_nMinComputers = 0;
    limits->m_nMaxComputers = 1;
    return true;
}

// Names the option fields to carry over. The counts of games played, won and tied are left out, so
// changing options does not overwrite them here. A new option has to be added to this list.
bool WarRoomInterface::UpdateGameData(const void* block) {
    return UpdateOptions<WarGameData>(block, [](const WarGameData& from, WarGameData& to) {
        to.m_nSpare = from.m_nSpare;
        to.m_bHelicopter = from.m_bHelicopter;
        to.m_nWarsToWin = from.m_nWarsToWin;
    });
}

// Returns false before adding any row when the player's block cannot be read.
bool WarRoomInterface::FillStatistics(StatisticsDialog* dialog, Player* player) {
    WarGameData data;
    if (!dialog || !ReadBlock(player, data)) return false;
    dialog->AddStatisticNumber(0, GetString("SID_GENERIC_GAMESPLAYED_COLON"), data.m_nGamesPlayed);
    dialog->AddStatisticNumber(1, GetString("SID_GENERIC_GAMESWON_COLON"), data.m_nGamesWon);
    dialog->AddStatisticNumber(2, GetString("SID_GENERIC_GAMESTIED_COLON"), data.m_nGamesTied);
    return true;
}

// Writes zeros straight into the dialog without reading a profile.
bool WarRoomInterface::ShowZeroStatistics(StatisticsDialog* dialog) {
    if (!dialog) return false;
    for (int id : {2, 4, 6}) dialog->SetTextString(id, "0");
    return true;
}

const int* WarRoomInterface::GetMenuButtonDefinition(int menuId) {
    return RoomMenuButton(menuId, WAR_MENU_BUTTON);
}

MenuDefinition* WarRoomInterface::GetMenuDefinitions() {
    return war_descriptor_detail::g_menuDefinitions;
}

MenuItemDefinition* WarRoomInterface::GetMenuItemDefinitions() {
    return war_descriptor_detail::g_menuItems;
}

// The open table comes first because its game may be running with a different number of wars than
// the stored options.
int WarRoomInterface::GetRewardValue(int trigger) {
    if (WarTable* table = FindOpenWarTable())
        return PriceWarReward(trigger, table->GetState().GetWarsToWin());
    return PriceWarReward(trigger, war_descriptor_detail::StoredWarsToWin());
}

bool WarRoomInterface::HasBeenPlayed() {
    return PlayedBySignedInPlayer<WarGameData>();
}

// Each call allocates a new descriptor and hands it to the caller.
RoomInterface* CreateWarRoomInterface() {
    return new WarRoomInterface;
}
