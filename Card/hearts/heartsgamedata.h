// The Hearts options and statistics kept in the profile's data block of game 0.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int HEARTS_GAME_NUMBER = 0;
constexpr int HEARTS_GAME_DATA_SIZE = 32;

enum HeartsPassingOption {
    HEARTS_PASSING_ALWAYSLEFT = 0,
    HEARTS_PASSING_ALTERNATE = 1,
    HEARTS_PASSING_NEVER = 2,
};

// The block's fields in memory; Read and Write move them to and from the 32-byte layout.
struct HeartsGameData {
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

    // False when the block is null or shorter than HEARTS_GAME_DATA_SIZE; nothing changes then.
    // The values read are validated.
    bool Read(const uint8_t* block, size_t size);
    bool Write(uint8_t* block, size_t size) const;

    // The profile's hooks for a new block: option defaults, and statistics zeroed.
    static bool InitGameDataBlock(uint8_t* block);
    static bool InitStatisticsBlock(uint8_t* block);
};

// Puts the Hearts row (block size, fewest seats, the two hooks above) into the profile's table.
void RegisterHeartsGameData();
