// The Pitch options and statistics kept in the profile's data block of game 6.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Card/cardblock.h"

// The game number and its room's resource number.
constexpr int PITCH_ROOM_ID = 3116000;
constexpr int PITCH_GAME_NUMBER = 6;
constexpr int PITCH_GAME_DATA_SIZE = 28;

// The block's fields in memory; Read and Write move them to and from the 28-byte layout.
struct PitchGameData : CardProfileBlock<PitchGameData, PITCH_GAME_DATA_SIZE> {
    uint8_t m_bSortAscending = 0;
    int8_t m_cWinningScore = 11;  // 7, 11 or 21
    int32_t m_nSkillLevel = 2;    // 1 beginner, 2 intermediate, 3 expert
    uint8_t m_bDealerMustBid = 0;
    uint8_t m_bDealerMayMatch = 0;
    int32_t m_nGamesPlayed = 0;
    int32_t m_nGamesWon = 0;
    int32_t m_nSmudgesBid = 0;
    int32_t m_nSmudgesMade = 0;

    void InitOptions();
    void InitStatistics();
    // Every option and counter outside its range gets its default.
    void Validate();

    template <class IO, class D>
    static void Transfer(IO& io, D& d) {
        io.Field(d.m_bSortAscending);
        io.Field(d.m_cWinningScore);
        io.Pad(2);
        io.Field(d.m_nSkillLevel);
        io.Field(d.m_bDealerMustBid);
        io.Field(d.m_bDealerMayMatch);
        io.Pad(2);
        io.Field(d.m_nGamesPlayed);
        io.Field(d.m_nGamesWon);
        io.Field(d.m_nSmudgesBid);
        io.Field(d.m_nSmudgesMade);
    }
};
