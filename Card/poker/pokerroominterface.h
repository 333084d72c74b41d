// The Poker entry of the card shell's game table: names and numbers, the room, the profile
// block's defaults, the statistics page, the Games-menu entry and the reward triggers, whose
// value follows the win option and the number of seats at the table.
#pragma once

#include "Card/cardgamedescriptor.h"
#include "Card/poker/pokergamedata.h"

class PokerRoomInterface : public CardGameDescriptor {
public:
    PokerRoomInterface();
    Room* CreateRoom() override;
    const char* GetShortName() const override { return "poker"; }
    // A new profile seats six; a table holds two to eight.
    int GetMinPlayers() override { return 6; }
    int GetMaxPlayers() override { return 8; }
    bool GetPlayerCountLimits(PlayerCountLimits* limits, int variation) override;
    bool UpdateGameData(const void* block) override;
    // Games played, games won with their share, and the total net money.
    bool FillStatistics(StatisticsDialog* dialog, Player* player) override;
    bool ShowZeroStatistics(StatisticsDialog* dialog) override;
    bool OnStatisticsCommand23(int id) override { return false; }
    bool OnStatisticsCommand24(int id) override { return false; }
    // The room's menu with the current standings.
    const int* GetMenuButtonDefinition(int menuId) override;
    MenuDefinition* GetMenuDefinitions() override;
    int GetRewardValue(int trigger) override;
    bool HasBeenPlayed() override;
    int GetGameOrdinal() const { return 12; }
};

// A reward's value with that win option at a table of `seats` occupied seats; 0 for a trigger
// that is not Poker's.
int PricePokerReward(int trigger, int winOption, int seats);
// The statistics page's money text: "-$1,234", "$999", "$2,000,005".
void FormatPokerNetMoney(int dollars, char* text, int size);

// The descriptor for the card shell's table.
RoomInterface* CreatePokerRoomInterface();
