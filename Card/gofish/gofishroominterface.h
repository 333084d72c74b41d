// The Go Fish entry of the card shell's game table: names and numbers, the room, the profile
// block, the statistics page, the Games menu entry and the reward triggers with their prices.
#pragma once

#include <cstddef>
#include <iterator>

#include "Card/cardgamedescriptor.h"
#include "Card/gofish/gofishgamedata.h"
#include "Card/gofish/gofishmodule.h"

class GoFishRoomInterface : public CardGameDescriptor {
public:
    int GetExternalGameNumber(int, int) override { return 153; }
    const int* GetScreenSpot(int i) override {
        static constexpr int kSpots[][3] = {{266, 42, 81},   {267, 42, 283},  {268, 42, 361},
                                            {269, 325, 101}, {270, 325, 178}, {271, 325, 270},
                                            {272, 325, 332}, {273, 325, 332}};
        return i >= 0 && i < static_cast<int>(std::size(kSpots)) ? kSpots[i] : nullptr;
    }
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
