// The Go Fish option and statistics kept in the profile's data block of game 2.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Card/cardblock.h"

// The game number and its room's resource number.
constexpr int GOFISH_ROOM_ID = 3114000;
constexpr int GOFISH_GAME_NUMBER = 2;
constexpr int GOFISH_GAME_DATA_SIZE = 12;

// The block's fields in memory; Read and Write move them to and from the 12-byte layout.
struct GoFishGameData : CardOptionsBlock<GoFishGameData, GOFISH_GAME_DATA_SIZE> {
    int32_t m_nSkill = 1;  // of the computer players, 1 to 3
    int32_t m_nGamesPlayed = 0;
    int32_t m_nGamesWon = 0;

    static constexpr CardOptionRange<GoFishGameData> kOptions[] = {{&GoFishGameData::m_nSkill, 1, 3}};
    static constexpr int32_t GoFishGameData::*kCounters[] = {&GoFishGameData::m_nGamesPlayed,
                                                             &GoFishGameData::m_nGamesWon};

    template <class IO, class D>
    static void Transfer(IO& io, D& d) {
        io.Field(d.m_nSkill);
        io.Field(d.m_nGamesPlayed);
        io.Field(d.m_nGamesWon);
    }
};
