// The War options and statistics kept in the profile's data block of game 16.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Card/cardblock.h"

// The game number and its room's resource number.
constexpr int WAR_ROOM_ID = 3109000;
constexpr int WAR_GAME_NUMBER = 16;
constexpr int WAR_GAME_DATA_SIZE = 24;

// The block's fields in memory; Read and Write move them to and from the 24-byte layout.
struct WarGameData : CardProfileBlock<WarGameData, WAR_GAME_DATA_SIZE> {
    int32_t m_nSpare = 0;  // carried and copied, read by no rule
    uint8_t m_bHelicopter = 1;
    int32_t m_nWarsToWin = 6;  // 3, 6 or 9; 0 plays until one seat holds every card
    int32_t m_nGamesPlayed = 0;
    int32_t m_nGamesWon = 0;
    int32_t m_nGamesTied = 0;

    void InitOptions() {
        const WarGameData defaults;
        m_nSpare = defaults.m_nSpare;
        m_bHelicopter = defaults.m_bHelicopter;
        m_nWarsToWin = defaults.m_nWarsToWin;
    }
    void InitStatistics() { m_nGamesPlayed = m_nGamesWon = m_nGamesTied = 0; }
    // A wars-to-win value the options page cannot give, and a negative counter, take defaults.
    void Validate() {
        if (m_nWarsToWin != 0 && m_nWarsToWin != 3 && m_nWarsToWin != 6 && m_nWarsToWin != 9)
            m_nWarsToWin = 6;
        m_bHelicopter = m_bHelicopter ? 1 : 0;
        KeepInRange(m_nGamesPlayed, 0, kStoredCountLimit, 0);
        KeepInRange(m_nGamesWon, 0, kStoredCountLimit, 0);
        KeepInRange(m_nGamesTied, 0, kStoredCountLimit, 0);
    }

    template <class IO, class D>
    static void Transfer(IO& io, D& d) {
        io.Field(d.m_nSpare);
        io.Field(d.m_bHelicopter);
        io.Pad(3);
        io.Field(d.m_nWarsToWin);
        io.Field(d.m_nGamesPlayed);
        io.Field(d.m_nGamesWon);
        io.Field(d.m_nGamesTied);
    }
};
