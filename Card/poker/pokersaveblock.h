// The saved game of the poker room: the dealer, the win option (kept, never read back), the
// limit multiplier, the hands played and every seat's bankroll (-1 for an empty seat), in 44
// little-endian bytes. A game is saved only between hands.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Card/cardblock.h"

constexpr size_t POKER_SAVE_BLOCK_SIZE = 44;

struct PokerSaveBlock {
    int16_t shDealer = 0;
    int16_t shWinOption = 0;
    int16_t shLimitMultiplier = 1;
    int32_t nHandsPlayed = 0;
    int32_t alBankrolls[8] = {-1, -1, -1, -1, -1, -1, -1, -1};

    template <class IO, class B>
    static void Transfer(IO& io, B& b) {
        io.Field(b.shDealer);
        io.Field(b.shWinOption);
        io.Field(b.shLimitMultiplier);
        io.Pad(2);
        io.Field(b.nHandsPlayed);
        for (auto& bankroll : b.alBankrolls) io.Field(bankroll);
    }
    // The human's seat and one more are taken, the dealer sits at the table and every number is
    // one play can reach: the win option one of the three with the hands it allows, and the money on the
    // table together within the saved-count limit, so that no pot, refund or prize can overflow a bankroll.
    bool IsUsable() const {
        if (!InRange(shDealer, 0, 7) || !InRange(shLimitMultiplier, 1, 4) || !InRange(shWinOption, 0, 2) ||
            !IsSavedCount(nHandsPlayed))
            return false;
        // A game of 25 or 50 hands ends with its last hand.
        if (shWinOption != 0 && nHandsPlayed > (shWinOption == 1 ? 25 : 50)) return false;
        int seated = 0;
        int64_t money = 0;
        for (int32_t bankroll : alBankrolls) {
            if (bankroll == -1) continue;
            if (!IsSavedCount(bankroll)) return false;
            money += bankroll;
            ++seated;
        }
        return money <= kSavedCountLimit && alBankrolls[0] != -1 && seated >= 2 &&
               alBankrolls[shDealer] != -1;
    }
    bool Write(uint8_t* data, size_t size) const {
        return WriteCardBlock<POKER_SAVE_BLOCK_SIZE>(*this, data, size,
                                                     [](auto& io, auto& b) { Transfer(io, b); });
    }
    bool Read(const uint8_t* data, size_t size) {
        return ReadExactCardBlock<POKER_SAVE_BLOCK_SIZE>(
            *this, data, size, [](auto& io, auto& b) { Transfer(io, b); },
            [](const PokerSaveBlock& b) { return b.IsUsable(); });
    }
    static bool Accepts(const uint8_t* data, size_t size) {
        PokerSaveBlock block;
        return block.Read(data, size);
    }
};
