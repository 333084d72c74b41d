// The War entry of the card shell's game table: names and numbers, the room, the profile block's
// defaults, the statistics page, the Games-menu entry, the room's own menu and the reward
// triggers.
#pragma once

#include <iterator>

#include "Card/cardgamedescriptor.h"
#include "Card/war/wargamedata.h"

class WarRoomInterface : public CardGameDescriptor {
public:
    int GetExternalGameNumber(int, int) override { return 524; }
    const int* GetScreenSpot(int i) override {
        static constexpr int kSpots[][3] = {{360, 42, 177},  {361, 42, 217},  {362, 42, 368},
                                            {363, 326, 192}, {364, 326, 259}, {365, 326, 322}};
        return i >= 0 && i < static_cast<int>(std::size(kSpots)) ? kSpots[i] : nullptr;
    }
    WarRoomInterface();
    Room* CreateRoom() override;
    const char* GetShortName() const override { return "war"; }
    int GetMinPlayers() override { return 2; }
    int GetMaxPlayers() override { return 2; }
    // Two seats: the signed-in player at south and a computer or a second human at north.
    bool GetPlayerCountLimits(PlayerCountLimits* limits, int variation) override;
    bool UpdateGameData(const void* block) override;
    // Games played, won and tied.
    bool FillStatistics(StatisticsDialog* dialog, Player* player) override;
    bool ShowZeroStatistics(StatisticsDialog* dialog) override;
    bool OnStatisticsCommand23(int id) override { return false; }
    bool OnStatisticsCommand24(int id) override { return false; }
    const int* GetMenuButtonDefinition(int menuId) override;
    MenuDefinition* GetMenuDefinitions() override;
    MenuItemDefinition* GetMenuItemDefinitions() override;
    // The base value scaled by the wars to win of the open table, else of the stored options.
    int GetRewardValue(int trigger) override;
    bool HasBeenPlayed() override;
    int GetGameOrdinal() const { return 17; }
};

// A reward's value when `warsToWin` wars win the game (0: played until one seat holds every
// card); 0 for a trigger that is not War's.
int PriceWarReward(int trigger, int warsToWin);

// The descriptor for the card shell's table.
RoomInterface* CreateWarRoomInterface();
