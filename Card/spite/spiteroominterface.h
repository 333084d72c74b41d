// The Spite and Malice entry of the card shell's game table: names and numbers, the room, the
// profile block's defaults, the statistics page, the Games-menu entry and the nine reward
// triggers, priced by the skill level and, in match play, the target.
#pragma once

#include "Card/cardgamedescriptor.h"
#include "Card/spite/spitegamedata.h"

class SpiteRoomInterface : public CardGameDescriptor {
public:
    SpiteRoomInterface();
    Room* CreateRoom() override;
    const char* GetShortName() const override { return "spite"; }
    int GetMinPlayers() override { return 2; }
    int GetMaxPlayers() override { return 2; }
    // Two seats: the signed-in player and one computer player.
    bool GetPlayerCountLimits(PlayerCountLimits* limits, int variation) override;
    bool UpdateGameData(const void* block) override;
    // Matches won (with their share), games played and games won.
    bool FillStatistics(StatisticsDialog* dialog, Player* player) override;
    bool ShowZeroStatistics(StatisticsDialog* dialog) override;
    bool OnStatisticsCommand23(int) override { return false; }
    bool OnStatisticsCommand24(int) override { return false; }
    int GetRewardValue(int trigger) override;
    bool HasBeenPlayed() override;
    int GetGameOrdinal() const { return 5; }
};

// The descriptor for the card shell's table.
RoomInterface* CreateSpiteRoomInterface();
