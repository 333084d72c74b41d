// The solitaire collection's block of the player profile (game 13): one option byte per type,
// the statistics words, the arcade bests, the current type and the favourites.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Card/cardblock.h"

class CardGameHost;

constexpr int SOLITAIRE_GAME_NUMBER = 13;
constexpr int SOLITAIRE_ROOM_ID = 3101000;
constexpr int SOLITAIRE_GAME_DATA_SIZE = 328;
constexpr int kSolitaireTypes = 50;
constexpr int kFirstArcadeType = 45;
constexpr int kArcadeTypes = 5;
constexpr int kKlondikeType = 21;

// Offsets of the block's fields.
constexpr size_t kSolOptionsOffset = 0;
constexpr size_t kSolStatisticsOffset = 52;
constexpr size_t kSolArcadeBestOffset = 252;
constexpr size_t kSolCurrentTypeOffset = 272;
constexpr size_t kSolFavoritesOffset = 276;

// Option bits every type has beside its own bits 0..4.
constexpr int kSolOptionShowPlayable = 5;
constexpr int kSolOptionRolloverHelp = 6;

struct SolitaireSettings : CardProfileBlock<SolitaireSettings, SOLITAIRE_GAME_DATA_SIZE> {
    uint8_t m_anOptions[kSolitaireTypes] = {};
    // Games played in the upper half, games won (or the average score) in the lower half.
    int32_t m_anStatistics[kSolitaireTypes] = {};
    int32_t m_anArcadeBest[kArcadeTypes] = {};
    int32_t m_nCurrentType = 0;
    uint8_t m_abFavorites[kSolitaireTypes] = {};

    // Klondike drawing three, Klondike the only favourite.
    void InitOptions();
    void InitStatistics();

    template <class IO, class D>
    static void Transfer(IO& io, D& d) {
        io.Bytes(d.m_anOptions, sizeof(d.m_anOptions));
        io.Pad(2);
        for (auto& word : d.m_anStatistics) io.Field(word);
        for (auto& best : d.m_anArcadeBest) io.Field(best);
        io.Field(d.m_nCurrentType);
        io.Bytes(d.m_abFavorites, sizeof(d.m_abFavorites));
        io.Pad(2);
    }
};

// Accessors on a block in place (null or a bad type: assertion, nothing read or stored).
bool GetOptionBit(const uint8_t* block, int type, int bit);
void SetOptionBit(uint8_t* block, int type, int bit, bool value);
int32_t GetStatisticsWord(const uint8_t* block, int type);
int UnpackGamesPlayed(int32_t word);
int UnpackGamesWon(int32_t word);
// Each half holds 0..65535; a value outside is clamped so one half never spills into the other.
void SetBlockGamesPlayed(uint8_t* block, int type, int n);
void SetBlockGamesWon(uint8_t* block, int type, int n);
int GetBlockGamesPlayed(const uint8_t* block, int type);
int GetBlockGamesWon(const uint8_t* block, int type);

// The signed-in player's block, through the room. Out-of-range types assert and take the
// substitutes the accessors name; a missing block reads as the defaults' zeros.
class SolitaireProfile {
public:
    explicit SolitaireProfile(CardGameHost& host) : m_host(host) {}

    // 0..49; a stored value outside asserts and gives 0.
    int GetSolitaireType() const;
    // Outside 0..49: assertion, 0 stored. Saves.
    void SetSolitaireType(int type);
    bool GetSolitaireOption(int type, int bit) const;
    // Does not save.
    void SetSolitaireOption(int type, int bit, bool value);
    int GetSolitaireGamesPlayed(int type) const;
    int GetSolitaireGamesWon(int type) const;
    // Neither saves.
    void SetSolitaireGamesPlayed(int type, int n);
    void SetSolitaireGamesWon(int type, int n);
    // Arcade types 45..49 only: any other asserts (0 read, nothing stored). Set saves.
    int GetArcadeBest(int type) const;
    void SetArcadeBest(int type, int score);
    bool IsSolitaireFavorite(int type) const;
    // Outside 0..49: assertion, type 0's flag stored. Saves.
    void SetSolitaireFavorite(int type, bool flag);
    // Klondike's draw choice: bit 1 ? 1 : bit 2 ? 2 : bit 3 ? 3 : 0.
    int GetKlondikeChoice() const;
    void Save() { SaveIfBlock(); }

private:
    void SaveIfBlock();
    uint8_t* Block() const;
    CardGameHost& m_host;
};

bool IsSolitaireType(int type);
