// The SAYC player's numbering of calls and of auctions: one code per call (0 Pass, 1..35 the
// bids 1C..7NT, 36 Double, 37 Redouble) and one line code per side, each call a hex digit.
#pragma once

#include <climits>
#include <cstdint>

#include "Card/bridge/ai/bridgeaicall.h"

enum BridgeAICallCode {
    CALLCODE_PASS = 0,
    CALLCODE_DOUBLE = 36,
    CALLCODE_REDOUBLE = 37,
    CALLCODE_COUNT = 38,
};

// Suit index: clubs 0, diamonds 1, hearts 2, spades 3; 4 stands for notrump in bid codes.
enum BridgeAISuitIndex {
    SUIT_CLUBS = 0,
    SUIT_DIAMONDS = 1,
    SUIT_HEARTS = 2,
    SUIT_SPADES = 3,
    SUIT_NOTRUMP = 4
};

// The code of the bid of `level` (1..7) in the denomination of index 0..4 (clubs .. notrump).
constexpr int BidCode(int level, int denominationIndex) {
    return 5 * (level - 1) + denominationIndex + 1;
}
constexpr int BidCodeLevel(int code) {
    return (code - 1) / 5 + 1;
}
// Clubs 0 .. notrump 4.
constexpr int BidCodeDenomination(int code) {
    return (code - 1) % 5;
}
constexpr bool IsBidCode(int code) {
    return code >= 1 && code <= 35;
}

// Line codes the framework names; the rule issues add the rest.
constexpr int32_t LINE_OPEN = 0;
constexpr int32_t LINE_Pa = 0xE;
constexpr int32_t LINE_Db = 0xB;
constexpr int32_t LINE_OVERLONG = INT_MAX;

BridgeAICall GetCallFromCode(int nCallCode);
int GetCodeFromCall(const BridgeAICall& call);
BridgeAISuit GetSuitFromIndex(int nSuitCode);
// The code's suit index of a suit; spades for a value that is none.
int GetIndexFromSuit(const BridgeAISuit& suit);
