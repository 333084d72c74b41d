// The Crook statistics and variation kept in the profile's data block of game 8.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Card/cardblock.h"

// The game number, its room's resource number and its profile block.
constexpr int CROOK_GAME_NUMBER = 8;
constexpr int CROOK_ROOM_ID = 3130000;
constexpr int CROOK_GAME_DATA_SIZE = 16;

// Variations: one hand, or hands until a seat has 100 points.
enum CrookVariation { CROOK_QUICK_PLAY = 1, CROOK_TOURNAMENT = 2 };

struct CrookGameData : CardProfileBlock<CrookGameData, CROOK_GAME_DATA_SIZE> {
    int32_t m_nGamesPlayed = 0;
    int32_t m_nGamesWon = 0;
    int32_t m_nGamesTied = 0;  // no rule raises it
    int32_t m_nVariation = CROOK_QUICK_PLAY;

    // The block has no options: a new block keeps what it holds.
    void InitOptions() {}
    // Resetting the statistics also goes back to Quick Play.
    void InitStatistics() {
        m_nGamesPlayed = m_nGamesWon = m_nGamesTied = 0;
        m_nVariation = CROOK_QUICK_PLAY;
    }
    void Validate() {
        KeepInRange(m_nGamesPlayed, 0, kStoredCountLimit, 0);
        KeepInRange(m_nGamesWon, 0, kStoredCountLimit, 0);
        KeepInRange(m_nGamesTied, 0, kStoredCountLimit, 0);
        KeepInRange(m_nVariation, CROOK_QUICK_PLAY, CROOK_TOURNAMENT, int32_t{CROOK_QUICK_PLAY});
    }

    template <class IO, class D>
    static void Transfer(IO& io, D& d) {
        io.Field(d.m_nGamesPlayed);
        io.Field(d.m_nGamesWon);
        io.Field(d.m_nGamesTied);
        io.Field(d.m_nVariation);
    }
};
