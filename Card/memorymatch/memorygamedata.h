// The Memory Match options and statistics kept in the profile's data block of game 14.
#pragma once

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>

#include "Card/cardblock.h"

// The game number and its room's resource number; the Games-menu commands of the one-player and
// two-player variations follow it.
constexpr int MEMORY_ROOM_ID = 3113000;
constexpr int MEMORY_GAME_NUMBER = 14;
constexpr int MEMORY_GAME_DATA_SIZE = 40;
constexpr int MEMORY_CMD_ONE_PLAYER = 3113001;
constexpr int MEMORY_CMD_TWO_PLAYERS = 3113002;

// The block's fields in memory; Read and Write move them to and from the 40-byte layout.
struct MemoryGameData : CardProfileBlock<MemoryGameData, MEMORY_GAME_DATA_SIZE> {
    uint8_t m_bPeek = 1;
    int32_t m_nGridSize = 0;        // 0 4 x 4, 1 6 x 4, 2 6 x 6
    int32_t m_nDeckColor = 0;       // 0 blue, 1 green, 2 yellow, 3 purple
    int32_t m_nDeckDifficulty = 1;  // 0 easy, 1 medium, 2 hard, 3 brain strain
    int32_t m_nPairsToWin = 0;      // 0 20 pairs, 1 40, 2 60
    int32_t m_nSoloGames = 0;
    int32_t m_nSoloHighScore = 0;
    int32_t m_nSoloScoreTotal = 0;
    int32_t m_nTwoPlayerWins = 0;
    int32_t m_nTwoPlayerGames = 0;

    void InitOptions() {
        const MemoryGameData defaults;
        m_bPeek = defaults.m_bPeek;
        m_nGridSize = defaults.m_nGridSize;
        m_nDeckColor = defaults.m_nDeckColor;
        m_nDeckDifficulty = defaults.m_nDeckDifficulty;
        m_nPairsToWin = defaults.m_nPairsToWin;
    }
    void InitStatistics() {
        m_nSoloGames = m_nSoloHighScore = m_nSoloScoreTotal = m_nTwoPlayerWins = m_nTwoPlayerGames = 0;
    }
    // The options index fixed tables: a value out of range takes its default. The high score may
    // be negative; the counters may not.
    void Validate() {
        const MemoryGameData defaults;
        KeepInRange(m_bPeek, 0, 1, defaults.m_bPeek);
        KeepInRange(m_nGridSize, 0, 2, defaults.m_nGridSize);
        KeepInRange(m_nDeckColor, 0, 3, defaults.m_nDeckColor);
        KeepInRange(m_nDeckDifficulty, 0, 3, defaults.m_nDeckDifficulty);
        KeepInRange(m_nPairsToWin, 0, 2, defaults.m_nPairsToWin);
        for (int32_t* counter : {&m_nSoloGames, &m_nTwoPlayerWins, &m_nTwoPlayerGames})
            KeepInRange(*counter, 0, kStoredCountLimit, 0);
    }

    // A finished solo game: counted, its score added to the total (which stops at the int32
    // limits) and kept when it beats the best.
    void RecordSoloScore(int32_t score) {
        if (m_nSoloGames < kStoredCountLimit) ++m_nSoloGames;
        const int64_t total = int64_t{m_nSoloScoreTotal} + score;
        m_nSoloScoreTotal = static_cast<int32_t>(std::clamp<int64_t>(total, INT32_MIN, INT32_MAX));
        if (score > m_nSoloHighScore) m_nSoloHighScore = score;
    }

    template <class IO, class D>
    static void Transfer(IO& io, D& d) {
        io.Field(d.m_bPeek);
        io.Pad(3);
        io.Field(d.m_nGridSize);
        io.Field(d.m_nDeckColor);
        io.Field(d.m_nDeckDifficulty);
        io.Field(d.m_nPairsToWin);
        io.Field(d.m_nSoloGames);
        io.Field(d.m_nSoloHighScore);
        io.Field(d.m_nSoloScoreTotal);
        io.Field(d.m_nTwoPlayerWins);
        io.Field(d.m_nTwoPlayerGames);
    }
};
