// The Spades options and statistics kept in the profile's data block of game 20.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Card/cardblock.h"

// The game number and its room's resource number.
constexpr int SPADES_ROOM_ID = 3104000;
constexpr int SPADES_GAME_NUMBER = 20;
constexpr int SPADES_GAME_DATA_SIZE = 44;

// The block's fields in memory; Read and Write move them to and from the 44-byte layout.
struct SpadesGameData : CardProfileBlock<SpadesGameData, SPADES_GAME_DATA_SIZE> {
    uint8_t m_bFinishEarly = 1;  // offer the claim of the remaining tricks
    int32_t m_nWinningScore = 500;
    int32_t m_nLosingScore = -300;
    uint8_t m_bSortAscending = 0;
    int32_t m_nSkillLevel = 2;  // 1 beginner, 2 intermediate, 3 expert
    int32_t m_nGamesPlayed = 0;
    int32_t m_nGamesWon = 0;
    int32_t m_nNilBids = 0;
    int32_t m_nNilBidsMade = 0;
    int32_t m_nDoubleNilBids = 0;
    int32_t m_nDoubleNilBidsMade = 0;

    void InitOptions();
    void InitStatistics();
    // Every option and counter outside its range gets its default.
    void Validate();

    template <class IO, class D>
    static void Transfer(IO& io, D& d) {
        io.Field(d.m_bFinishEarly);
        io.Pad(3);
        io.Field(d.m_nWinningScore);
        io.Field(d.m_nLosingScore);
        io.Field(d.m_bSortAscending);
        io.Pad(3);
        io.Field(d.m_nSkillLevel);
        io.Field(d.m_nGamesPlayed);
        io.Field(d.m_nGamesWon);
        io.Field(d.m_nNilBids);
        io.Field(d.m_nNilBidsMade);
        io.Field(d.m_nDoubleNilBids);
        io.Field(d.m_nDoubleNilBidsMade);
    }
};
