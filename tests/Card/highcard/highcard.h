// High Card, a game of the tests only: each round every seat turns one card from a shuffled
// pack and the highest rank takes the round; most rounds wins. It lives in its own folder and
// joins the collection with its row alone.
#pragma once

#include <cstdint>

#include "Card/cardblock.h"
#include "Card/cardgamehost.h"
#include "Card/cardgamemodule.h"

constexpr int HIGHCARD_GAME_NUMBER = 4;
constexpr int HIGHCARD_ROOM_ID = 3199000;
constexpr int HIGHCARD_GAME_DATA_SIZE = 8;
constexpr int HIGHCARD_SEATS = 4;

struct HighCardGameData : CardProfileBlock<HighCardGameData, HIGHCARD_GAME_DATA_SIZE> {
    int32_t m_nRounds = 5;
    int32_t m_nGamesPlayed = 0;

    void InitOptions() { m_nRounds = HighCardGameData().m_nRounds; }
    void InitStatistics() { m_nGamesPlayed = 0; }
    template <class IO, class D>
    static void Transfer(IO& io, D& d) {
        io.Field(d.m_nRounds);
        io.Field(d.m_nGamesPlayed);
    }
};

// One game on the host: the rounds the profile block asks for, a line from the winner, and
// the game counted in the block.
CardSelfPlaySummary PlayHighCard(CardGameHost& host, int32_t seed);

extern const CardGameModule kHighCardModule;
