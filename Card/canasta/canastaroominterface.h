// The Canasta entry of the card shell's game table: names and numbers, the room, four seats, the
// profile block's defaults, the statistics page and the reward triggers with their prices.
#pragma once

#include <string>

#include "Card/canasta/canastagamedata.h"
#include "Card/cardgamedescriptor.h"

class CanastaRoomInterface : public CardGameDescriptor {
public:
    CanastaRoomInterface();
    Room* CreateRoom() override;
    const char* GetShortName() const { return "cana"; }
    // Four seats: one human and three computer players.
    bool GetPlayerCountLimits(PlayerCountLimits* limits, int variation) override;
    // The options of a restored game; the statistics stay the player's.
    bool UpdateGameData(const void* block) override;
    bool FillStatistics(StatisticsDialog* dialog, Player* player) override;
    int GetRewardValue(int trigger) override;
    int GetGameOrdinal() const { return 1; }
};

// The price of a trigger at a skill level: 0 for an id not in the table.
int PriceCanastaReward(int trigger, int skill);
// The descriptor for the card shell's table.
RoomInterface* CreateCanastaRoomInterface();
