// The Rummy 500 options and statistics kept in the profile's data block of game 19.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Card/cardblock.h"

// The game number and its room's resource number.
constexpr int RUMMY_ROOM_ID = 3124000;
constexpr int RUMMY_GAME_NUMBER = 19;
constexpr int RUMMY_GAME_DATA_SIZE = 24;

// The block's fields in memory; Read and Write move them to and from the 24-byte layout.
struct RummyGameData : CardProfileBlock<RummyGameData, RUMMY_GAME_DATA_SIZE> {
    int32_t m_nSkillLevel = 2;  // 1 to 3; stored for the settings page, the play ignores it
    uint8_t m_bReserved4 = 0;
    uint8_t m_bReserved5 = 0;
    // Taking the top discard alone also makes it a starter that must be melded.
    uint8_t m_bTopDiscardMustMeld = 1;
    uint8_t m_bPassOnEmptyStock = 0;
    uint8_t m_bReserved8 = 0;
    // 1: the seat that goes out gains the other's cards; 0: the other loses them.
    uint8_t m_bWinnerAddsPoints = 1;
    // Twos to nines and a low ace worth 5 each.
    uint8_t m_bLowCardsFive = 0;
    // No run may hold an ace; there is no control for it.
    uint8_t m_bAceAtBothEnds = 0;
    uint8_t m_bWarnBadPick = 1;
    uint8_t m_bReserved13 = 1;
    int32_t m_nGamesPlayed = 0;
    int32_t m_nGamesWon = 0;

    void InitOptions();
    void InitStatistics();
    // Every option and counter outside its range gets its default.
    void Validate();
    // The descriptor's copy between blocks: the options at offsets 0 to 11, not the warning
    // flag, its neighbour or the statistics.
    static void CopyOptions(const RummyGameData& from, RummyGameData& to);

    template <class IO, class D>
    static void Transfer(IO& io, D& d) {
        io.Field(d.m_nSkillLevel);
        io.Field(d.m_bReserved4);
        io.Field(d.m_bReserved5);
        io.Field(d.m_bTopDiscardMustMeld);
        io.Field(d.m_bPassOnEmptyStock);
        io.Field(d.m_bReserved8);
        io.Field(d.m_bWinnerAddsPoints);
        io.Field(d.m_bLowCardsFive);
        io.Field(d.m_bAceAtBothEnds);
        io.Field(d.m_bWarnBadPick);
        io.Field(d.m_bReserved13);
        io.Pad(2);
        io.Field(d.m_nGamesPlayed);
        io.Field(d.m_nGamesWon);
    }
};
