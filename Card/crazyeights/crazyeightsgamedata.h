// The Crazy Eights options and statistics kept in the profile's data block of game 1.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int CRAZY_GAME_NUMBER = 1;
constexpr int CRAZY_GAME_DATA_SIZE = 24;

enum CrazyGameType { CRAZY_GAMETYPE_NORMAL = 0, CRAZY_GAMETYPE_VERYCRAZY = 1 };

enum CrazySkill { CRAZY_SKILL_BEGINNER = 1, CRAZY_SKILL_INTERMEDIATE = 2, CRAZY_SKILL_EXPERT = 3 };

// The block's fields in memory; Read and Write move them to and from the 24-byte layout.
struct CrazyGameData {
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
    // False when the block is null or shorter than CRAZY_GAME_DATA_SIZE; nothing changes then.
    // The values read are validated.
    bool Read(const uint8_t* block, size_t size);
    bool Write(uint8_t* block, size_t size) const;

    // The profile's hooks for a new block: option defaults, and statistics zeroed.
    static bool InitGameDataBlock(uint8_t* block);
    static bool InitStatisticsBlock(uint8_t* block);
};

// Puts the Crazy Eights row (block size, fewest seats, the two hooks above) into the profile's table.
void RegisterCrazyEightsGameData();
