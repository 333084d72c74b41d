// The integers behind the computer player's named constants: distinct, non-zero, and within
// each type the strongest has the smallest value. 0 means unset everywhere.
#pragma once

#include <cstdint>

enum BridgeAIValue : int32_t {
    BRIDGEAI_UNSET = 0,
    // Ranks, ace to two; the rank value doubles as a number (ace 1 ... two 13).
    BRIDGEAI_ACE = 1,
    BRIDGEAI_KING = 2,
    BRIDGEAI_QUEEN = 3,
    BRIDGEAI_JACK = 4,
    BRIDGEAI_TEN = 5,
    BRIDGEAI_NINE = 6,
    BRIDGEAI_EIGHT = 7,
    BRIDGEAI_SEVEN = 8,
    BRIDGEAI_SIX = 9,
    BRIDGEAI_FIVE = 10,
    BRIDGEAI_FOUR = 11,
    BRIDGEAI_THREE = 12,
    BRIDGEAI_TWO = 13,
    BRIDGEAI_SPADES = 14,
    BRIDGEAI_HEARTS = 15,
    BRIDGEAI_DIAMONDS = 16,
    BRIDGEAI_CLUBS = 17,
    BRIDGEAI_NOTRUMP_DENOMINATION = 18,
    BRIDGEAI_SPADES_DENOMINATION = 19,
    BRIDGEAI_HEARTS_DENOMINATION = 20,
    BRIDGEAI_DIAMONDS_DENOMINATION = 21,
    BRIDGEAI_CLUBS_DENOMINATION = 22,
    BRIDGEAI_SEVEN_ODD = 23,
    BRIDGEAI_SIX_ODD = 24,
    BRIDGEAI_FIVE_ODD = 25,
    BRIDGEAI_FOUR_ODD = 26,
    BRIDGEAI_THREE_ODD = 27,
    BRIDGEAI_TWO_ODD = 28,
    BRIDGEAI_ONE_ODD = 29,
    BRIDGEAI_CALL_BID = 30,
    BRIDGEAI_CALL_REDOUBLE = 31,
    BRIDGEAI_CALL_DOUBLE = 32,
    BRIDGEAI_CALL_PASS = 33,
    BRIDGEAI_NORTH = 34,
    BRIDGEAI_EAST = 35,
    BRIDGEAI_SOUTH = 36,
    BRIDGEAI_WEST = 37,
    BRIDGEAI_NORTHSOUTH = 38,
    BRIDGEAI_EASTWEST = 39,
    BRIDGEAI_NOCONTRACT = 40,
    BRIDGEAI_UNDOUBLED = 41,
    BRIDGEAI_DOUBLED = 42,
    BRIDGEAI_REDOUBLED = 43,
};

// The plausibility scale of calls, leads, plays and trial deals.
enum BridgeAIPlausibility {
    ILLEGAL = -1,
    INCORRECT = 0,
    UNLIKELY = 1,
    PLAUSIBLE = 2,
    CORRECT = 3,
};
