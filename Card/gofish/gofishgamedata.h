// The Go Fish option and statistics kept in the profile's data block of game 2.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int GOFISH_GAME_NUMBER = 2;
constexpr int GOFISH_GAME_DATA_SIZE = 12;

// The block's fields in memory; Read and Write move them to and from the 12-byte layout.
struct GoFishGameData {
    int32_t m_nSkill = 1;  // of the computer players, 1 to 3
    int32_t m_nGamesPlayed = 0;
    int32_t m_nGamesWon = 0;

    // Every option and counter outside its range gets its default.
    void Validate();
    // False when the block is null or shorter than GOFISH_GAME_DATA_SIZE; nothing changes then.
    // The values read are validated.
    bool Read(const uint8_t* block, size_t size);
    bool Write(uint8_t* block, size_t size) const;

    // The profile's hooks for a new block: option default, and statistics zeroed.
    static bool InitGameDataBlock(uint8_t* block);
    static bool InitStatisticsBlock(uint8_t* block);
};

// Puts the Go Fish row (block size, seats, the two hooks above) into the profile's table.
void RegisterGoFishGameData();
