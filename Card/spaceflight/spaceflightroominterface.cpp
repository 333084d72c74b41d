/*
 * Describes the game to the card shell: it creates the room, gives the seat limits and menus,
 * fills the statistics page and looks up reward values. The constructor hands the module row and
 * the reward table to the base class, whose helpers do the lookups. Statistics are read from the
 * player's profile block into a local copy, so showing them leaves the profile as it was.
 */
#include "Card/spaceflight/spaceflightroominterface.h"

#include <cstdio>

#include "Card/spaceflight/spaceflightgame.h"
#include "Card/spaceflight/spaceflightmodule.h"
#include "Card/spaceflight/spaceflightroom.h"
#include "kivlib/stringlookup.h"
#include "shell/player.h"
#include "shell/roommenus.h"
#include "shell/statisticsdialog.h"

namespace space_flight_descriptor_detail {

// clang-format off
constexpr CardRewardRow kTriggers[] = {
    {289, "SID_SPACE_FLIGHT_REWARDS_TRIGGERNAME1", "SID_SPACE_FLIGHT_REWARDS_TRIGGERDESC1", 80, 0, {100}},
    {290, "SID_SPACE_FLIGHT_REWARDS_TRIGGERNAME2", "SID_SPACE_FLIGHT_REWARDS_TRIGGERDESC2", 60, 0, {100}},
    {291, "SID_SPACE_FLIGHT_REWARDS_TRIGGERNAME3", "SID_SPACE_FLIGHT_REWARDS_TRIGGERDESC3", 100, 0, {100}},
    {292, "SID_SPACE_FLIGHT_REWARDS_TRIGGERNAME4", "SID_SPACE_FLIGHT_REWARDS_TRIGGERDESC4", 100, 0, {100}},
    {293, "SID_SPACE_FLIGHT_REWARDS_TRIGGERNAME5", "SID_SPACE_FLIGHT_REWARDS_TRIGGERDESC5", 300, 0, {100}},
    {294, "SID_SPACE_FLIGHT_REWARDS_TRIGGERNAME6", "SID_SPACE_FLIGHT_REWARDS_TRIGGERDESC6", 200, 0, {100}},
    {295, "SID_SPACE_FLIGHT_REWARDS_TRIGGERNAME7", "SID_SPACE_FLIGHT_REWARDS_TRIGGERDESC7", 10000, 0, {100}},
};

// The item's id is the command that SpaceFlightRoom::DoMenuCommand tests for, so the two must stay
// the same. Both menu tables close with an entry of -1. They are not const because the getters
// below return plain pointers to them.
MenuItemDefinition g_menuItems[] = {
    {SPACE_FLIGHT_MENU_PLAYCARD, "SID_SPACE_FLIGHT_MENU_PLAYCARD", -1, 32},
    {-1, "SID_GENERIC_EMPTY", -1, 0},
};
// clang-format on

MenuDefinition g_menuDefinitions[] = {
    MakeMenuDefinition(SPACE_FLIGHT_MENU_BUTTON, {SPACE_FLIGHT_MENU_PLAYCARD, -1}),
    MakeMenuDefinition(-1, {-1}),
};

}  // namespace space_flight_descriptor_detail

SpaceFlightRoomInterface::SpaceFlightRoomInterface()
    : CardGameDescriptor(kSpaceFlightModule, space_flight_descriptor_detail::kTriggers) {}

// Each call makes a new room and returns it as a raw pointer, leaving its lifetime to the caller.
Room* SpaceFlightRoomInterface::CreateRoom() {
    return new SpaceFlightRoom;
}

bool SpaceFlightRoomInterface::CopyName(char* buffer, size_t size) {
    if (!buffer || size == 0) return false;
    // A name that is too long is cut to size - 1 characters and still ends in a null; a size of 0
    // has no room even for that and is refused above.
    std::snprintf(buffer, size, "%s", GetName());
    return true;
}

bool SpaceFlightRoomInterface::GetPlayerCountLimits(PlayerCountLimits* limits, int) {
    if (!limits) return false;
    limits->m_nMinPlayers = 2;
    limits->m_nMaxPlayers = 4;
    // One human with one to three computers gives the two to four seats. Three is inside this
    // range, and it is the room's ValidateSettings that turns it down.
    limits->m_nMinHumans = limits->m_nMaxHumans = 1;
    limits->m_nMinComputers = 1;
    limits->m_nMaxComputers = 3;
    // The caller's own choice is kept and 0 is replaced by 2, so the field must be set before the
    // call.
    if (limits->m_nPlayers == 0) limits->m_nPlayers = 2;
    return true;
}

bool SpaceFlightRoomInterface::UpdateGameData(const void* block) {
    // The callback is empty because the block holds counters and no options, so there is nothing
    // for it to copy.
    return UpdateOptions<SpaceFlightGameData>(block, [](const SpaceFlightGameData&, SpaceFlightGameData&) {});
}

bool SpaceFlightRoomInterface::FillStatistics(StatisticsDialog* dialog, Player* player) {
    SpaceFlightGameData data;
    // The dialog is tested before the block is read, and when either fails no row is added, so the
    // page is never half filled.
    if (!dialog || !ReadBlock(player, data)) return false;
    dialog->AddStatisticNumber(0, GetString("SID_GENERIC_GAMESPLAYED_COLON"), data.m_nGamesPlayed);
    dialog->AddStatisticNumber(1, GetString("SID_GENERIC_GAMESWON_COLON"), data.m_nGamesWon);
    dialog->AddStatisticNumber(2, GetString("SID_GENERIC_GAMESTIED_COLON"), data.m_nGamesTied);
    return true;
}

bool SpaceFlightRoomInterface::ShowZeroStatistics(StatisticsDialog* dialog) {
    if (!dialog) return false;
    // One text for each of the three counters: played, won and tied.
    for (int id : {2, 4, 6}) dialog->SetTextString(id, "0");
    return true;
}

const int* SpaceFlightRoomInterface::GetMenuButtonDefinition(int menuId) {
    return RoomMenuButton(menuId, SPACE_FLIGHT_MENU_BUTTON);
}

MenuDefinition* SpaceFlightRoomInterface::GetMenuDefinitions() {
    return space_flight_descriptor_detail::g_menuDefinitions;
}

MenuItemDefinition* SpaceFlightRoomInterface::GetMenuItemDefinitions() {
    return space_flight_descriptor_detail::g_menuItems;
}

int SpaceFlightRoomInterface::GetRewardValue(int trigger) {
    const CardRewardRow* row = FindReward(trigger);
    // An id without a row gives a null pointer here, which must not be followed.
    return row ? row->base : 0;
}

bool SpaceFlightRoomInterface::HasBeenPlayed() {
    return PlayedBySignedInPlayer<SpaceFlightGameData>();
}

RoomInterface* CreateSpaceFlightRoomInterface() {
    return new SpaceFlightRoomInterface;
}
