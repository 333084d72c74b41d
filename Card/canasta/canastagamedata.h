// The Canasta options and statistics kept in the profile's data block of game 10.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Card/cardblock.h"

// The game number and its room's resource number.
constexpr int CANASTA_ROOM_ID = 3115000;
constexpr int CANASTA_GAME_NUMBER = 10;
constexpr int CANASTA_GAME_DATA_SIZE = 16;

enum CanastaSkill { CANASTA_SKILL_BEGINNER = 1, CANASTA_SKILL_INTERMEDIATE = 2, CANASTA_SKILL_EXPERT = 3 };

// The block's fields in memory; Read and Write move them to and from the 16-byte layout.
struct CanastaSettings : CardProfileBlock<CanastaSettings, CANASTA_GAME_DATA_SIZE> {
    // Two option bytes no rule reads; kept as stored.
    uint8_t m_nOption0 = 1;
    uint8_t m_nOption1 = 1;
    int32_t m_nSkillLevel = CANASTA_SKILL_INTERMEDIATE;
    int32_t m_nGamesPlayed = 0;
    int32_t m_nGamesWon = 0;

    void InitOptions();
    void InitStatistics();
    // Every option and counter outside its range gets its default.
    void Validate();

    template <class IO, class D>
    static void Transfer(IO& io, D& d) {
        io.Field(d.m_nOption0);
        io.Field(d.m_nOption1);
        io.Pad(2);
        io.Field(d.m_nSkillLevel);
        io.Field(d.m_nGamesPlayed);
        io.Field(d.m_nGamesWon);
    }
};
