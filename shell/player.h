// One player slot of the shell: an open seat, a computer character or a human profile, and the
// profile file ("user%d.log", or "guest.bin") that keeps a human's settings and per-game blocks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "kivlib/kivlib.h"

class Character;
class Rewards;
class kivPlane;

enum PlayerType {
    PLAYER_EMPTY = 0,
    PLAYER_COMPUTER = 1,
    PLAYER_HUMAN = 2,
    PLAYER_HUMAN_CUSTOM_FACE = 3,
};

constexpr int MAX_POSSIBLE_GAMES = 256;
constexpr int MAX_POSSIBLE_CHARACTERS = 256;

// The settings record of a player, 924 bytes; the same layout in memory and in the file.
struct GameSettings {
    int32_t m_nType;
    char m_szName[52];
    char m_szFaceFile[28];
    int32_t m_nStockFace;
    uint8_t m_bAnimations;
    uint8_t m_bSounds;
    uint8_t m_bSpeech;
    int8_t m_nPace;  // 10 minus the speed slider
    int8_t m_nAttitude;
    int8_t m_anGamePlayers[MAX_POSSIBLE_GAMES];
    uint8_t m_abPreferredOpponent[MAX_POSSIBLE_CHARACTERS];
    uint8_t m_abPad605[3];
    int32_t m_nRewardsPage;
    int32_t m_nCatalogPage;
    int32_t m_nChecklistPage;
    int32_t m_nLedgerSortKey;
    int32_t m_nLedgerSortDirection;
    uint8_t m_bRewardWarnings;
    uint8_t m_bMusic;
    uint8_t m_abPad630[2];
    int32_t m_nMusicVolume;
    int32_t m_nMusic;  // -1 picks a random track
    uint8_t m_abShowGettingStarted[MAX_POSSIBLE_GAMES];
    uint8_t m_bRewardTagOpen;
    uint8_t m_abPad897[3];
    int32_t m_nCardBack;
    int16_t m_nCardFront;
    uint8_t m_abPad906[2];
    int32_t m_nBackground;  // -1 uses the product default
    uint8_t m_bBackgroundNoise;
    uint8_t m_abPad913[3];
    uint8_t m_abReserved[8];  // written as zero, ignored when read
};
static_assert(sizeof(GameSettings) == 924, "GameSettings is 924 bytes");

// Control characters (line ends among them) have no place in a name: each becomes a blank.
void CleanPlayerName(char* name, size_t size);

class Player : public kivObject {
public:
    Player();
    ~Player() override;
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    virtual void InitGameStatistics(int game);
    virtual void ResetProductSpecificSettings() {}

    void Initialize(int seat, int type);
    void SetDefaultSettings();
    void ResetGameData(int game);
    void ClearData();
    void Assign(const Player& other);

    GameSettings* GetGameSettings() { return &m_settings; }
    const GameSettings* GetGameSettings() const { return &m_settings; }
    // The block of a game number (-1: the current room's game); null when the player has none.
    uint8_t* GetGameData(int game);
    uint8_t* GetProductSettings() { return m_bHasProductSettings ? m_productSettings.data() : nullptr; }
    bool HasGameData() const { return m_bHasGameData; }

    bool Load(const char* path);
    // A human's rewards object is made when missing and reads its files.
    void LoadRewards();
    // Writes the profile through a temporary file and a rename; false (old file whole) on failure.
    bool Save();

    bool IsEmpty() const { return m_settings.m_nType == PLAYER_EMPTY; }
    bool IsHuman() const {
        return m_settings.m_nType == PLAYER_HUMAN || m_settings.m_nType == PLAYER_HUMAN_CUSTOM_FACE;
    }
    int GetSeat() const { return m_nSeat; }
    int GetCharacterId() const { return m_nCharacterId; }

    const char* GetFileName() const;
    const char* GetFaceFile() const;
    int GetStockFace() const;
    int GetGamePlayerCount(int game) const;
    int GetGameFlag(int game) const;
    int GetMusicChoice() const;
    int GetCardBack() const;
    int GetCardFront() const;
    int GetBackground() const;

    // Seat: the computer character (-1 for none; the name stays then) and preferred opponents.
    void SetAICharacter(int character);
    void SetPreferredCharacter(int characterId, bool preferred);
    bool IsPreferredCharacter(int characterId) const;
    // The seat's figure on the plane (null: the main plane), at the seat's place in a game room;
    // aiCharacter -1 keeps a human a human.
    void CreateCharacter(int aiCharacter, kivPlane* plane, bool withPlaque, bool withRevengeButton,
                         bool withCommentButton);
    // Hides the figure with its speech stopped and deletes it.
    void DeleteCharacter();
    // The number line of the figure's name plaque (scores, bids); asserts without a plaque.
    void SetPlaqueText(const char* text);
    void SetPlaqueNumber(int value);
    // The seat's figure is speaking past the start of its line / in any speaking state.
    bool IsTalking() const;
    // A human whose face-maker face can talk.
    bool HasTalkingFace() const;
    bool IsAboutToTalk() const;
    // The card-face picture of the signed-in player's design in the current room; 0 without choices.
    int GetCardFrontPicture() const;

    // The profile bytes Save writes.
    std::vector<uint8_t> Serialize() const;

    int32_t m_nSeat = -1;
    int32_t m_nCharacterId = -1;
    char m_szFileName[16] = {};
    // The seat's on-screen figure, owned.
    Character* m_pCharacter = nullptr;
    // The profile's rewards economy while the shell enables rewards, owned; a borrowed pointer
    // must be set back to null before the player goes.
    Rewards* rewards = nullptr;
    GameSettings m_settings = {};

private:
    void SetFileName(const char* path);
    // Default record of that type, every game's block and a zeroed product block.
    void ResetToDefaults(int type);
    bool CheckGameIndex(int game) const;
    // The preferred-opponent position of a computer character; -1 when it is not selectable.
    static int FindPreferredSlot(int characterId);

    bool m_bHasProductSettings = false;
    std::vector<uint8_t> m_productSettings;
    bool m_bHasGameData = false;
    std::vector<std::vector<uint8_t>> m_ppGameData;
};
