// The Hearts entry of the card shell's game table: names and numbers, the room, the profile
// block's defaults, the menus and the reward triggers with their prices.
#pragma once

#include <cstddef>

#include "Card/cardgamedescriptor.h"
#include "Card/hearts/heartsgamedata.h"
#include "Card/hearts/heartsmodule.h"

class HeartsRoomInterface : public CardGameDescriptor {
public:
    HeartsRoomInterface();
    Room* CreateRoom() override;
    const char* GetShortName() const { return "heart"; }
    const char* const* GetSourceResourceFolders() const;
    bool UpdateGameData(const void* block) override;
    // The statistics page: games played, and games won with their share.
    bool FillStatistics(StatisticsDialog* dialog, Player* player) override;
    bool ShowZeroStatistics(StatisticsDialog* dialog) override;

    const int* GetMenuButtonDefinition(int menuId) override;
    MenuDefinition* GetMenuDefinitions() override;
    bool HasTutorial() override { return true; }

    int GetRewardValue(int trigger) override;
    int GetGameOrdinal() const { return 7; }
};

// The rule options a reward's price depends on.
struct HeartsRewardOptions {
    int skillLevel = 2;
    int passing = 1;
    bool pointsOnFirstTrick = false;
    bool jackDiamondsIsBonus = false;
};

// The price of a trigger under the options: 0 for an id not in the table. Each step drops the
// remainder.
int PriceHeartsReward(int trigger, const HeartsRewardOptions& options);
// The descriptor for the card shell's table.
RoomInterface* CreateHeartsRoomInterface();
