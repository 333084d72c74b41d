// The Spades entry of the card shell's game table: names and numbers, the room, the profile
// block's defaults, the statistics page, the menus and the reward triggers with their prices.
#pragma once

#include <string>

#include "Card/cardgamedescriptor.h"
#include "Card/spades/spadesgamedata.h"

class SpadesRoomInterface : public CardGameDescriptor {
public:
    SpadesRoomInterface();
    Room* CreateRoom() override;
    const char* GetShortName() const { return "spade"; }
    // The finish-early, card-order and skill options of a restored game; the scores stay the
    // player's.
    bool UpdateGameData(const void* block) override;
    // Games played, games won with their share, and the nil and double-nil counts.
    bool FillStatistics(StatisticsDialog* dialog, Player* player) override;
    bool ShowZeroStatistics(StatisticsDialog* dialog) override;

    bool HasTutorial() override { return true; }
    const int* GetMenuButtonDefinition(int menuId) override;
    MenuDefinition* GetMenuDefinitions() override;

    int GetRewardValue(int trigger) override;
    int GetGameOrdinal() const { return 15; }
};

// The rule options a reward's price depends on.
struct SpadesRewardOptions {
    int skillLevel = 2;
    int winningScore = 500;
    int losingScore = -300;
};

// The price of a trigger under the options: 0 for an id not in the table. Each step drops the
// remainder.
int PriceSpadesReward(int trigger, const SpadesRewardOptions& options);
// The descriptor for the card shell's table.
RoomInterface* CreateSpadesRoomInterface();
