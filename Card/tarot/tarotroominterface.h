// The Tarot entry of the card shell's game table: names and numbers, the room, the profile
// block's defaults, the statistics page, the menus and the reward triggers with their values.
#pragma once

#include "Card/cardgamedescriptor.h"
#include "Card/tarot/tarotgamedata.h"

class TarotRoomInterface : public CardGameDescriptor {
public:
    TarotRoomInterface();
    Room* CreateRoom() override;
    const char* GetShortName() const { return "tarot"; }
    // The options of a settings page; the statistics stay the player's.
    bool UpdateGameData(const void* block) override;
    // Games played and won, slams bid and made, poignees declared.
    bool FillStatistics(StatisticsDialog* dialog, Player* player) override;
    bool ShowZeroStatistics(StatisticsDialog* dialog) override;

    const int* GetMenuButtonDefinition(int menuId) override;
    MenuDefinition* GetMenuDefinitions() override;

    int GetRewardValue(int trigger) override;
    int GetGameOrdinal() const { return 16; }
};

// The value of a trigger at a skill level and game length (end-of-game type, hands, winning
// score): 0 for an id not in the table. Each step drops the remainder.
int PriceTarotReward(int trigger, int skillLevel, int endOfGame, int hands, int winningScore);
// The descriptor for the card shell's table.
RoomInterface* CreateTarotRoomInterface();
