#include "Card/crazyeights/crazyeightsroominterface.h"

#include <cstdio>
#include <iterator>

#include "Card/crazyeights/crazyeightsgamedata.h"
#include "Card/crazyeights/crazyeightsroom.h"
#include "Card/crazyeights/crazyeightsstate.h"
#include "kivlib/stringlookup.h"
#include "shell/gameregistry.h"
#include "shell/player.h"
#include "shell/roommenus.h"
#include "shell/shell.h"
#include "shell/statisticsdialog.h"

namespace {

// Percent modifiers: skill 1 to 3, no scoring, targets 200, 300, 400, two players, three.
constexpr int kPercents = 9;

struct TriggerRow {
    int id;
    const char* nameKey;
    const char* descKey;
    int base;
    int percent[kPercents];
};

// clang-format off
const TriggerRow kTriggers[] = {
    {36, "SID_CRAZY_REWARDS_TRIGGERNAME1", "SID_CRAZY_REWARDS_TRIGGERDESC1", 150, {75, 100, 125, 50, 200, 300, 500, 50, 75}},
    {37, "SID_CRAZY_REWARDS_TRIGGERNAME2", "SID_CRAZY_REWARDS_TRIGGERDESC2", 300, {75, 100, 125, 100, 300, 300, 500, 150, 125}},
    {39, "SID_CRAZY_REWARDS_TRIGGERNAME3", "SID_CRAZY_REWARDS_TRIGGERDESC3", 250, {75, 100, 125, 100, 100, 100, 100, 100, 100}},
    {40, "SID_CRAZY_REWARDS_TRIGGERNAME4", "SID_CRAZY_REWARDS_TRIGGERDESC4", 350, {75, 100, 125, 100, 100, 100, 100, 100, 100}},
    {38, "SID_CRAZY_REWARDS_TRIGGERNAME5", "SID_CRAZY_REWARDS_TRIGGERDESC5", 200, {75, 100, 125, 100, 100, 100, 100, 100, 100}},
    {41, "SID_CRAZY_REWARDS_TRIGGERNAME6", "SID_CRAZY_REWARDS_TRIGGERDESC6", 400, {75, 100, 125, 100, 100, 100, 100, 50, 75}},
    {42, "SID_CRAZY_REWARDS_TRIGGERNAME7", "SID_CRAZY_REWARDS_TRIGGERDESC7", 700, {75, 100, 125, 100, 100, 100, 100, 50, 75}},
};

MenuItemDefinition g_gameMenuEntries[] = {
    {CRAZY_ROOM_ID, "SID_CRAZY_CRAZYEIGHTS", -1, 0},
    {-1, "SID_GENERIC_EMPTY", -1, 0},
};
MenuItemDefinition g_menuItemDefinitions[] = {
    {-1, "SID_GENERIC_EMPTY", -1, 0},
};
// clang-format on

MenuDefinition MakeEmptyMenuDefinitions() {
    MenuDefinition menu = {};
    menu.m_nId = -1;
    std::fill(std::begin(menu.m_aItems), std::end(menu.m_aItems), -1);
    return menu;
}

MenuDefinition g_menuDefinitions[] = {MakeEmptyMenuDefinitions()};

const TriggerRow* FindTrigger(int trigger) {
    for (const TriggerRow& row : kTriggers)
        if (row.id == trigger) return &row;
    return nullptr;
}

// The signed-in player's stored block of game 1, read into its fields.
bool ReadStoredOptions(CrazyGameData& data) {
    Shell* shell = GetShell();
    const uint8_t* block = shell ? shell->GetGameSpecificSettings(CRAZY_GAME_NUMBER) : nullptr;
    return block && data.Read(block, CRAZY_GAME_DATA_SIZE);
}

CrazyRewardOptions CurrentRewardOptions() {
    CrazyRewardOptions options;
    if (pCrazyState) {
        options.skillLevel = pCrazyState->GetSkillLevel();
        options.scoreTarget = pCrazyState->GetScoreTarget();
        options.players = pCrazyState->CountOccupiedSeats();
        return options;
    }
    CrazyGameData data;
    if (ReadStoredOptions(data)) {
        options.skillLevel = data.m_nSkillLevel;
        options.scoreTarget = data.m_nScoreTarget;
    }
    Shell* shell = GetShell();
    Player* player = shell ? shell->GetCurrentPlayer() : nullptr;
    if (player && !player->IsEmpty()) options.players = player->GetGamePlayerCount(CRAZY_GAME_NUMBER);
    return options;
}

}  // namespace

