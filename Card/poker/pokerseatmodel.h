// What a computer poker player has learnt about the other seats: for each strategy family, each
// observed seat 0..7 and each table size 2..8, event tallies and a showdown tally. A count at one
// table size also counts at the neighbouring sizes; 80 showdowns halve a cell.
#pragma once

#include <cstdint>

// The strategy families by their place in the parameter block.
enum PokerStrategyFamily : int16_t {
    FAMILY_HOLDEM = 1,
    FAMILY_2,
    FAMILY_3,
    FAMILY_4,
    FAMILY_5,
    FAMILY_DRAW,
    FAMILY_LOWBALL,
    FAMILY_8,
    FAMILY_9,
    FAMILY_10,
    FAMILY_11,
};

class PokerSeatModel {
public:
    static constexpr int16_t FAMILY_COUNT = 11;
    static constexpr int16_t SEAT_COUNT = 8;
    static constexpr int16_t MIN_PLAYER_COUNT = 2;
    static constexpr int16_t PLAYER_COUNTS = 7;
    // Event tallies stop here.
    static constexpr uint16_t TALLY_CAP = 12287;
    // The showdown tally that halves a cell.
    static constexpr uint8_t AGEING_SHOWDOWNS = 80;

    // The event tallies of a cell; the middle tally only in the hold'em family and families 2
    // and 3.
    enum Tally : int16_t { HANDS_DEALT, MIDDLE_TALLY, UNCONTESTED_WINS, TALLY_COUNT };

    struct Cell {
        uint16_t ausTally[TALLY_COUNT];
        uint8_t ucShowdowns;
        // The hold'em family's tally for each of its six hand strengths.
        uint8_t aucStrength[6];
    };

    // Arguments are checked by the caller: family 1..11, seat 0..7, player count 2..8.
    void ClearSeat(PokerStrategyFamily family, int16_t shSeat);
    void CountEvent(PokerStrategyFamily family, Tally tally, int16_t shSeat, int16_t shPlayerCount);
    // A showdown, and with a strength 1..6 (the hold'em family) the tally of that strength; 80
    // showdowns halve every tally of the cell.
    void CountShowdown(PokerStrategyFamily family, int16_t shSeat, int16_t shPlayerCount,
                       int16_t shStrength = 0);
    void SwapSeats(int16_t shSeat1, int16_t shSeat2);
    const Cell& GetCell(PokerStrategyFamily family, int16_t shSeat, int16_t shPlayerCount) const {
        return cells[family - 1][shSeat][shPlayerCount - MIN_PLAYER_COUNT];
    }

private:
    Cell& At(PokerStrategyFamily family, int16_t shSeat, int16_t shPlayerCount) {
        return cells[family - 1][shSeat][shPlayerCount - MIN_PLAYER_COUNT];
    }

    Cell cells[FAMILY_COUNT][SEAT_COUNT][PLAYER_COUNTS] = {};
};
