// The Crook entry of the card shell's game table: names and numbers, the room, the profile
// block, the statistics page, the Games-menu entry with its Quick Play and Tournament commands,
// the variation dialog and the reward triggers.
#pragma once

#include "Card/cardgamedescriptor.h"
#include "Card/crook/crookgamedata.h"
#include "kivlib/kivdialogbox.h"

// The game menu's commands.
constexpr int CROOK_CMD_QUICK_PLAY = 3130001;
constexpr int CROOK_CMD_TOURNAMENT = 3130002;

class CrookRoomInterface : public CardGameDescriptor {
public:
    CrookRoomInterface();
    Room* CreateRoom() override;
    const char* GetShortName() const override { return "crook"; }
    bool CopyName(char* buffer, size_t size);
    int GetMinPlayers() override { return 2; }
    int GetMaxPlayers() override { return 4; }
    // Two to four seats: the signed-in player and one to three computers.
    bool GetPlayerCountLimits(PlayerCountLimits* limits, int variation) override;
    // The block holds no options.
    bool InitGameData(void* block) override { return block != nullptr; }
    bool UpdateGameData(const void* block) override;
    // Quick Play or Tournament.
    bool ChooseVariation() override;
    bool FillStatistics(StatisticsDialog* dialog, Player* player) override;
    bool ShowZeroStatistics(StatisticsDialog* dialog) override;
    bool SelectStatisticsPage(int id) override;
    bool OnStatisticsCommand23(int) override { return false; }
    bool OnStatisticsCommand24(int) override { return false; }
    MenuItemDefinition* GetGameMenuEntries() override { return m_entries; }
    MenuDefinition* GetMenuDefinitions() override { return m_menus; }
    MenuItemDefinition* GetMenuItemDefinitions() override { return m_items; }
    // The room's own menu on the menu bar.
    const int* GetMenuButtonDefinition(int menuId) override { return RoomMenuButton(menuId, CROOK_ROOM_ID); }
    bool HandleMenuCommand(int command, int menu) override;
    // The variation (1 or 2) goes into the signed-in player's block, then the room opens.
    bool StartVariation(int game, int variation) override;
    // The trigger's base value.
    int GetRewardValue(int trigger) override;
    bool GetRewardTier(int* tier) override {
        if (tier) *tier = 1;
        return true;
    }
    int GetGameOrdinal() const { return 18; }

private:
    MenuItemDefinition m_entries[2];
    MenuDefinition m_menus[2];
    MenuItemDefinition m_items[3];
};

// The choice of Quick Play or Tournament when the game is picked.
class CrookGameVariationDialog : public kivDialogBox {
public:
    CrookGameVariationDialog();
    ~CrookGameVariationDialog() override;
    void Init() override;
    // 0 Quick Play, 1 Tournament: the game starts; 2 only closes.
    void OnButtonClicked(int32_t id) override;
};

// The open variation dialog; null when none.
CrookGameVariationDialog* GetCrookVariationDialog();

RoomInterface* CreateCrookRoomInterface();
