// The Crazy Eights entry of the card shell's game table: names and numbers, the room, the
// profile block's defaults, the statistics page, the menus and the reward triggers with their
// prices.
#pragma once

#include <cstddef>

#include "Card/cardgamedescriptor.h"
#include "Card/crazyeights/crazyeightsgamedata.h"
#include "Card/crazyeights/crazyeightsmodule.h"

class CrazyEightsRoomInterface : public CardGameDescriptor {
public:
    CrazyEightsRoomInterface();
    Room* CreateRoom() override;
    const char* GetShortName() const override { return "crazy"; }
    int GetMinPlayers() override { return 4; }
    int GetMaxPlayers() override { return 4; }
    bool GetPlayerCountLimits(PlayerCountLimits* limits, int variation) override;
    bool UpdateGameData(const void* block) override;
    bool FillStatistics(StatisticsDialog* dialog, Player* player) override;
    int GetRewardValue(int trigger) override;
    bool HasBeenPlayed() override;
    int GetGameOrdinal() const { return 2; }
};

// The rule options a reward's price depends on.
struct CrazyRewardOptions {
    int skillLevel = CRAZY_SKILL_INTERMEDIATE;
    int scoreTarget = 0;
    int players = 4;
};

// The price of a trigger under the options: 0 for an id not in the table. Each step drops the
// remainder.
int PriceCrazyReward(int trigger, const CrazyRewardOptions& options);
// The descriptor for the card shell's table.
RoomInterface* CreateCrazyEightsRoomInterface();
