// The Bridge options and statistics kept in the profile's data block of game 17.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Card/cardblock.h"

constexpr int BRIDGE_ROOM_ID = 3111000;
constexpr int BRIDGE_GAME_NUMBER = 17;
constexpr int BRIDGE_GAME_DATA_SIZE = 28;

enum BridgeGameType { BRIDGE_GAMETYPE_RUBBER = 0, BRIDGE_GAMETYPE_FOURDEAL = 1 };

enum BridgeDummyOption {
    BRIDGE_DUMMY_NEVER = 0,
    BRIDGE_DUMMY_CAN = 1,
    BRIDGE_DUMMY_DOUBLEDUMMY = 2,
};

// The block's fields in memory; Read and Write move them to and from the 28-byte layout.
struct BridgeGameData : CardProfileBlock<BridgeGameData, BRIDGE_GAME_DATA_SIZE> {
    int8_t m_bFinishEarly = 0;
    int8_t m_bSortAscending = 0;
    int32_t m_nGameType = BRIDGE_GAMETYPE_RUBBER;
    int32_t m_nDummyOption = BRIDGE_DUMMY_NEVER;
    int32_t m_nSkill = 2;  // 1 beginner, 2 intermediate, 3 expert
    int32_t m_nRubbersPlayed = 0;
    int32_t m_nRubbersWon = 0;
    int32_t m_nNetPoints = 0;  // own minus opponents' totals, over every rubber

    void InitOptions();
    void InitStatistics();
    // Every option and counter outside its range gets its default.
    void Validate();

    template <class IO, class D>
    static void Transfer(IO& io, D& d) {
        io.Field(d.m_bFinishEarly);
        io.Field(d.m_bSortAscending);
        io.Pad(2);
        io.Field(d.m_nGameType);
        io.Field(d.m_nDummyOption);
        io.Field(d.m_nSkill);
        io.Field(d.m_nRubbersPlayed);
        io.Field(d.m_nRubbersWon);
        io.Field(d.m_nNetPoints);
    }
};
