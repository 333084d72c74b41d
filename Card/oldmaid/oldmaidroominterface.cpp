#include "Card/oldmaid/oldmaidroominterface.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "Card/oldmaid/oldmaidroom.h"
#include "kivlib/stringlookup.h"
#include "shell/gameregistry.h"
#include "shell/player.h"
#include "shell/roommenus.h"
#include "shell/shell.h"
#include "shell/statisticsdialog.h"

namespace {

struct TriggerRow {
    int id;
    const char* nameKey;
    const char* descKey;
    int base;
    int flag;
};

// clang-format off
constexpr TriggerRow kTriggers[] = {
    // The last pick takes the animal, not the troll; the troll is taken from a human's last two.
    {126, "SID_OLDMAID_REWARDS_TRIGGERNAME1", "SID_OLDMAID_REWARDS_TRIGGERDESC1", 200, 0},
    {127, "SID_OLDMAID_REWARDS_TRIGGERNAME2", "SID_OLDMAID_REWARDS_TRIGGERDESC2", 200, 0},
    // Never held the troll.
    {121, "SID_OLDMAID_REWARDS_TRIGGERNAME3", "SID_OLDMAID_REWARDS_TRIGGERDESC3", 200, 0},
    // Three, four, five pairs laid down in the pair round.
    {122, "SID_OLDMAID_REWARDS_TRIGGERNAME4", "SID_OLDMAID_REWARDS_TRIGGERDESC4", 150, 1},
    {123, "SID_OLDMAID_REWARDS_TRIGGERNAME5", "SID_OLDMAID_REWARDS_TRIGGERDESC5", 300, 1},
    {124, "SID_OLDMAID_REWARDS_TRIGGERNAME6", "SID_OLDMAID_REWARDS_TRIGGERDESC6", 400, 1},
    // Four of a kind among the first ten cards dealt.
    {125, "SID_OLDMAID_REWARDS_TRIGGERNAME7", "SID_OLDMAID_REWARDS_TRIGGERDESC7", 300, 1},
};
// clang-format on

MenuItemDefinition g_gameMenuEntries[] = {
    {OLDMAID_ROOM_ID, "SID_OLDMAID_OLDMAID", -1, 0},
    {-1, "SID_GENERIC_EMPTY", -1, 0},
};
MenuItemDefinition g_menuItemDefinitions[] = {
    {-1, "SID_GENERIC_EMPTY", -1, 0},
};

MenuDefinition MakeEndOfMenus() {
    MenuDefinition menu = {};
    menu.m_nId = -1;
    std::fill(std::begin(menu.m_aItems), std::end(menu.m_aItems), -1);
    return menu;
}

MenuDefinition g_menuDefinitions[] = {MakeEndOfMenus()};

// The row of the trigger; -1 when it is not the game's.
int FindTrigger(int trigger) {
    for (int row = 0; row < static_cast<int>(std::size(kTriggers)); row++)
        if (kTriggers[row].id == trigger) return row;
    return -1;
}

bool ReadBlock(Player* player, OldMaidGameData& data) {
    const uint8_t* block = player ? player->GetGameData(OLDMAID_GAME_NUMBER) : nullptr;
    return block && data.Read(block, static_cast<size_t>(GetSizeOfGameSpecificSettings(OLDMAID_GAME_NUMBER)));
}

}  // namespace

Room* OldMaidRoomInterface::CreateRoom() {
    return new OldMaidRoom;
}

const char* const* OldMaidRoomInterface::GetSourceResourceFolders() const {
    static const char* const folders[] = {"tools\\oldmaidart", "Card\\oldmaid", ""};
    return folders;
}

bool OldMaidRoomInterface::GetPlayerCountLimits(PlayerCountLimits* limits, int variation) {
    if (!limits) return false;
    limits->m_nMinPlayers = limits->m_nMaxPlayers = 4;
    limits->m_nMinHumans = limits->m_nMaxHumans = 1;
    limits->m_nMinComputers = limits->m_nMaxComputers = 3;
    return true;
}

bool OldMaidRoomInterface::UpdateGameData(const void* block) {
    Shell* shell = GetShell();
    Player* player = shell ? shell->GetCurrentPlayer() : nullptr;
    uint8_t* target = player ? player->GetGameData(-1) : nullptr;
    if (!block || !target) return false;
    OldMaidGameData from;
    OldMaidGameData to;
    if (!from.Read(static_cast<const uint8_t*>(block), OLDMAID_GAME_DATA_SIZE) ||
        !to.Read(target, OLDMAID_GAME_DATA_SIZE))
        return false;
    // The option only; the statistics stay the player's.
    to.m_nTutorialMode = from.m_nTutorialMode;
    return to.Write(target, OLDMAID_GAME_DATA_SIZE);
}

bool OldMaidRoomInterface::FillStatistics(StatisticsDialog* dialog, Player* player) {
    OldMaidGameData data;
    if (!dialog || !ReadBlock(player, data)) return false;
    dialog->AddStatisticNumber(0, GetString("SID_GENERIC_GAMESPLAYED_COLON"), data.m_nGamesPlayed);
    dialog->AddStatisticNumber(1, GetString("SID_OLDMAID_GAMESTROLLED_COLON"), data.m_nGamesLost);
    return true;
}

MenuItemDefinition* OldMaidRoomInterface::GetGameMenuEntries() {
    return g_gameMenuEntries;
}

MenuDefinition* OldMaidRoomInterface::GetMenuDefinitions() {
    return g_menuDefinitions;
}

MenuItemDefinition* OldMaidRoomInterface::GetMenuItemDefinitions() {
    return g_menuItemDefinitions;
}

int OldMaidRoomInterface::GetRewardValue(int trigger) {
    const int row = FindTrigger(trigger);
    return row < 0 ? 0 : kTriggers[row].base;
}

int OldMaidRoomInterface::GetRewardTriggerCount() {
    return static_cast<int>(std::size(kTriggers));
}

bool OldMaidRoomInterface::GetRewardTrigger(int trigger, RewardTrigger* out) {
    const int row = FindTrigger(trigger);
    if (row < 0 || !out) return false;
    *out = RewardTrigger();
    out->m_nId = kTriggers[row].id;
    std::snprintf(out->m_szNameKey, sizeof out->m_szNameKey, "%s", kTriggers[row].nameKey);
    std::snprintf(out->m_szDescKey, sizeof out->m_szDescKey, "%s", kTriggers[row].descKey);
    out->m_nBaseValue = kTriggers[row].base;
    out->m_nFlag = kTriggers[row].flag;
    return true;
}

bool OldMaidRoomInterface::HasBeenPlayed() {
    Shell* shell = GetShell();
    OldMaidGameData data;
    return shell && ReadBlock(shell->GetCurrentPlayer(), data) && data.m_nGamesPlayed > 0;
}

RoomInterface* CreateOldMaidRoomInterface() {
    return new OldMaidRoomInterface;
}
