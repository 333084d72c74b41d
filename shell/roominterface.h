// The contract between the shell and a game module: one descriptor object per game creates the
// game's room, names the game and gives its player counts, profile block, menus, statistics,
// high scores and rewards. The shell asks the descriptors by game number. Operations a game
// must give have no useful default here: a null, false or zero answer that does nothing.
#pragma once

#include <cstdint>

#include "kivlib/kivlib.h"

class Player;
class Room;
class StatisticsDialog;
struct MenuDefinition;
struct MenuItemDefinition;

// The seats of a game: chosen, fewest and most seats, humans and computers.
struct PlayerCountLimits {
    int32_t m_nPlayers = 0;
    int32_t m_nMinPlayers = 0;
    int32_t m_nMaxPlayers = 0;
    int32_t m_nMinHumans = 0;
    int32_t m_nMaxHumans = 0;
    int32_t m_nMinComputers = 0;
    int32_t m_nMaxComputers = 0;
};

// One reward trigger of a game (a row of the game's static table). Ids below 10000 are the game's checklist
// triggers, from 10000 the shell's catalogue items.
struct RewardTrigger {
    int32_t m_nId = 0;
    char m_szNameKey[75] = {};
    char m_szDescKey[301] = {};
    // The trigger's base value; the shell also takes it as the trigger's rarity.
    int32_t m_nBaseValue = 0;
    int32_t m_nFlag = 0;
    int32_t m_aPercent[25] = {};
};

class RoomInterface : public kivObject {
public:
    // Makes the game's room when its room number is entered.
    virtual Room* CreateRoom() = 0;
    // The game's display name.
    virtual const char* GetName() = 0;
    // The game's short tag; saved games are named by it. Null for a game that saves nothing.
    virtual const char* GetShortName() const { return nullptr; }
    // The game's seven-digit resource number; -1 for none.
    virtual int GetGameRoomId() { return -1; }
    // Further archives or folders for the search path, ended by an empty text.
    virtual const char* const* GetResourceArchives() = 0;
    virtual int GetMinPlayers() = 0;
    virtual int GetMaxPlayers() = 0;
    // False for a null record.
    virtual bool GetPlayerCountLimits(PlayerCountLimits* limits, int variation) = 0;
    // Bytes of the game's block in a player profile.
    virtual int GetGameDataSize() = 0;
    // Profile block: the option defaults, the options copied into the signed-in player's block,
    // the statistics zeroed. False for a null block.
    virtual bool InitGameData(void* block) { return false; }
    virtual bool UpdateGameData(const void* block) { return false; }
    virtual bool InitStatistics(void* block) { return false; }
    // True when the game opens its own variation choice instead of starting at once.
    virtual bool ChooseVariation() = 0;

    // Statistics dialog.
    virtual bool HasStatistics() { return true; }
    virtual MenuItemDefinition* GetStatisticsMenuEntries() { return GetGameMenuEntries(); }
    virtual bool IsListedInStatistics() { return HasStatistics() && GetStatisticsMenuEntries() != nullptr; }
    virtual bool FillStatistics(StatisticsDialog* dialog, Player* player) { return false; }
    virtual bool ShowZeroStatistics(StatisticsDialog* dialog) { return false; }
    // True when id is the game's and the dialog now shows this game.
    virtual bool SelectStatisticsPage(int id) { return false; }
    virtual bool OnStatisticsCommand23(int id) { return false; }
    virtual bool OnStatisticsCommand24(int id) { return false; }

    // Menus. Up to 10 slide-show pictures ended by 0; null for none.
    virtual const int* GetTutorialPictures() { return nullptr; }
    // {GameRoomId, name key, -1, 0}, ended by id -1.
    virtual MenuItemDefinition* GetGameMenuEntries() { return nullptr; }
    virtual MenuItemDefinition* GetTutorialMenuEntries() { return nullptr; }
    // The game's own menu-bar button {id, view, gap} for GameRoomId + 2; null for other ids.
    virtual const int* GetMenuButtonDefinition(int menuId) { return nullptr; }
    virtual MenuDefinition* GetMenuDefinitions() { return nullptr; }
    virtual MenuItemDefinition* GetMenuItemDefinitions() { return nullptr; }
    // Every registered game is offered every command: false for commands not its own.
    virtual bool HandleMenuCommand(int command, int menu) { return false; }
    // A variation was chosen for the game.
    virtual bool StartVariation(int game, int variation) { return true; }
    virtual bool HasTutorial() { return false; }
    virtual void SetPaused(bool paused) {}
    // Width and height of the game's window.
    virtual int* GetScreenSize(int size[2]) {
        size[0] = 800;
        size[1] = 600;
        return size;
    }
    virtual bool UsesCardTutorialPanel() { return true; }
    // -1 lets the settings help show its default text.
    virtual int GetSettingsHelpValue() { return -1; }

    // High scores.
    virtual bool HasHighScores() { return false; }
    virtual bool ShowsHighScoresTag() { return false; }
    virtual bool HasHighScoresAttractMode() { return false; }
    virtual const char* GetHighScoresTitle() { return GetName(); }
    virtual int GetDefaultHighScore(int category, int place) { return 0; }
    virtual int GetHighScoreCategoryCount() { return -1; }
    virtual const char* GetHighScoreFileKey() { return nullptr; }
    // An equal score ranks as better.
    virtual bool IsBetterScore(int a, int b) { return a >= b; }
    // "1,000" from 1000; one separator only, so 1234567 gives "1234,567". The buffer holds 32.
    virtual bool FormatScore(int score, char* buffer);
    virtual bool ShowsHighScoresTagInGame() { return true; }
    virtual int GetHighScoresTagY() { return 500; }
    virtual int GetHighScoresTagX() { return 582; }
    virtual int GetHighScoresTagWidth() { return 143; }
    virtual int GetHighScoresTagPicture() { return 0; }

    // Optional texts of the high-score view: a second title and a footer.
    virtual const char* GetHighScoresText47() { return nullptr; }
    virtual const char* GetHighScoresText48() { return nullptr; }
    virtual const char* GetHighScoresText49() { return nullptr; }
    virtual int GetHighScoreCategory(int argument) { return -1; }
    // The result of a player slot in the game just finished; negative for none.
    virtual int GetHighScore(int slot) { return -1; }
    // True when the attract mode shows the table once only.
    virtual bool IsHighScoresAttractOnce() { return false; }

    // Rewards.
    virtual int GetRewardValue(int trigger) { return 0; }
    // The texts of a trigger's keys; null for an id not in the table.
    virtual const char* GetRewardName(int trigger);
    virtual const char* GetRewardDescription(int trigger);
    virtual int GetRewardTriggerCount() { return 0; }
    virtual bool GetRewardTier(int* tier) { return false; }
    virtual bool GetRewardTrigger(int trigger, RewardTrigger* out) { return false; }
    // A constant number of the game; nothing in the program asks for it.
    virtual int GetExternalGameNumber(int, int) { return 0; }
    // Record i, {id, x, y}, of the game's screen spots; null outside its table.
    virtual const int* GetScreenSpot(int i) { return nullptr; }
    virtual const char* GetRewardsTitle() { return GetName(); }
    virtual bool GetRewardsTabLabel(char* out) { return false; }
    // A restored game earns nothing until a new game starts.
    virtual bool CanEarnRewards();
    virtual const char* GetRewardsSubtitle() { return nullptr; }
    virtual bool HasBeenPlayed() { return false; }

    // The current type seats one player: there are no seats to choose.
    bool HasOneSeat();
};
