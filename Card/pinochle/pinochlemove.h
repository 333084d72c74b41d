// The move record every change of a Pinochle hand travels in: a type and 128 value bytes.
#pragma once

#include <cstdint>

enum PinochleMoveType {
    GMPI_DEAL = 0,
    GMPI_BID = 1,
    GMPI_CHOOSETRUMP = 2,
    GMPI_PASS = 3,
    GMPI_MELD = 4,
    GMPI_PLAY = 5,
};

constexpr int PINOCHLE_MOVE_VALUES = 128;
// GMPI_MELD: count at 0, the 12 entries at 1, the points at 49, the group counter at 51, then
// three bytes per hand card (code, group, class bits) from 52.
constexpr int PINOCHLE_MELD_POINTS_AT = 49;
constexpr int PINOCHLE_MELD_COUNTER_AT = 51;
constexpr int PINOCHLE_MELD_CARDS_AT = 52;

struct PinochleMove {
    uint8_t type = 0;
    uint8_t values[PINOCHLE_MOVE_VALUES] = {};
};
static_assert(sizeof(PinochleMove) == 129);
