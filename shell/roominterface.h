// The contract between the shell and a game module: one descriptor object per game creates the
// game's room, names the game and gives its player counts and profile block. The shell asks
// the descriptors by game number; the operations the shell does not call yet join as their
// callers land.
#pragma once

#include <cstdint>

#include "kivlib/kivlib.h"

class Room;

// One reward trigger of a game (a row of the game's static table).
struct RewardTrigger {
    int32_t m_nId;
    char m_szNameKey[75];
    char m_szDescKey[301];
    // The trigger's base value; the shell also takes it as the trigger's rarity.
    int32_t m_nBaseValue;
    int32_t m_nFlag;
    int32_t m_aPercent[25];
};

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

class RoomInterface : public kivObject {
public:
    // Makes the game's room when its room number is entered.
    virtual Room* CreateRoom() = 0;
    // The game's display name.
    virtual const char* GetName() = 0;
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
    // True when the game opens its own variation choice instead of starting at once.
    virtual bool ChooseVariation() = 0;
    // A variation was chosen for the game.
    virtual bool StartVariation(int game, int variation) { return true; }
    virtual void SetPaused(bool paused) {}
    // Width and height of the game's window.
    virtual int* GetScreenSize(int size[2]) {
        size[0] = 800;
        size[1] = 600;
        return size;
    }
    // High scores (no game of this product keeps them).
    virtual bool HasHighScores() { return false; }
    virtual bool ShowsHighScoresTag() { return false; }
    virtual bool HasHighScoresAttractMode() { return false; }
    virtual const char* GetHighScoresTitle() { return GetName(); }
    // Optional texts of the high-score view: a second title and a footer.
    virtual const char* GetHighScoresText47() { return nullptr; }
    virtual const char* GetHighScoresText48() { return nullptr; }
    virtual const char* GetHighScoresText49() { return nullptr; }
    virtual int GetDefaultHighScore(int category, int place) { return 0; }
    virtual int GetHighScoreCategoryCount() { return -1; }
    virtual const char* GetHighScoreFileKey() { return nullptr; }
    virtual int GetHighScoreCategory(int argument) { return -1; }
    // The result of a player slot in the game just finished; negative for none.
    virtual int GetHighScore(int slot) { return -1; }
    virtual bool IsBetterScore(int a, int b) { return a >= b; }
    // "1,234" above 999; a million or more keeps one separator ("1234,567").
    virtual bool FormatScore(int score, char* buffer);
    virtual bool ShowsHighScoresTagInGame() { return true; }
    virtual int GetHighScoresTagX() { return 582; }
    virtual int GetHighScoresTagY() { return 500; }
    // The tag row's font.
    virtual int GetHighScoresTagWidth() { return 143; }
    virtual int GetHighScoresTagPicture() { return 0; }
    // True when the attract mode shows the table once only.
    virtual bool IsHighScoresAttractOnce() { return false; }

    // Reward triggers.
    virtual int GetRewardValue(int trigger) { return 0; }
    virtual const char* GetRewardName(int trigger);
    virtual const char* GetRewardDescription(int trigger);
    virtual int GetRewardTriggerCount() { return 0; }
    // A fixed tier when true; else the shell derives one from the triggers' values.
    virtual bool GetRewardTier(int* tier) { return false; }
    virtual bool GetRewardTrigger(int trigger, RewardTrigger* out) { return false; }
    virtual const char* GetRewardsTitle() { return GetName(); }
    virtual bool CanEarnRewards();
};
