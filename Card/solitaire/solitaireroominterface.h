// The solitaire collection's entry of the card shell's game table: names and numbers, the seats
// (one, four for Bowling), the profile block, the menus with the run-time favourites menu, the
// road to the chooser, the statistics page and one reward trigger per type.
#pragma once

#include <string>

#include "Card/cardgamedescriptor.h"
#include "Card/cardgamehost.h"

class StatisticsDialog;

constexpr int SOLITAIRE_CHOOSER_ROOM = 30;

// Menus and commands of the solitaire collection.
enum : int {
    SOL_MENU_ROOM = 3101001,
    SOL_MENU_SINGLE_AF = 3101002,
    SOL_MENU_SINGLE_GZ = 3101003,
    SOL_MENU_TWO_DECK = 3101004,
    SOL_MENU_ARCADE = 3101005,
    SOL_CMD_ALL_VARIATIONS = 3101006,
    SOL_MENU_FAVORITES = 3101007,
    SOL_CMD_FIRST_TYPE = 3101008,
    SOL_MENU_STATISTICS_GROUPS = 3101058,
    SOL_CMD_GROUP_SINGLE = 3101059,
    SOL_CMD_GROUP_DOUBLE = 3101060,
    SOL_CMD_GROUP_ARCADE = 3101061,
};

// The signed-in player's solitaire block, outside any room.
class SolitaireShellHost : public virtual CardGameHost {
public:
    uint8_t* GetGameData() override;
    void SaveCurrentPlayer() override;
};

class SolitaireRoomInterface : public CardGameDescriptor {
public:
    explicit SolitaireRoomInterface(const CardGameModule& row);

    Room* CreateRoom() override;
    const char* GetShortName() const override { return "sol"; }
    const char* const* GetSourceResourceFolders() const;
    int GetMinPlayers() override { return 1; }
    int GetMaxPlayers() override { return 4; }
    // One human; Bowling seats up to four. Variation -1 is the current type.
    bool GetPlayerCountLimits(PlayerCountLimits* limits, int variation) override;
    // The saved game's options and type; statistics and favourites stay the player's.
    bool UpdateGameData(const void* block) override;
    // Picking the collection opens the chooser.
    bool ChooseVariation() override;

    bool FillStatistics(StatisticsDialog* dialog, Player* player) override;
    bool ShowZeroStatistics(StatisticsDialog* dialog) override;
    bool SelectStatisticsPage(int id) override;

    // Refills the favourites menu first.
    MenuItemDefinition* GetGameMenuEntries() override;
    const int* GetMenuButtonDefinition(int menuId) override;
    MenuDefinition* GetMenuDefinitions() override;
    MenuItemDefinition* GetMenuItemDefinitions() override;
    bool HandleMenuCommand(int command, int menu) override;
    // Stores the chosen type and the seats it takes, then opens the room.
    bool StartVariation(int game, int variation) override;

    bool HasHighScoresAttractMode() override { return true; }
    const char* GetHighScoresTitle() override;
    int GetDefaultHighScore(int category, int place) override { return -1; }
    const char* GetHighScoreFileKey() override { return "solarc"; }
    bool ShowsHighScoresTagInGame() override { return false; }
    int GetHighScoresTagWidth() override { return 144; }

    int GetRewardValue(int trigger) override;
    const char* GetRewardDescription(int trigger) override;
    bool GetRewardTier(int* tier) override;
    // "Solitaire (Klondike)" for a type's trigger; null for another id.
    const char* GetRewardsTitleFor(int trigger);
    // Nothing is earned in a deal where undo was used.
    bool CanEarnRewards() override;
    int GetGameOrdinal() const { return 14; }

    // The signed-in player's statistics word of a type, in halves.
    int GetGamesPlayed(int type);
    int GetGamesWon(int type);

private:
    std::string m_rewardDescription;
    std::string m_rewardTitle;
};

// The favourites menu's items for the favourite flags (by type), in chooser order: one command
// per favourite, a separator (-2) between the card games and the arcade games, at most `places`
// of them, then -1 (items holds places + 1).
void BuildFavoritesMenu(const uint8_t* favorites, int32_t* items, int places);

// The chooser position of a type and back: positions 1..45 the card games in alphabetical
// order, 46..50 the arcade games; -1 for position 0 (the main-menu button) and outside.
int GetChooserType(int position);
int GetChooserPosition(int type);
