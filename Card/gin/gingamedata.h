// The Gin options and statistics kept in the profile's data block of game 18.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Card/cardblock.h"

// The game number and its room's resource number.
constexpr int GIN_ROOM_ID = 3106000;
constexpr int GIN_GAME_NUMBER = 18;
constexpr int GIN_GAME_DATA_SIZE = 44;

enum GinVariant { GIN_VARIANT_GIN = 1, GIN_VARIANT_OKLAHOMA = 2 };
enum GinMatchKind { GIN_MATCH_BYGAMES = 1, GIN_MATCH_BYPOINTS = 2 };

// The block's fields in memory; Read and Write move them to and from the 44-byte layout.
struct GinGameData : CardProfileBlock<GinGameData, GIN_GAME_DATA_SIZE> {
    int32_t m_nSkillLevel = 2;  // 1, 2, 3 (3 the expert)
    uint8_t m_bReservedFlag = 0;
    uint8_t m_nVariant = GIN_VARIANT_GIN;
    uint8_t m_nMatchKind = GIN_MATCH_BYPOINTS;
    uint8_t m_nMatchGames = 5;     // 1, 3 or 5
    int32_t m_nMatchPoints = 500;  // 300, 500 or 1000
    int32_t m_nMatchesPlayed = 0;
    int32_t m_nMatchesWon = 0;
    int32_t m_nGamesPlayed = 0;
    int32_t m_nBestGameScore = 0;
    int32_t m_nAverageGameScore = 0;
    int32_t m_nHandsPlayed = 0;
    int32_t m_nBestHandScore = 0;
    int32_t m_nAverageHandScore = 0;

    void InitOptions();
    void InitStatistics();
    // Every option and counter outside its range gets its default.
    void Validate();

    template <class IO, class D>
    static void Transfer(IO& io, D& d) {
        io.Field(d.m_nSkillLevel);
        io.Field(d.m_bReservedFlag);
        io.Field(d.m_nVariant);
        io.Field(d.m_nMatchKind);
        io.Field(d.m_nMatchGames);
        io.Field(d.m_nMatchPoints);
        io.Field(d.m_nMatchesPlayed);
        io.Field(d.m_nMatchesWon);
        io.Field(d.m_nGamesPlayed);
        io.Field(d.m_nBestGameScore);
        io.Field(d.m_nAverageGameScore);
        io.Field(d.m_nHandsPlayed);
        io.Field(d.m_nBestHandScore);
        io.Field(d.m_nAverageHandScore);
    }

private:
    static int32_t GinGameData::*const kCounters[8];
};
