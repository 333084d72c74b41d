// The Old Maid entry of the card shell's game table: names and numbers, the room, the profile
// block's defaults, the statistics page, the Games menu entry and the reward triggers.
#pragma once

#include <cstddef>
#include <iterator>

#include "Card/cardgamedescriptor.h"
#include "Card/oldmaid/oldmaidgamedata.h"
#include "Card/oldmaid/oldmaidmodule.h"

class OldMaidRoomInterface : public CardGameDescriptor {
public:
    int GetExternalGameNumber(int, int) override { return 156; }
    const int* GetScreenSpot(int i) override {
        static constexpr int kSpots[][3] = {{325, 41, 79}, {326, 41, 306}, {327, 326, 306}};
        return i >= 0 && i < static_cast<int>(std::size(kSpots)) ? kSpots[i] : nullptr;
    }
    OldMaidRoomInterface();
    Room* CreateRoom() override;
    const char* GetShortName() const override { return "oldmd"; }
    const char* const* GetSourceResourceFolders() const;
    // The table of four, its player count left as it is.
    bool GetPlayerCountLimits(PlayerCountLimits* limits, int variation) override;
    bool UpdateGameData(const void* block) override;
    // Games played, and games the player turned into the troll.
    bool FillStatistics(StatisticsDialog* dialog, Player* player) override;
    bool OnStatisticsCommand23(int id) override { return false; }
    bool OnStatisticsCommand24(int id) override { return false; }

    const int* GetMenuButtonDefinition(int menuId) override { return nullptr; }

    int GetRewardValue(int trigger) override;
    bool HasBeenPlayed() override;
    int GetGameOrdinal() const { return 9; }
};

// The descriptor for the card shell's table.
RoomInterface* CreateOldMaidRoomInterface();
