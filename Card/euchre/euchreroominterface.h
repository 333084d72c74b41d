// The Euchre entry of the card shell's game table: names and numbers, the room, the profile
// block's defaults, the statistics page, the menus and the reward triggers with their prices.
#pragma once

#include <string>

#include "Card/cardgamedescriptor.h"
#include "Card/euchre/euchregamedata.h"

class EuchreRoomInterface : public CardGameDescriptor {
public:
    EuchreRoomInterface();
    Room* CreateRoom() override;
    const char* GetShortName() const { return "euchre"; }
    // The skill level and the four option bytes of a restored game; the counters stay the
    // player's.
    bool UpdateGameData(const void* block) override;
    // Games played, and games won with their share.
    bool FillStatistics(StatisticsDialog* dialog, Player* player) override;
    const int* GetMenuButtonDefinition(int menuId) override;
    MenuDefinition* GetMenuDefinitions() override;
    int GetRewardValue(int trigger) override;
    int GetGameOrdinal() const { return 4; }
};

// The price of a trigger at a skill level (1..3) and points option (0 five, 1 seven, 2 ten): 0 for
// an id not in the table. Each step drops the remainder.
int PriceEuchreReward(int trigger, int skillLevel, int pointsOption);
// The descriptor for the card shell's table.
RoomInterface* CreateEuchreRoomInterface();
