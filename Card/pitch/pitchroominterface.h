// The Pitch entry of the card shell's game table: names and numbers, the room, the profile
// block's defaults, the statistics page, the menus and the reward triggers with their prices.
#pragma once

#include <string>

#include "Card/cardgamedescriptor.h"
#include "Card/pitch/pitchgamedata.h"

class PitchRoomInterface : public CardGameDescriptor {
public:
    PitchRoomInterface();
    Room* CreateRoom() override;
    const char* GetShortName() const { return "pitch"; }
    // The five options of a restored game; the statistics stay the player's.
    bool UpdateGameData(const void* block) override;
    // Games played, games won with their share, smudges bid and made.
    bool FillStatistics(StatisticsDialog* dialog, Player* player) override;
    bool ShowZeroStatistics(StatisticsDialog* dialog) override;

    const int* GetMenuButtonDefinition(int menuId) override;
    MenuDefinition* GetMenuDefinitions() override;

    int GetRewardValue(int trigger) override;
    int GetGameOrdinal() const { return 11; }
};

// The price of a trigger at a skill level and winning score: 0 for an id not in the table.
// Each step drops the remainder.
int PricePitchReward(int trigger, int skillLevel, int winningScore);
// The descriptor for the card shell's table.
RoomInterface* CreatePitchRoomInterface();
