/*
 * Describes Go Fish to the card shell and prices its rewards. GetRewardValue takes the skill from
 * CurrentSkill, which tries the open table, then the saved settings and then the default, and
 * PriceGoFishReward turns it into a price. The player's saved block also supplies the statistics
 * page and the played check.
 */
#include "Card/gofish/gofishroominterface.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "Card/gofish/gofishroom.h"
#include "Card/gofish/gofishstate.h"
#include "Card/gofish/gofishtable.h"
#include "kivlib/stringlookup.h"
#include "shell/gameregistry.h"
#include "shell/player.h"
#include "shell/roommenus.h"
#include "shell/shell.h"
#include "shell/statisticsdialog.h"

namespace {

// clang-format off
// Flag, then the percents of skills 1 to 3.
constexpr CardRewardRow kTriggers[] = {
    {92, "SID_GOFISH_REWARDS_TRIGGERNAME1", "SID_GOFISH_REWARDS_TRIGGERDESC1", 350, 1, {100, 100, 100}},
    {93, "SID_GOFISH_REWARDS_TRIGGERNAME2", "SID_GOFISH_REWARDS_TRIGGERDESC2", 150, 0, {100, 100, 100}},
    {95, "SID_GOFISH_REWARDS_TRIGGERNAME3", "SID_GOFISH_REWARDS_TRIGGERDESC3", 200, 0, {100, 100, 150}},
    {97, "SID_GOFISH_REWARDS_TRIGGERNAME4", "SID_GOFISH_REWARDS_TRIGGERDESC4", 250, 0, {100, 100, 150}},
    {96, "SID_GOFISH_REWARDS_TRIGGERNAME5", "SID_GOFISH_REWARDS_TRIGGERDESC5", 100, 0, {100, 100, 150}},
    {89, "SID_GOFISH_REWARDS_TRIGGERNAME6", "SID_GOFISH_REWARDS_TRIGGERDESC6", 400, 0, {100, 100, 150}},
    {90, "SID_GOFISH_REWARDS_TRIGGERNAME7", "SID_GOFISH_REWARDS_TRIGGERDESC7", 600, 0, {100, 100, 150}},
    {91, "SID_GOFISH_REWARDS_TRIGGERNAME8", "SID_GOFISH_REWARDS_TRIGGERDESC8", 800, 0, {100, 100, 150}},
    {88, "SID_GOFISH_REWARDS_TRIGGERNAME9", "SID_GOFISH_REWARDS_TRIGGERDESC9", 250, 0, {100, 100, 150}},
    {94, "SID_GOFISH_REWARDS_TRIGGERNAME10", "SID_GOFISH_REWARDS_TRIGGERDESC10", 200, 0, {100, 100, 100}},
    {98, "SID_GOFISH_REWARDS_TRIGGERNAME11", "SID_GOFISH_REWARDS_TRIGGERDESC11", 200, 0, {100, 100, 150}},
};
// clang-format on

// The signed-in player's skill, or the room's while it is open.
int CurrentSkill() {
    // An open table wins over the saved block, so prices follow a skill changed during play.
    if (GoFishTable* table = FindOpenGoFishTable()) return table->GetState().GetSkill();
    Shell* shell = GetShell();
    const uint8_t* block = shell ? shell->GetGameSpecificSettings(GOFISH_GAME_NUMBER) : nullptr;
    GoFishGameData data;
    // The fallback skill comes from a fresh object, so nothing a failed Read may have left in
    // `data` counts.
    if (!block || !data.Read(block, GOFISH_GAME_DATA_SIZE)) return GoFishGameData().m_nSkill;
    return data.m_nSkill;
}

}  // namespace

// Only the expert percent is applied; other skills get the base value. Trigger 95 costs 200, or
// 200 * 150 / 100 = 300 for an expert. Multiplying first matters in whole numbers, as 150 / 100
// alone would give 1.
int PriceGoFishReward(int trigger, int skill) {
    for (const CardRewardRow& row : kTriggers)
        if (row.id == trigger)
            return skill == GOFISH_SKILL_EXPERT ? row.base * row.percent[2] / 100 : row.base;
    return 0;
}

GoFishRoomInterface::GoFishRoomInterface() : CardGameDescriptor(kGoFishModule, kTriggers) {}

Room* GoFishRoomInterface::CreateRoom() {
    return new GoFishRoom;
}

bool GoFishRoomInterface::UpdateGameData(const void* block) {
    // Only the skill is copied across, so the counts of games played and won are not overwritten
    // by the incoming block.
    return UpdateOptions<GoFishGameData>(
        block, [](const GoFishGameData& from, GoFishGameData& to) { to.m_nSkill = from.m_nSkill; });
}

bool GoFishRoomInterface::FillStatistics(StatisticsDialog* dialog, Player* player) {
    GoFishGameData data;
    // Fails before adding a line, so a player without a readable block leaves the dialog
    // untouched.
    if (!dialog || !ReadBlock(player, data)) return false;
    dialog->AddStatisticNumber(0, GetString("SID_GENERIC_GAMESPLAYED_COLON"), data.m_nGamesPlayed);
    dialog->AddStatisticNumber(1, GetString("SID_GENERIC_GAMESWON_COLON"), data.m_nGamesWon);
    return true;
}

int GoFishRoomInterface::GetRewardValue(int trigger) {
    return PriceGoFishReward(trigger, CurrentSkill());
}

bool GoFishRoomInterface::HasBeenPlayed() {
    return PlayedBySignedInPlayer<GoFishGameData>();
}

RoomInterface* CreateGoFishRoomInterface() {
    return new GoFishRoomInterface;
}
