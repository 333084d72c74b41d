// The Go Fish entry of the card shell's game table: names and numbers, the room, the profile
// block, the statistics page, the Games menu entry and the reward triggers with their prices.
#pragma once

#include <cstddef>

#include "Card/cardgamedescriptor.h"
#include "Card/gofish/gofishgamedata.h"
#include "Card/gofish/gofishmodule.h"

class GoFishRoomInterface : public CardGameDescriptor {
public:
    GoFishRoomInterface();
    Room* CreateRoom() override;
    const char* GetShortName() const override { return "gfish"; }
    bool UpdateGameData(const void* block) override;
    bool FillStatistics(StatisticsDialog* dialog, Player* player) override;
    // The trigger's base value, raised by its expert percent at skill 3; 0 for an unknown one.
    int GetRewardValue(int trigger) override;
    bool HasBeenPlayed() override;
    int GetGameOrdinal() const { return 6; }
};

// The price of a trigger at a skill level; 0 for an id not in the table.
int PriceGoFishReward(int trigger, int skill);
RoomInterface* CreateGoFishRoomInterface();
