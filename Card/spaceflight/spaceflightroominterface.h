// The SpaceFlight entry of the card shell's game table: names and numbers, the room, two or four
// seats, the profile block, the statistics page, the Games-menu entry, the room's Play Card
// menu and the reward triggers.
#pragma once

#include <cstddef>

#include "Card/cardgamedescriptor.h"
#include "Card/spaceflight/spaceflightgamedata.h"

class SpaceFlightRoomInterface : public CardGameDescriptor {
public:
    SpaceFlightRoomInterface();
    Room* CreateRoom() override;
    const char* GetShortName() const override { return "spaceFlight"; }
    bool CopyName(char* buffer, size_t size);
    int GetMinPlayers() override { return 2; }
    int GetMaxPlayers() override { return 4; }
    // Two to four seats: the signed-in player and one to three computers.
    bool GetPlayerCountLimits(PlayerCountLimits* limits, int variation) override;
    // The block holds no options.
    bool InitGameData(void* block) override { return block != nullptr; }
    bool UpdateGameData(const void* block) override;
    // Games played, won and tied.
    bool FillStatistics(StatisticsDialog* dialog, Player* player) override;
    bool ShowZeroStatistics(StatisticsDialog* dialog) override;
    bool OnStatisticsCommand23(int) override { return false; }
    bool OnStatisticsCommand24(int) override { return false; }
    const int* GetMenuButtonDefinition(int menuId) override;
    MenuDefinition* GetMenuDefinitions() override;
    MenuItemDefinition* GetMenuItemDefinitions() override;
    // The trigger's base value; 0 for an id that is not the game's.
    int GetRewardValue(int trigger) override;
    bool HasBeenPlayed() override;
    int GetGameOrdinal() const { return 19; }
};

// The descriptor for the card shell's table.
RoomInterface* CreateSpaceFlightRoomInterface();
