// The Bridge entry of the card shell's game table: names and numbers, the room, the profile
// block's defaults, the statistics page, the Bridge menu and the reward triggers with their
// prices.
#pragma once

#include <string>

#include "Card/bridge/bridgegamedata.h"
#include "Card/bridge/bridgemodule.h"
#include "Card/cardgamedescriptor.h"

class BridgeRoomInterface : public CardGameDescriptor {
public:
    BridgeRoomInterface();
    Room* CreateRoom() override;
    const char* GetShortName() const override { return "bridge"; }
    bool UpdateGameData(const void* block) override;
    // Rubbers played, rubbers won with their share, net points.
    bool FillStatistics(StatisticsDialog* dialog, Player* player) override;
    bool ShowZeroStatistics(StatisticsDialog* dialog) override;

    const int* GetMenuButtonDefinition(int menuId) override;
    MenuDefinition* GetMenuDefinitions() override;
    MenuItemDefinition* GetMenuItemDefinitions() override;

    int GetRewardValue(int trigger) override;
    // Never under double dummy: neither in the running rubber nor once it is chosen.
    bool CanEarnRewards() override;
    int GetGameOrdinal() const { return 0; }
};

// The trigger's price at the skill (1 to 3); 0 for an id not in the table.
int PriceBridgeReward(int trigger, int skill);
// The descriptor for the card shell's table.
RoomInterface* CreateBridgeRoomInterface();
