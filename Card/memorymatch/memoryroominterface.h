// The Memory Match entry of the card shell's game table: names and numbers, the room, the
// profile block, the statistics page, the one-player and two-player menu commands, the choice
// of variation and the reward triggers.
#pragma once

#include "Card/cardgamedescriptor.h"
#include "Card/memorymatch/memorygamedata.h"
#include "kivlib/kivdialogbox.h"

class MemoryMatchRoomInterface : public CardGameDescriptor {
public:
    MemoryMatchRoomInterface();
    Room* CreateRoom() override;
    const char* GetShortName() const override { return "mem"; }
    bool CopyName(char* buffer, size_t size);
    const char* const* GetSourceResourceFolders() const;
    int GetMinPlayers() override { return 1; }
    int GetMaxPlayers() override { return 2; }
    // Variation 1 one human, else two; -1 takes the player's last choice.
    bool GetPlayerCountLimits(PlayerCountLimits* limits, int variation) override;
    bool UpdateGameData(const void* block) override;
    // The one-or-two-player dialog.
    bool ChooseVariation() override;
    bool FillStatistics(StatisticsDialog* dialog, Player* player) override;
    bool ShowZeroStatistics(StatisticsDialog* dialog) override;
    bool SelectStatisticsPage(int id) override;
    bool OnStatisticsCommand23(int) override { return false; }
    bool OnStatisticsCommand24(int) override { return false; }
    MenuDefinition* GetMenuDefinitions() override { return m_menus; }
    MenuItemDefinition* GetMenuItemDefinitions() override { return m_items; }
    const int* GetMenuButtonDefinition(int) override { return nullptr; }
    bool HandleMenuCommand(int command, int menu) override;
    // The player's count for the game becomes the variation's, then its room.
    bool StartVariation(int game, int variation) override;
    int GetRewardValue(int trigger) override;
    const char* GetRewardsSubtitle();
    int GetGameOrdinal() const { return 8; }

private:
    MenuDefinition m_menus[2];
    MenuItemDefinition m_items[3];
};

// The choice of one or two players when the game is picked.
class MemoryMatchGameVariationDialog : public kivDialogBox {
public:
    MemoryMatchGameVariationDialog();
    ~MemoryMatchGameVariationDialog() override;
    void Init() override;
    // 0 one player, 1 two players: the game starts; 2 only closes.
    void OnButtonClicked(int32_t id) override;
};

// The open variation dialog; null when none.
MemoryMatchGameVariationDialog* GetMemoryVariationDialog();

RoomInterface* CreateMemoryMatchRoomInterface();
