// The Old Maid option and statistics kept in the profile's data block of game 3.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int OLDMAID_GAME_NUMBER = 3;
constexpr int OLDMAID_GAME_DATA_SIZE = 12;

// The block's fields in memory; Read and Write move them to and from the 12-byte layout.
struct OldMaidGameData {
    int32_t m_nTutorialMode = 1;  // 1 on, 0 off
    int32_t m_nGamesPlayed = 0;
    int32_t m_nGamesLost = 0;  // games the signed-in player ended holding the troll

    void InitOptions();
    void InitStatistics();

    // Every option and counter outside its range gets its default.
    void Validate();
    // False when the block is null or shorter than OLDMAID_GAME_DATA_SIZE; nothing changes then.
    // The values read are validated.
    bool Read(const uint8_t* block, size_t size);
    bool Write(uint8_t* block, size_t size) const;

    // The profile's hooks for a new block: option default, and statistics zeroed.
    static bool InitGameDataBlock(uint8_t* block);
    static bool InitStatisticsBlock(uint8_t* block);
};

// Puts the Old Maid row (block size, seats, the two hooks above) into the profile's table.
void RegisterOldMaidGameData();
