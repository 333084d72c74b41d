// The Crazy Eights options and statistics kept in the profile's data block of game 1.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Card/cardblock.h"

// The game number and its room's resource number.
constexpr int CRAZY_ROOM_ID = 3108000;
constexpr int CRAZY_GAME_NUMBER = 1;
constexpr int CRAZY_GAME_DATA_SIZE = 24;

enum CrazyGameType { CRAZY_GAMETYPE_NORMAL = 0, CRAZY_GAMETYPE_VERYCRAZY = 1 };

enum CrazySkill { CRAZY_SKILL_BEGINNER = 1, CRAZY_SKILL_INTERMEDIATE = 2, CRAZY_SKILL_EXPERT = 3 };

// The block's fields in memory; Read and Write move them to and from the 24-byte layout.
struct CrazyGameData : CardProfileBlock<CrazyGameData, CRAZY_GAME_DATA_SIZE> {
    int32_t m_nGameType = CRAZY_GAMETYPE_NORMAL;
    int8_t m_bAutoDraw = 0;
    int8_t m_bReshuffle = 0;
    int32_t m_nScoreTarget = 0;  // 0 no scoring, else 100 to 400
    int32_t m_nSkillLevel = CRAZY_SKILL_INTERMEDIATE;
    int32_t m_nGamesPlayed = 0;
    int32_t m_nGamesWon = 0;

    void InitOptions();
    void InitStatistics();
    // Every option and counter outside its range gets its default.
    void Validate();

    template <class IO, class D>
    static void Transfer(IO& io, D& d) {
        io.Field(d.m_nGameType);
        io.Field(d.m_bAutoDraw);
        io.Field(d.m_bReshuffle);
        io.Pad(2);
        io.Field(d.m_nScoreTarget);
        io.Field(d.m_nSkillLevel);
        io.Field(d.m_nGamesPlayed);
        io.Field(d.m_nGamesWon);
    }
};
