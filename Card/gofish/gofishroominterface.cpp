#include "Card/gofish/gofishroominterface.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "Card/gofish/gofishroom.h"
#include "Card/gofish/gofishstate.h"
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
    int expertPercent;
};

// clang-format off
constexpr TriggerRow kTriggers[] = {
    {92, "SID_GOFISH_REWARDS_TRIGGERNAME1",  "SID_GOFISH_REWARDS_TRIGGERDESC1",  350, 1, 100},
    {93, "SID_GOFISH_REWARDS_TRIGGERNAME2",  "SID_GOFISH_REWARDS_TRIGGERDESC2",  150, 0, 100},
    {95, "SID_GOFISH_REWARDS_TRIGGERNAME3",  "SID_GOFISH_REWARDS_TRIGGERDESC3",  200, 0, 150},
    {97, "SID_GOFISH_REWARDS_TRIGGERNAME4",  "SID_GOFISH_REWARDS_TRIGGERDESC4",  250, 0, 150},
    {96, "SID_GOFISH_REWARDS_TRIGGERNAME5",  "SID_GOFISH_REWARDS_TRIGGERDESC5",  100, 0, 150},
    {89, "SID_GOFISH_REWARDS_TRIGGERNAME6",  "SID_GOFISH_REWARDS_TRIGGERDESC6",  400, 0, 150},
    {90, "SID_GOFISH_REWARDS_TRIGGERNAME7",  "SID_GOFISH_REWARDS_TRIGGERDESC7",  600, 0, 150},
    {91, "SID_GOFISH_REWARDS_TRIGGERNAME8",  "SID_GOFISH_REWARDS_TRIGGERDESC8",  800, 0, 150},
    {88, "SID_GOFISH_REWARDS_TRIGGERNAME9",  "SID_GOFISH_REWARDS_TRIGGERDESC9",  250, 0, 150},
    {94, "SID_GOFISH_REWARDS_TRIGGERNAME10", "SID_GOFISH_REWARDS_TRIGGERDESC10", 200, 0, 100},
    {98, "SID_GOFISH_REWARDS_TRIGGERNAME11", "SID_GOFISH_REWARDS_TRIGGERDESC11", 200, 0, 150},
};
// clang-format on

MenuItemDefinition g_gameMenuEntries[] = {
    {GOFISH_ROOM_ID, "SID_GOFISH_GOFISH", -1, 0},
    {-1, "SID_GENERIC_EMPTY", -1, 0},
};
MenuItemDefinition g_noMenuItems[] = {
    {-1, "SID_GENERIC_EMPTY", -1, 0},
};

MenuDefinition NoMenus() {
    MenuDefinition menu = {};
    menu.m_nId = -1;
    std::fill(std::begin(menu.m_aItems), std::end(menu.m_aItems), -1);
    return menu;
}
MenuDefinition g_noMenus[] = {NoMenus()};

int FindTrigger(int trigger) {
    for (int n = 0; n < static_cast<int>(std::size(kTriggers)); n++)
        if (kTriggers[n].id == trigger) return n;
    return -1;
}

// The signed-in player's skill, or the room's while it is open.
int CurrentSkill() {
    if (goFishState) return goFishState->GetSkill();
    Shell* shell = GetShell();
    const uint8_t* block = shell ? shell->GetGameSpecificSettings(GOFISH_GAME_NUMBER) : nullptr;
    GoFishGameData data;
    if (!block || !data.Read(block, GOFISH_GAME_DATA_SIZE)) return GoFishGameData().m_nSkill;
    return data.m_nSkill;
}

bool ReadBlock(Player* player, GoFishGameData& data) {
    const uint8_t* block = player ? player->GetGameData(GOFISH_GAME_NUMBER) : nullptr;
    return block && data.Read(block, GOFISH_GAME_DATA_SIZE);
}

}  // namespace

int PriceGoFishReward(int trigger, int skill) {
    const int n = FindTrigger(trigger);
    if (n < 0) return 0;
    const TriggerRow& row = kTriggers[n];
    return skill == SKILL_EXPERT ? row.base * row.expertPercent / 100 : row.base;
}

Room* GoFishRoomInterface::CreateRoom() {
    return new GoFishRoom;
}

bool GoFishRoomInterface::GetPlayerCountLimits(PlayerCountLimits* limits, int variation) {
    if (!limits) return false;
    limits->m_nMinPlayers = limits->m_nMaxPlayers = 4;
    limits->m_nMinHumans = limits->m_nMaxHumans = 1;
    limits->m_nMinComputers = limits->m_nMaxComputers = 3;
    if (limits->m_nPlayers == 0) limits->m_nPlayers = 4;
    return true;
}

bool GoFishRoomInterface::UpdateGameData(const void* block) {
    Shell* shell = GetShell();
    Player* player = shell ? shell->GetCurrentPlayer() : nullptr;
    uint8_t* target = player ? player->GetGameData(-1) : nullptr;
    if (!block || !target) return false;
    GoFishGameData from;
    GoFishGameData to;
    if (!from.Read(static_cast<const uint8_t*>(block), GOFISH_GAME_DATA_SIZE) ||
        !to.Read(target, GOFISH_GAME_DATA_SIZE))
        return false;
    to.m_nSkill = from.m_nSkill;
    return to.Write(target, GOFISH_GAME_DATA_SIZE);
}

bool GoFishRoomInterface::FillStatistics(StatisticsDialog* dialog, Player* player) {
    GoFishGameData data;
    if (!dialog || !ReadBlock(player, data)) return false;
    dialog->AddStatisticNumber(0, GetString("SID_GENERIC_GAMESPLAYED_COLON"), data.m_nGamesPlayed);
    dialog->AddStatisticNumber(1, GetString("SID_GENERIC_GAMESWON_COLON"), data.m_nGamesWon);
    return true;
}

MenuItemDefinition* GoFishRoomInterface::GetGameMenuEntries() {
    return g_gameMenuEntries;
}

MenuDefinition* GoFishRoomInterface::GetMenuDefinitions() {
    return g_noMenus;
}

MenuItemDefinition* GoFishRoomInterface::GetMenuItemDefinitions() {
    return g_noMenuItems;
}

int GoFishRoomInterface::GetRewardValue(int trigger) {
    return PriceGoFishReward(trigger, CurrentSkill());
}

int GoFishRoomInterface::GetRewardTriggerCount() {
    return static_cast<int>(std::size(kTriggers));
}

bool GoFishRoomInterface::GetRewardTrigger(int trigger, RewardTrigger* out) {
    const int n = FindTrigger(trigger);
    if (n < 0 || !out) return false;
    *out = RewardTrigger();
    out->m_nId = kTriggers[n].id;
    std::snprintf(out->m_szNameKey, sizeof out->m_szNameKey, "%s", kTriggers[n].nameKey);
    std::snprintf(out->m_szDescKey, sizeof out->m_szDescKey, "%s", kTriggers[n].descKey);
    out->m_nBaseValue = kTriggers[n].base;
    out->m_nFlag = kTriggers[n].flag;
    // Skills 1, 2 and 3.
    out->m_aPercent[0] = out->m_aPercent[1] = 100;
    out->m_aPercent[2] = kTriggers[n].expertPercent;
    return true;
}

bool GoFishRoomInterface::HasBeenPlayed() {
    Shell* shell = GetShell();
    GoFishGameData data;
    return shell && ReadBlock(shell->GetCurrentPlayer(), data) && data.m_nGamesPlayed > 0;
}

RoomInterface* CreateGoFishRoomInterface() {
    return new GoFishRoomInterface;
}
