// The Crazy Eights entry of the card shell's game table: names and numbers, the room, the
// profile block's defaults, the statistics page, the menus and the reward triggers with their
// prices.
#pragma once

#include <cstddef>
#include <iterator>

#include "Card/cardgamedescriptor.h"
#include "Card/crazyeights/crazyeightsgamedata.h"
#include "Card/crazyeights/crazyeightsmodule.h"

class CrazyEightsRoomInterface : public CardGameDescriptor {
public:
    int GetExternalGameNumber(int, int) override { return 151; }
    const int* GetScreenSpot(int i) override {
        static constexpr int kSpots[][3] = {{250, 42, 211},  {510, 42, 282},  {251, 42, 354},
                                            {252, 325, 102}, {253, 318, 157}, {254, 318, 201},
                                            {255, 318, 246}, {256, 318, 290}, {257, 325, 380}};
        return i >= 0 && i < static_cast<int>(std::size(kSpots)) ? kSpots[i] : nullptr;
    }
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
