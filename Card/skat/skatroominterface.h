// The Skat entry of the card shell's game table: names and numbers, three seats, the room, the
// profile block's defaults, the statistics page, the menus (the room's own, and the drop lists of
// its settings page) and the reward triggers with their values.
#pragma once

#include "Card/cardgamedescriptor.h"
#include "Card/skat/skatgamedata.h"

class SkatRoomInterface : public CardGameDescriptor {
public:
    SkatRoomInterface();
    Room* CreateRoom() override;
    const char* GetShortName() const override { return "skat"; }
    // The signed-in human and two computer players.
    int GetMinPlayers() override { return 3; }
    int GetMaxPlayers() override { return 3; }
    bool GetPlayerCountLimits(PlayerCountLimits* limits, int variation) override;
    // The options of a settings page; the statistics stay the player's.
    bool UpdateGameData(const void* block) override;
    bool FillStatistics(StatisticsDialog* dialog, Player* player) override;
    bool ShowZeroStatistics(StatisticsDialog* dialog) override;

    const int* GetMenuButtonDefinition(int menuId) override;
    MenuDefinition* GetMenuDefinitions() override;
    MenuItemDefinition* GetMenuItemDefinitions() override;

    int GetRewardValue(int trigger) override;
    int GetGameOrdinal() const { return 13; }
};

// The value of a trigger for a set of options: 0 for an id not in the table. Each step drops the
// remainder.
int PriceSkatReward(int trigger, const SkatGameData& options);
// The descriptor for the card shell's table.
RoomInterface* CreateSkatRoomInterface();
