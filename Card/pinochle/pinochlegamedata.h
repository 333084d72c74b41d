// The Pinochle options and statistics kept in the profile's data block of game 9, and the
// accessors every part of the game asks them through.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Card/cardblock.h"

constexpr int PINOCHLE_ROOM_ID = 3112000;
constexpr int PINOCHLE_GAME_NUMBER = 9;
constexpr int PINOCHLE_GAME_DATA_SIZE = 20;

enum PinochleGameType {
    PGT_NONE = 0,
    PGT_TEAMAUCTION = 1,
    PGT_DOUBLEPACK = 2,
    PGT_TEAMPINOCHLE = 3,
    PGT_FOURHANDPINOCHLE = 4,
    PGT_TWOHANDPINOCHLE = 5,
};

// The block's fields in memory; Read and Write move them to and from the 20-byte layout.
struct PinochleGameData : CardProfileBlock<PinochleGameData, PINOCHLE_GAME_DATA_SIZE> {
    uint8_t m_bFinishEarly = 1;
    uint8_t m_bCardOrderAscending = 0;
    int32_t m_nGameType = PGT_TEAMAUCTION;
    int32_t m_nSkillLevel = 2;  // 1 beginner, 2 intermediate, 3 expert
    int32_t m_nGamesPlayed = 0;
    int32_t m_nGamesWon = 0;

    void InitOptions();
    void InitStatistics();
    // Every option and counter outside its range gets its default.
    void Validate();

    template <class IO, class D>
    static void Transfer(IO& io, D& d) {
        io.Field(d.m_bFinishEarly);
        io.Field(d.m_bCardOrderAscending);
        io.Pad(2);
        io.Field(d.m_nGameType);
        io.Field(d.m_nSkillLevel);
        io.Field(d.m_nGamesPlayed);
        io.Field(d.m_nGamesWon);
    }
};

// The block as read now (the defaults for a null block).
PinochleGameData ReadPinochleGameData(const uint8_t* block);
// Writes data into the block; nothing for a null block.
void WritePinochleGameData(uint8_t* block, const PinochleGameData& data);

bool IsPinochleFinishEarly(const uint8_t* block);
void SetPinochleFinishEarly(uint8_t* block, bool on);
bool IsPinochleCardOrderAscending(const uint8_t* block);
void SetPinochleCardOrderAscending(uint8_t* block, bool on);
int GetPinochleGameType(const uint8_t* block);
void SetPinochleGameType(uint8_t* block, int type);
int GetPinochleSkillLevel(const uint8_t* block);
void SetPinochleSkillLevel(uint8_t* block, int level);
