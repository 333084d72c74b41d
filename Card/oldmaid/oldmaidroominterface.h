// The Old Maid entry of the card shell's game table: names and numbers, the room, the profile
// block's defaults, the statistics page, the Games menu entry and the reward triggers.
#pragma once

#include <cstddef>

#include "Card/oldmaid/oldmaidgamedata.h"
#include "shell/roominterface.h"

class OldMaidRoomInterface : public RoomInterface {
public:
    Room* CreateRoom() override;
    const char* GetName() override;
    bool CopyName(char* buffer, size_t size);
    int GetGameRoomId() override { return OLDMAID_ROOM_ID; }
    const char* GetShortName() const override { return "oldmd"; }
    const char* const* GetSourceResourceFolders() const;
    const char* const* GetResourceArchives() override;
    int GetMinPlayers() override { return 4; }
    int GetMaxPlayers() override { return 4; }
    bool GetPlayerCountLimits(PlayerCountLimits* limits, int variation) override;
    int GetGameDataSize() override { return OLDMAID_GAME_DATA_SIZE; }
    bool InitGameData(void* block) override;
    bool UpdateGameData(const void* block) override;
    bool InitStatistics(void* block) override;
    bool ChooseVariation() override { return false; }
    // Games played, and games the player turned into the troll.
    bool FillStatistics(StatisticsDialog* dialog, Player* player) override;
    bool ShowZeroStatistics(StatisticsDialog* dialog) override;
    bool SelectStatisticsPage(int id) override;
    bool OnStatisticsCommand23(int id) override { return false; }
    bool OnStatisticsCommand24(int id) override { return false; }

    MenuItemDefinition* GetGameMenuEntries() override;
    const int* GetMenuButtonDefinition(int menuId) override { return nullptr; }
    MenuDefinition* GetMenuDefinitions() override;
    MenuItemDefinition* GetMenuItemDefinitions() override;
    bool HandleMenuCommand(int command, int menu) override;

    int GetRewardValue(int trigger) override;
    int GetRewardTriggerCount() override;
    bool GetRewardTrigger(int trigger, RewardTrigger* out) override;
    bool HasBeenPlayed() override;
    int GetGameOrdinal() const { return 9; }
};

// The descriptor for the card shell's table.
RoomInterface* CreateOldMaidRoomInterface();
