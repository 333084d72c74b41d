// The Cribbage options and statistics kept in the profile's data block of game 7.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Card/cardblock.h"

// The game number and its room's resource number.
constexpr int CRIBBAGE_ROOM_ID = 3102000;
constexpr int CRIBBAGE_GAME_NUMBER = 7;
constexpr int CRIBBAGE_GAME_DATA_SIZE = 44;

// The block's fields in memory; Read and Write move them to and from the 44-byte layout.
struct CribbageGameData : CardProfileBlock<CribbageGameData, CRIBBAGE_GAME_DATA_SIZE> {
    int32_t m_nSkillLevel = 2;  // 1 beginner, 2 intermediate, 3 expert
    uint8_t m_bMuggins = 0;
    uint8_t m_nFirstDealer = 0;  // 0 South, 1 North, 2 random
    uint8_t m_nCardSorting = 1;  // 0 none, 1 ascending, 2 descending
    uint8_t m_nOlderPegColor = 0;
    uint8_t m_nOlderTrack = 1;
    uint8_t m_bSevenGameMatch = 0;
    uint8_t m_bQuickCount = 0;
    int32_t m_nGamesPlayed = 0;
    int32_t m_nGamesWonStat = 0;
    int32_t m_nReserved20 = 0;  // kept, never written by the game
    int8_t m_nHighestHand = 0;
    int8_t m_nHighestCrib = 0;
    int32_t m_nMatchesPlayed = 0;
    int32_t m_nMatchesWon = 0;
    int32_t m_nSkunks = 0;
    int32_t m_nDoubleSkunks = 0;

    void InitOptions();
    // The reserved int at 20 is left alone.
    void InitStatistics();
    // Every option and counter outside its range gets its default.
    void Validate();

    template <class IO, class D>
    static void Transfer(IO& io, D& d) {
        io.Field(d.m_nSkillLevel);
        io.Field(d.m_bMuggins);
        io.Field(d.m_nFirstDealer);
        io.Field(d.m_nCardSorting);
        io.Field(d.m_nOlderPegColor);
        io.Field(d.m_nOlderTrack);
        io.Field(d.m_bSevenGameMatch);
        io.Field(d.m_bQuickCount);
        io.Pad(1);
        io.Field(d.m_nGamesPlayed);
        io.Field(d.m_nGamesWonStat);
        io.Field(d.m_nReserved20);
        io.Field(d.m_nHighestHand);
        io.Field(d.m_nHighestCrib);
        io.Pad(2);
        io.Field(d.m_nMatchesPlayed);
        io.Field(d.m_nMatchesWon);
        io.Field(d.m_nSkunks);
        io.Field(d.m_nDoubleSkunks);
    }
};
