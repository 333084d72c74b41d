// What every game's descriptor answers alike from the game's row of the game table: its name,
// room and block size, no archives of its own, its profile block's defaults, its statistics
// page, its one entry of the Games menus and its reward triggers.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>

#include "Card/cardgamemodule.h"
#include "shell/roominterface.h"
#include "shell/roommenus.h"

class Player;
class StatisticsDialog;

// How a game works out its won share: as a float or a double, the won count times 100 first or
// divided by the played count first. Each game keeps its own: they round a share on a
// half-hundredth differently.
enum class CardWonShare { FloatTimesFirst, FloatDivideFirst, DoubleTimesFirst, DoubleDivideFirst };
// "won (share%)" once a game was played, else "won".
std::string FormatWonText(int won, int played, CardWonShare share);
// Statistics rows 0 and 1: "SID_GENERIC_GAMESPLAYED_COLON" with the games played and
// "SID_GENERIC_GAMESWON_COLON" with FormatWonText.
void AddGamesWonRows(StatisticsDialog* dialog, int won, int played, CardWonShare share);

// One reward trigger of a game: its texts, its base value (also its rarity), its flag and its
// percent modifiers, skill 1 to 3 first, then whatever the game's options add.
struct CardRewardRow {
    int id = 0;
    const char* nameKey = "";
    const char* descKey = "";
    int base = 0;
    int flag = 0;
    std::array<int, 10> percent = {};
};

// The trigger's row of a game's table; null when the table has none.
const CardRewardRow* FindRewardRow(std::span<const CardRewardRow> rows, int trigger);

// A menu of a game's own: its id and its items (-2 a separator), -1 after the last.
MenuDefinition MakeMenuDefinition(int id, std::initializer_list<int32_t> items);

class CardGameDescriptor : public RoomInterface {
public:
    explicit CardGameDescriptor(const CardGameModule& game, std::span<const CardRewardRow> rewards = {});

    const char* GetName() override;
    int GetGameRoomId() override { return m_game.nRoomId; }
    int GetGameDataSize() override { return m_game.nDataSize; }
    const char* const* GetResourceArchives() override;
    bool InitGameData(void* block) override;
    bool InitStatistics(void* block) override;
    bool ChooseVariation() override { return false; }
    // A table of four: the human and three computer players; a count not chosen yet becomes 4.
    int GetMinPlayers() override { return 4; }
    int GetMaxPlayers() override { return 4; }
    bool GetPlayerCountLimits(PlayerCountLimits* limits, int variation) override {
        return FillFourSeatLimits(limits, true);
    }
    // The two statistics a game counts at least, games played and games won, both 0.
    bool ShowZeroStatistics(StatisticsDialog* dialog) override;
    bool SelectStatisticsPage(int id) override;
    // The game's one entry of the Games menus, which starts the game; no menus of its own.
    MenuItemDefinition* GetGameMenuEntries() override { return m_gameMenuEntries; }
    MenuDefinition* GetMenuDefinitions() override { return m_noMenus; }
    MenuItemDefinition* GetMenuItemDefinitions() override { return m_noMenuItems; }
    // The game's command of the Games menus, and its tutorial's of the Tutorials menu.
    bool HandleMenuCommand(int command, int menu) override;
    // The tutorial's entry of the Tutorials menu; null for a game without one.
    MenuItemDefinition* GetTutorialMenuEntries() override;
    int GetRewardTriggerCount() override { return static_cast<int>(m_rewards.size()); }
    bool GetRewardTrigger(int trigger, RewardTrigger* out) override;

protected:
    // A table of four: the human and three computer players; with `defaultCount`, a count not
    // chosen yet becomes 4.
    static bool FillFourSeatLimits(PlayerCountLimits* limits, bool defaultCount);
    // The game's tutorial: its Tutorials-menu command and the entry's text.
    void SetTutorialEntry(int command, const char* key);
    // The menu-bar button of the room's own menu `roomMenu`: {menu, view, gap}, the view and gap
    // the shell's once there is a shell; null for any other menu.
    const int* RoomMenuButton(int menuId, int roomMenu);
    // The trigger's row; null when it is not the game's.
    const CardRewardRow* FindReward(int trigger) const;
    // The game's block in that player's profile, read into its fields.
    template <class Data>
    bool ReadBlock(Player* player, Data& data) const {
        const uint8_t* block = BlockOf(player);
        return block && data.Read(block, static_cast<size_t>(m_game.nDataSize));
    }
    // The same for the signed-in player.
    template <class Data>
    bool ReadSignedInBlock(Data& data) const {
        return ReadBlock(SignedInPlayer(), data);
    }
    // The signed-in player has played the game at least once.
    template <class Data>
    bool PlayedBySignedInPlayer() const {
        Data data;
        return ReadSignedInBlock(data) && data.m_nGamesPlayed > 0;
    }
    // A settings page's block changes the signed-in player's options through copy(from, to);
    // the statistics stay the player's.
    template <class Data, class Copy>
    bool UpdateOptions(const void* block, Copy copy) {
        uint8_t* target = BlockOf(SignedInPlayer());
        if (!block || !target) return false;
        const auto size = static_cast<size_t>(m_game.nDataSize);
        Data from;
        Data to;
        if (!from.Read(static_cast<const uint8_t*>(block), size) || !to.Read(target, size)) return false;
        copy(from, to);
        return to.Write(target, size);
    }

    const CardGameModule& m_game;

private:
    static Player* SignedInPlayer();
    uint8_t* BlockOf(Player* player) const;

    std::span<const CardRewardRow> m_rewards;
    MenuItemDefinition m_gameMenuEntries[2];
    MenuItemDefinition m_noMenuItems[1] = {{-1, "SID_GENERIC_EMPTY", -1, 0}};
    MenuDefinition m_noMenus[1] = {};
    MenuItemDefinition m_tutorialEntries[2] = {{-1, "SID_GENERIC_EMPTY", -1, 0},
                                               {-1, "SID_GENERIC_EMPTY", -1, 0}};
    int m_menuButton[3] = {};
};
