// The SpaceFlight statistics kept in the profile's data block of game 23: games played, won and
// tied. The game has no options.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Card/cardblock.h"

// The game number and its room's resource number.
constexpr int SPACE_FLIGHT_ROOM_ID = 3131000;
constexpr int SPACE_FLIGHT_GAME_NUMBER = 23;
constexpr int SPACE_FLIGHT_GAME_DATA_SIZE = 12;

struct SpaceFlightGameData : CardProfileBlock<SpaceFlightGameData, SPACE_FLIGHT_GAME_DATA_SIZE> {
    int32_t m_nGamesPlayed = 0;
    int32_t m_nGamesWon = 0;
    int32_t m_nGamesTied = 0;

    void InitOptions() {}
    void InitStatistics() { m_nGamesPlayed = m_nGamesWon = m_nGamesTied = 0; }
    // A negative counter reads as 0.
    void Validate() {
        KeepInRange(m_nGamesPlayed, 0, kStoredCountLimit, 0);
        KeepInRange(m_nGamesWon, 0, kStoredCountLimit, 0);
        KeepInRange(m_nGamesTied, 0, kStoredCountLimit, 0);
    }

    template <class IO, class D>
    static void Transfer(IO& io, D& d) {
        io.Field(d.m_nGamesPlayed);
        io.Field(d.m_nGamesWon);
        io.Field(d.m_nGamesTied);
    }
};
