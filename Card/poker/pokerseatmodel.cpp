/*
 * Learns how seats play by adding to small counters, which CountShowdown ages so that recent play
 * weighs more. Both counting methods run a lambda for the given table size and for each neighbour
 * in range. Indices go into the array unchecked.
 */
#include "Card/poker/pokerseatmodel.h"

#include <utility>

void PokerSeatModel::ClearSeat(PokerStrategyFamily family, int16_t shSeat) {
    for (Cell& cell : cells[family - 1][shSeat]) cell = Cell{};
}

void PokerSeatModel::CountEvent(PokerStrategyFamily family, Tally tally, int16_t shSeat,
                                int16_t shPlayerCount) {
    auto count = [&](int16_t shCount) {
        uint16_t& us = At(family, shSeat, shCount).ausTally[tally];
        // A tally at 12287 steps to 12288 and is put back, so it rests at the cap and never wraps
        // to 0.
        if (++us >= TALLY_CAP + 1) us = TALLY_CAP;
    };
    count(shPlayerCount);
    // Size 2 counts at 2 and 3, size 8 at 7 and 8; without these bounds the index would leave the
    // seat's row.
    if (shPlayerCount > MIN_PLAYER_COUNT) count(int16_t(shPlayerCount - 1));
    if (shPlayerCount < MIN_PLAYER_COUNT + PLAYER_COUNTS - 1) count(int16_t(shPlayerCount + 1));
}

void PokerSeatModel::CountShowdown(PokerStrategyFamily family, int16_t shSeat, int16_t shPlayerCount,
                                   int16_t shStrength) {
    auto count = [&](int16_t shCount) {
        Cell& cell = At(family, shSeat, shCount);
        if (shStrength >= 1 && shStrength <= 6) ++cell.aucStrength[shStrength - 1];
        // The 80th showdown leaves 40 after halving, so the next halving comes 40 showdowns later.
        if (++cell.ucShowdowns < AGEING_SHOWDOWNS) return;
        for (uint16_t& us : cell.ausTally) us = uint16_t(us >> 1);
        for (uint8_t& uc : cell.aucStrength) uc = uint8_t(uc >> 1);
        cell.ucShowdowns = uint8_t(cell.ucShowdowns >> 1);
    };
    count(shPlayerCount);
    if (shPlayerCount > MIN_PLAYER_COUNT) count(int16_t(shPlayerCount - 1));
    if (shPlayerCount < MIN_PLAYER_COUNT + PLAYER_COUNTS - 1) count(int16_t(shPlayerCount + 1));
}

void PokerSeatModel::SwapSeats(int16_t shSeat1, int16_t shSeat2) {
    for (auto& family : cells) std::swap(family[shSeat1], family[shSeat2]);
}
