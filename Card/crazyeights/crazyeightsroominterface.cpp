/*
 * Describes Crazy Eights to the card shell and prices its rewards. A price request first looks the
 * trigger up, then gathers the rule options from the open table or, failing that, from the
 * signed-in player's profile, and at last runs them through the percentages in the trigger's row.
 * The profile block is also the source of the statistics page, and an options update touches just
 * its rule fields. Nothing is cached here, so each price follows the options as they stand at the
 * time of asking.
 */
#include "Card/crazyeights/crazyeightsroominterface.h"

#include <cstdio>
#include <iterator>

#include "Card/crazyeights/crazyeightsgamedata.h"
#include "Card/crazyeights/crazyeightsroom.h"
#include "Card/crazyeights/crazyeightsstate.h"
#include "Card/crazyeights/crazyeightstable.h"
#include "kivlib/stringlookup.h"
#include "shell/gameregistry.h"
#include "shell/player.h"
#include "shell/roommenus.h"
#include "shell/shell.h"
#include "shell/statisticsdialog.h"

namespace {

// clang-format off
// Percent modifiers: skill 1 to 3, no scoring, targets 200, 300, 400, two players, three.
constexpr CardRewardRow kTriggers[] = {
    {36, "SID_CRAZY_REWARDS_TRIGGERNAME1", "SID_CRAZY_REWARDS_TRIGGERDESC1", 150, 0, {75, 100, 125, 50, 200, 300, 500, 50, 75}},
    {37, "SID_CRAZY_REWARDS_TRIGGERNAME2", "SID_CRAZY_REWARDS_TRIGGERDESC2", 300, 0, {75, 100, 125, 100, 300, 300, 500, 150, 125}},
    {39, "SID_CRAZY_REWARDS_TRIGGERNAME3", "SID_CRAZY_REWARDS_TRIGGERDESC3", 250, 0, {75, 100, 125, 100, 100, 100, 100, 100, 100}},
    {40, "SID_CRAZY_REWARDS_TRIGGERNAME4", "SID_CRAZY_REWARDS_TRIGGERDESC4", 350, 0, {75, 100, 125, 100, 100, 100, 100, 100, 100}},
    {38, "SID_CRAZY_REWARDS_TRIGGERNAME5", "SID_CRAZY_REWARDS_TRIGGERDESC5", 200, 0, {75, 100, 125, 100, 100, 100, 100, 100, 100}},
    {41, "SID_CRAZY_REWARDS_TRIGGERNAME6", "SID_CRAZY_REWARDS_TRIGGERDESC6", 400, 0, {75, 100, 125, 100, 100, 100, 100, 50, 75}},
    {42, "SID_CRAZY_REWARDS_TRIGGERNAME7", "SID_CRAZY_REWARDS_TRIGGERDESC7", 700, 0, {75, 100, 125, 100, 100, 100, 100, 50, 75}},
};

// clang-format on

const CardRewardRow* FindTrigger(int trigger) {
    // The search goes by id because the rows are not in id order: 38 comes after 40, so an id
    // cannot be turned into an index.
    for (const CardRewardRow& row : kTriggers)
        if (row.id == trigger) return &row;
    return nullptr;
}

// The signed-in player's stored block of game 1, read into its fields.
bool ReadStoredOptions(CrazyGameData& data) {
    Shell* shell = GetShell();
    // Without a shell or a stored block this returns false, and the caller then keeps its
    // defaults.
    const uint8_t* block = shell ? shell->GetGameSpecificSettings(CRAZY_GAME_NUMBER) : nullptr;
    return block && data.Read(block, CRAZY_GAME_DATA_SIZE);
}

// Collects the options in order of precedence: the open table's, then the profile's, then the
// defaults of CrazyRewardOptions, which are intermediate skill, no scoring and four players.
CrazyRewardOptions CurrentRewardOptions() {
    CrazyRewardOptions options;
    if (const CrazyTable* table = FindOpenCrazyTable()) {
        // An open table wins over the profile, and its players are counted from the seats really
        // occupied.
        const CrazyState& state = table->GetState();
        options.skillLevel = state.GetSkillLevel();
        options.scoreTarget = state.GetScoreTarget();
        options.players = state.CountOccupiedSeats();
        return options;
    }
    CrazyGameData data;
    if (ReadStoredOptions(data)) {
        options.skillLevel = data.m_nSkillLevel;
        options.scoreTarget = data.m_nScoreTarget;
    }
    Shell* shell = GetShell();
    Player* player = shell ? shell->GetCurrentPlayer() : nullptr;
    // The player count is kept by the player and not in the game block, so it is read even when
    // the block could not be.
    if (player && !player->IsEmpty()) options.players = player->GetGamePlayerCount(CRAZY_GAME_NUMBER);
    return options;
}

}  // namespace

// Starts from the row's base and applies skill, score target and player count in that order. The
// order matters because each step is whole-number division: trigger 36 at skill 1 with target 300
// gives 150 * 75 / 100 = 112, then 112 * 300 / 100 = 336, where a single division at the end would
// give 337.
int PriceCrazyReward(int trigger, const CrazyRewardOptions& options) {
    const CardRewardRow* row = FindTrigger(trigger);
    if (!row) return 0;
    // The skill indexes the percentages, so it is held to 1 to 3: a 0 counts as 1 and a 5 as 3.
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
        // A target of 100 has no percentage of its own and leaves the price as it is, as does a
        // table of four below.
        default:
            break;
    }
    if (options.players == 2) value = value * row->percent[7] / 100;
    if (options.players == 3) value = value * row->percent[8] / 100;
    return value;
}

CrazyEightsRoomInterface::CrazyEightsRoomInterface() : CardGameDescriptor(kCrazyEightsModule, kTriggers) {}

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
    // The player count goes both ways: a caller's own number is kept, and 0 is replaced by 4.
    if (limits->m_nPlayers == 0) limits->m_nPlayers = 4;
    return true;
}

bool CrazyEightsRoomInterface::UpdateGameData(const void* block) {
    // The games played and won are left out of the copy, so a change of options does not overwrite
    // a player's counts.
    return UpdateOptions<CrazyGameData>(block, [](const CrazyGameData& from, CrazyGameData& to) {
        to.m_nGameType = from.m_nGameType;
        to.m_bAutoDraw = from.m_bAutoDraw;
        to.m_bReshuffle = from.m_bReshuffle;
        to.m_nScoreTarget = from.m_nScoreTarget;
        to.m_nSkillLevel = from.m_nSkillLevel;
    });
}

bool CrazyEightsRoomInterface::FillStatistics(StatisticsDialog* dialog, Player* player) {
    CrazyGameData data;
    // Both checks come before the first row is added, so a failure leaves the page untouched.
    if (!dialog || !ReadBlock(player, data)) return false;
    dialog->AddStatisticNumber(0, GetString("SID_GENERIC_GAMESPLAYED_COLON"), data.m_nGamesPlayed);
    dialog->AddStatisticNumber(1, GetString("SID_GENERIC_GAMESWON_COLON"), data.m_nGamesWon);
    return true;
}

int CrazyEightsRoomInterface::GetRewardValue(int trigger) {
    // PriceCrazyReward would also give 0 for an unknown id; asking first avoids reading the table
    // and the profile for nothing.
    if (!FindTrigger(trigger)) return 0;
    return PriceCrazyReward(trigger, CurrentRewardOptions());
}

bool CrazyEightsRoomInterface::HasBeenPlayed() {
    return PlayedBySignedInPlayer<CrazyGameData>();
}

RoomInterface* CreateCrazyEightsRoomInterface() {
    return new CrazyEightsRoomInterface;
}
