// The Hearts options and statistics kept in the profile's data block of game 0.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Card/cardblock.h"

// The game number and its room's resource number.
constexpr int HEARTS_ROOM_ID = 3103000;
constexpr int HEARTS_GAME_NUMBER = 0;
constexpr int HEARTS_GAME_DATA_SIZE = 32;

enum HeartsPassingOption {
    HEARTS_PASSING_ALWAYSLEFT = 0,
    HEARTS_PASSING_ALTERNATE = 1,
    HEARTS_PASSING_NEVER = 2,
};

// The block's fields in memory; Read and Write move them to and from the 32-byte layout.
struct HeartsGameData : CardProfileBlock<HeartsGameData, HEARTS_GAME_DATA_SIZE> {
    int8_t m_bQueenBreaksHearts = 1;
    int8_t m_bPointsOnFirstTrick = 0;
    int8_t m_bTwoOfClubsLeads = 1;  // 0: the seat left of the dealer leads
    int32_t m_nPassing = HEARTS_PASSING_ALTERNATE;
    int8_t m_bJackDiamondsIsBonus = 0;
    int8_t m_bAllowFinishEarly = 1;
    int8_t m_bSortAscending = 0;
    int32_t m_nSkillLevel = 2;  // 1 beginner, 2 intermediate, 3 expert
    int32_t m_nGamesPlayed = 0;
    int32_t m_nGamesWon = 0;
    int32_t m_nLowestWinningScore = 100;
    int32_t m_nMoonsShot = 0;

    void InitOptions();
    void InitStatistics();
    // Every option and counter outside its range gets its default.
    void Validate();

    template <class IO, class D>
    static void Transfer(IO& io, D& d) {
        io.Field(d.m_bQueenBreaksHearts);
        io.Field(d.m_bPointsOnFirstTrick);
        io.Field(d.m_bTwoOfClubsLeads);
        io.Pad(1);
        io.Field(d.m_nPassing);
        io.Field(d.m_bJackDiamondsIsBonus);
        io.Field(d.m_bAllowFinishEarly);
        io.Field(d.m_bSortAscending);
        io.Pad(1);
        io.Field(d.m_nSkillLevel);
        io.Field(d.m_nGamesPlayed);
        io.Field(d.m_nGamesWon);
        io.Field(d.m_nLowestWinningScore);
        io.Field(d.m_nMoonsShot);
    }
};
