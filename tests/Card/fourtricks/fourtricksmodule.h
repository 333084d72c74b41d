// The Four Tricks row, its profile block and its descriptor: the game joins a collection with
// this row alone.
#pragma once

#include <cstdint>

#include "Card/cardblock.h"
#include "Card/cardgamemodule.h"

constexpr int FOURTRICKS_GAME_DATA_SIZE = 8;

struct FourTricksGameData : CardProfileBlock<FourTricksGameData, FOURTRICKS_GAME_DATA_SIZE> {
    int32_t m_nGamesPlayed = 0;
    int32_t m_nGamesWon = 0;

    void InitOptions() {}
    void InitStatistics() { m_nGamesPlayed = m_nGamesWon = 0; }
    template <class IO, class D>
    static void Transfer(IO& io, D& d) {
        io.Field(d.m_nGamesPlayed);
        io.Field(d.m_nGamesWon);
    }
};

extern const CardGameModule kFourTricksModule;
