// The Cribbage entry of the card shell's game table: names and numbers, the room, the profile
// block's defaults, the statistics page, the Games-menu entry, the peg colour and track menus and
// the reward triggers.
#pragma once

#include "Card/cardgamedescriptor.h"
#include "Card/cribbage/cribbagegamedata.h"

class CribbageRoomInterface : public CardGameDescriptor {
public:
    CribbageRoomInterface();
    Room* CreateRoom() override;
    const char* GetShortName() const override { return "crib"; }
    int GetMinPlayers() override { return 2; }
    int GetMaxPlayers() override { return 2; }
    // South the signed-in player; North a computer or a second human.
    bool GetPlayerCountLimits(PlayerCountLimits* limits, int variation) override;
    bool UpdateGameData(const void* block) override;
    bool FillStatistics(StatisticsDialog* dialog, Player* player) override;
    bool ShowZeroStatistics(StatisticsDialog* dialog) override;
    bool OnStatisticsCommand23(int) override { return false; }
    bool OnStatisticsCommand24(int) override { return false; }
    MenuDefinition* GetMenuDefinitions() override;
    MenuItemDefinition* GetMenuItemDefinitions() override;
    // The base value scaled by the signed-in player's skill.
    int GetRewardValue(int trigger) override;
    bool HasBeenPlayed() override;
    int GetGameOrdinal() const { return 3; }

protected:
    // Another row of the same game: its statistics and rewards read that row's block.
    explicit CribbageRoomInterface(const CardGameModule& module);
};

// A reward's value at a skill level (1 to 3); 0 for a trigger that is not Cribbage's.
int PriceCribbageReward(int trigger, int skill);

RoomInterface* CreateCribbageRoomInterface();