int PriceCrazyReward(int trigger, const CrazyRewardOptions& options) {
    const TriggerRow* row = FindTrigger(trigger);
    if (!row) return 0;
    const int skill = options.skillLevel < 1 ? 1 : options.skillLevel > 3 ? 3 : options.skillLevel;
    int value = row->base * row->percent[skill - 1] / 100;
    switch (options.scoreTarget) {
        case 0:
            value = value * row->percent[3] / 100;
            break;
        case 200:
            value = value * row->percent[4] / 100;
            break;
        case 300:
            value = value * row->percent[5] / 100;
            break;
        case 400:
            value = value * row->percent[6] / 100;
            break;
        default:
            break;
    }
    if (options.players == 2) value = value * row->percent[7] / 100;
    if (options.players == 3) value = value * row->percent[8] / 100;
    return value;
}

Room* CrazyEightsRoomInterface::CreateRoom() {
    return new CrazyRoom;
}

bool CrazyEightsRoomInterface::GetPlayerCountLimits(PlayerCountLimits* limits, int variation) {
    if (!limits) return false;
    limits->m_nMinPlayers = 2;
    limits->m_nMaxPlayers = 4;
    limits->m_nMinHumans = 1;
    limits->m_nMaxHumans = 4;
    limits->m_nMinComputers = 0;
    limits->m_nMaxComputers = 3;
    if (limits->m_nPlayers == 0) limits->m_nPlayers = 4;
    return true;
}

bool CrazyEightsRoomInterface::UpdateGameData(const void* block) {
    Shell* shell = GetShell();
    Player* player = shell ? shell->GetCurrentPlayer() : nullptr;
    uint8_t* target = player && !player->IsEmpty() ? player->GetGameData(CRAZY_GAME_NUMBER) : nullptr;
    if (!block || !target) return false;
    CrazyGameData from;
    CrazyGameData to;
    if (!from.Read(static_cast<const uint8_t*>(block), CRAZY_GAME_DATA_SIZE) ||
        !to.Read(target, CRAZY_GAME_DATA_SIZE))
        return false;
    // The options only; the statistics stay the player's.
    to.m_nGameType = from.m_nGameType;
    to.m_bAutoDraw = from.m_bAutoDraw;
    to.m_bReshuffle = from.m_bReshuffle;
    to.m_nScoreTarget = from.m_nScoreTarget;
    to.m_nSkillLevel = from.m_nSkillLevel;
    return to.Write(target, CRAZY_GAME_DATA_SIZE);
}

bool CrazyEightsRoomInterface::FillStatistics(StatisticsDialog* dialog, Player* player) {
    if (!dialog || !player || player->IsEmpty()) return false;
    const uint8_t* block = player->GetGameData(CRAZY_GAME_NUMBER);
    CrazyGameData data;
    if (!block || !data.Read(block, CRAZY_GAME_DATA_SIZE)) return false;
    dialog->AddStatisticNumber(0, GetString("SID_GENERIC_GAMESPLAYED_COLON"), data.m_nGamesPlayed);
    dialog->AddStatisticNumber(1, GetString("SID_GENERIC_GAMESWON_COLON"), data.m_nGamesWon);
    return true;
}

MenuItemDefinition* CrazyEightsRoomInterface::GetGameMenuEntries() {
    return g_gameMenuEntries;
}

MenuDefinition* CrazyEightsRoomInterface::GetMenuDefinitions() {
    return g_menuDefinitions;
}

MenuItemDefinition* CrazyEightsRoomInterface::GetMenuItemDefinitions() {
    return g_menuItemDefinitions;
}

int CrazyEightsRoomInterface::GetRewardValue(int trigger) {
    if (!FindTrigger(trigger)) return 0;
    return PriceCrazyReward(trigger, CurrentRewardOptions());
}

int CrazyEightsRoomInterface::GetRewardTriggerCount() {
    return static_cast<int>(std::size(kTriggers));
}

bool CrazyEightsRoomInterface::GetRewardTrigger(int trigger, RewardTrigger* out) {
    const TriggerRow* row = FindTrigger(trigger);
    if (!row || !out) return false;
    *out = RewardTrigger();
    out->m_nId = row->id;
    std::snprintf(out->m_szNameKey, sizeof out->m_szNameKey, "%s", row->nameKey);
    std::snprintf(out->m_szDescKey, sizeof out->m_szDescKey, "%s", row->descKey);
    out->m_nBaseValue = row->base;
    out->m_nFlag = 0;
    for (int i = 0; i < kPercents; i++) out->m_aPercent[i] = row->percent[i];
    return true;
}

bool CrazyEightsRoomInterface::HasBeenPlayed() {
    CrazyGameData data;
    return ReadStoredOptions(data) && data.m_nGamesPlayed > 0;
}

RoomInterface* CreateCrazyEightsRoomInterface() {
    return new CrazyEightsRoomInterface;
}
