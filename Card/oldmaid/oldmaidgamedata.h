// The Old Maid option and statistics kept in the profile's data block of game 3.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Card/cardblock.h"

// The game number and its room's resource number.
constexpr int OLDMAID_ROOM_ID = 3105000;
constexpr int OLDMAID_GAME_NUMBER = 3;
constexpr int OLDMAID_GAME_DATA_SIZE = 12;

// The block's fields in memory; Read and Write move them to and from the 12-byte layout.
struct OldMaidGameData : CardOptionsBlock<OldMaidGameData, OLDMAID_GAME_DATA_SIZE> {
    int32_t m_nTutorialMode = 1;  // 1 on, 0 off
    int32_t m_nGamesPlayed = 0;
    int32_t m_nGamesLost = 0;  // games the signed-in player ended holding the troll

    static constexpr CardOptionRange<OldMaidGameData> kOptions[] = {
        {&OldMaidGameData::m_nTutorialMode, 0, 1}};
    static constexpr int32_t OldMaidGameData::*kCounters[] = {&OldMaidGameData::m_nGamesPlayed,
                                                              &OldMaidGameData::m_nGamesLost};

    template <class IO, class D>
    static void Transfer(IO& io, D& d) {
        io.Field(d.m_nTutorialMode);
        io.Field(d.m_nGamesPlayed);
        io.Field(d.m_nGamesLost);
    }
};
