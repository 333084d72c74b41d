// The Poker options and statistics kept in the profile's data block of game 5.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Card/cardblock.h"

// The game number and its room's resource number.
constexpr int POKER_ROOM_ID = 3110000;
constexpr int POKER_GAME_NUMBER = 5;
// The room's own menu, and its one item: the current standings.
constexpr int POKER_MENU = 3110001;
constexpr int POKER_STANDINGS_COMMAND = 3100000;
constexpr int POKER_GAME_DATA_SIZE = 16;
// Every seat starts a game with this bankroll, in dollars.
constexpr int POKER_STARTING_BANKROLL = 5000;

// The block's fields in memory; Read and Write move them to and from the 16-byte layout.
struct PokerGameData : CardProfileBlock<PokerGameData, POKER_GAME_DATA_SIZE> {
    int32_t nWinOption = 0;  // 0 one player takes it all, 1 25 hands, 2 50 hands
    int32_t nGamesPlayed = 0;
    int32_t nGamesWon = 0;
    int32_t lTotalNetMoney = 0;  // may be negative

    void InitOptions() { nWinOption = 0; }
    void InitStatistics() { nGamesPlayed = nGamesWon = lTotalNetMoney = 0; }
    void Validate() {
        KeepInRange(nWinOption, 0, 2, 0);
        KeepInRange(nGamesPlayed, 0, kStoredCountLimit, 0);
        KeepInRange(nGamesWon, 0, kStoredCountLimit, 0);
    }

    template <class IO, class D>
    static void Transfer(IO& io, D& d) {
        io.Field(d.nWinOption);
        io.Field(d.nGamesPlayed);
        io.Field(d.nGamesWon);
        io.Field(d.lTotalNetMoney);
    }
};
