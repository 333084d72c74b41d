// The Rummy 500 entry of the card shell's game table: names and numbers, the room, two seats,
// the profile block's defaults, the statistics page and the reward triggers with their prices.
// The game has no tutorial: its tutorial command starts the game.
#pragma once

#include "Card/cardgamedescriptor.h"
#include "Card/rummy500/rummygamedata.h"

class RummyRoomInterface : public CardGameDescriptor {
public:
    RummyRoomInterface();
    Room* CreateRoom() override;
    const char* GetShortName() const { return "rummy"; }
    int GetMinPlayers() override { return 2; }
    int GetMaxPlayers() override { return 2; }
    // Two seats: one human and one computer player.
    bool GetPlayerCountLimits(PlayerCountLimits* limits, int variation) override;
    // The options of a restored game; the warning flag, its neighbour and the statistics stay the
    // player's.
    bool UpdateGameData(const void* block) override;
    bool FillStatistics(StatisticsDialog* dialog, Player* player) override;
    bool ShowZeroStatistics(StatisticsDialog* dialog) override;
    bool HandleMenuCommand(int command, int menu) override;
    int GetRewardValue(int trigger) override;
    int GetGameOrdinal() const { return 5; }
};

// The price of a trigger under the options of a Rummy 500 block: 0 for an id not in the table.
// Each step multiplies, then drops the remainder.
int PriceRummyReward(int trigger, const RummyGameData& options);
// The descriptor for the card shell's table.
RoomInterface* CreateRummyRoomInterface();
