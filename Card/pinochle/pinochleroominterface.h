// The Pinochle entry of the card shell's game table: the room, the profile block, the
// statistics page, the Games-menu entry with its two- and four-player commands, the variation
// dialog asked when the game is chosen, and the 13 reward triggers.
#pragma once

#include "Card/cardgamedescriptor.h"
#include "Card/pinochle/pinochlegamedata.h"
#include "kivlib/kivdialogbox.h"

// The Games menu's commands.
constexpr int PINOCHLE_CMD_TWO_PLAYERS = 3112001;
constexpr int PINOCHLE_CMD_FOUR_PLAYERS = 3112002;
// The room's own menu: the review of the last trick and the end of a replay.
constexpr int PINOCHLE_ROOM_MENU = 3112003;
constexpr int PINOCHLE_CMD_REVIEW_LAST_TRICK = 100055;

// A trigger's value: its base, changed by the game type, by the percent of the skill level.
int PricePinochleReward(int trigger, int gameType, int skillLevel);
// The game type a start with `players` leaves stored: two players play two-hand, four any
// other type (two-hand becomes the partnership auction).
int PinochleTypeForPlayers(int storedType, int players);

class PinochleRoomInterface : public CardGameDescriptor {
public:
    PinochleRoomInterface();
    Room* CreateRoom() override;
    const char* GetShortName() const override { return "pnchl"; }
    // Two seats for variation 2 (two-hand), else four; -1 asks the signed-in player's count.
    bool GetPlayerCountLimits(PlayerCountLimits* limits, int variation) override;
    bool UpdateGameData(const void* block) override;
    bool ChooseVariation() override;
    bool FillStatistics(StatisticsDialog* dialog, Player* player) override;
    bool SelectStatisticsPage(int id) override;
    bool OnStatisticsCommand23(int) override { return false; }
    bool OnStatisticsCommand24(int) override { return false; }
    MenuItemDefinition* GetGameMenuEntries() override { return m_entries; }
    MenuDefinition* GetMenuDefinitions() override { return m_menus; }
    MenuItemDefinition* GetMenuItemDefinitions() override { return m_items; }
    const int* GetMenuButtonDefinition(int menuId) override;
    bool HandleMenuCommand(int command, int menu) override;
    // The player count of game 9 and the game type follow the variation, then the room opens.
    bool StartVariation(int game, int variation) override;
    int GetRewardValue(int trigger) override;
    int GetGameOrdinal() const { return 10; }

private:
    MenuItemDefinition m_entries[2];
    MenuDefinition m_menus[3];
    MenuItemDefinition m_items[3];
};

// Two players or four, asked when the game is picked.
class PinochleGameVariationDialog : public kivDialogBox {
public:
    PinochleGameVariationDialog();
    ~PinochleGameVariationDialog() override;
    void Init() override;
    // 0 four players, 1 two players: the game starts; 2 only closes.
    void OnButtonClicked(int32_t id) override;
};

// The open variation dialog; null when none.
PinochleGameVariationDialog* GetPinochleVariationDialog();
