// The Gin entry of the card shell's game table: names and numbers, the room, two seats, the
// profile block's defaults, the statistics page and the reward triggers with their prices.
#pragma once

#include <string>

#include "Card/cardgamedescriptor.h"
#include "Card/gin/gingamedata.h"

class GinRoomInterface : public CardGameDescriptor {
public:
    GinRoomInterface();
    Room* CreateRoom() override;
    const char* GetShortName() const { return "gin"; }
    int GetMinPlayers() override { return 2; }
    int GetMaxPlayers() override { return 2; }
    // Two seats: one human and one computer player.
    bool GetPlayerCountLimits(PlayerCountLimits* limits, int variation) override;
    // The options of a restored game; the statistics stay the player's.
    bool UpdateGameData(const void* block) override;
    bool FillStatistics(StatisticsDialog* dialog, Player* player) override;
    bool ShowZeroStatistics(StatisticsDialog* dialog) override;
    int GetRewardValue(int trigger) override;
    int GetGameOrdinal() const { return 5; }
};

// The price of a trigger under the options of a Gin block: 0 for an id not in the table. Each
// step multiplies, then drops the remainder.
int PriceGinReward(int trigger, const GinGameData& options);
// The descriptor for the card shell's table.
RoomInterface* CreateGinRoomInterface();
