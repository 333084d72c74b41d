// The Spite and Malice options and statistics kept in the profile's data block of game 15.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Card/cardblock.h"

// The game number and its room's resource number.
constexpr int SPITE_ROOM_ID = 3122000;
constexpr int SPITE_GAME_NUMBER = 15;
// Nine 32-bit fields of 4 bytes each; a field added below changes this size.
constexpr int SPITE_GAME_DATA_SIZE = 36;

// These numbers are stored in the profile, so changing one would give saved options another
// meaning.
enum SpiteSkill { SPITE_BEGINNER = 1, SPITE_INTERMEDIATE = 2, SPITE_EXPERT = 3 };
enum SpiteScoringMode { SPITE_SINGLE_GAMES = 1, SPITE_MATCH_PLAY = 2 };

struct SpiteGameData : CardOptionsBlock<SpiteGameData, SPITE_GAME_DATA_SIZE> {
    int32_t m_nSkillLevel = SPITE_INTERMEDIATE;
    int32_t m_nCenterPiles = 4;
    int32_t m_nScoringMode = SPITE_SINGLE_GAMES;
    int32_t m_nGamesPerSet = 1;
    int32_t m_nMatchTarget = 25;
    int32_t m_nGamesWon = 0;
    int32_t m_nGamesPlayed = 0;
    int32_t m_nMatchesPlayed = 0;
    int32_t m_nMatchesWon = 0;

    // The lowest and highest value of each option; the defaults above lie within them, the match
    // target of 25 at its lower end.
    static constexpr CardOptionRange<SpiteGameData> kOptions[] = {
        {&SpiteGameData::m_nSkillLevel, SPITE_BEGINNER, SPITE_EXPERT},
        {&SpiteGameData::m_nCenterPiles, 3, 4},
        {&SpiteGameData::m_nScoringMode, SPITE_SINGLE_GAMES, SPITE_MATCH_PLAY},
        {&SpiteGameData::m_nGamesPerSet, 1, 99},
        {&SpiteGameData::m_nMatchTarget, 25, 100},
    };
    // Listed apart from the options, so that the statistics can be handled without touching the
    // player's settings.
    static constexpr int32_t SpiteGameData::*kCounters[] = {
        &SpiteGameData::m_nGamesWon, &SpiteGameData::m_nGamesPlayed, &SpiteGameData::m_nMatchesPlayed,
        &SpiteGameData::m_nMatchesWon};

    // One field list serves whichever IO type is passed in. The order of the calls fixes the place
    // of each field in the block, so reordering them would misread saved profiles.
    template <class IO, class D>
    static void Transfer(IO& io, D& d) {
        io.Field(d.m_nSkillLevel);
        io.Field(d.m_nCenterPiles);
        io.Field(d.m_nScoringMode);
        io.Field(d.m_nGamesPerSet);
        io.Field(d.m_nMatchTarget);
        io.Field(d.m_nGamesWon);
        io.Field(d.m_nGamesPlayed);
        io.Field(d.m_nMatchesPlayed);
        io.Field(d.m_nMatchesWon);
    }
};
