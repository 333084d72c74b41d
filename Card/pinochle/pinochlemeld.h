// The meld types with their classes and values, and one entry of a player's meld list.
#pragma once

#include <cstdint>

enum PinochleMeldType {
    mtNone = 0,
    mtDix = 1,
    mtDixTraded = 2,
    mtPinochle = 3,
    mtAcesAround = 4,
    mtKingsAround = 5,
    mtQueensAround = 6,
    mtJacksAround = 7,
    mtMarriage = 8,
    mtRoyalMarriage = 9,
    mtRun = 10,
    mtRunOverMarriage = 11,
    mtLast = 12,
};

constexpr int MELD_TILES = 12;

// Stored as reserved, count, suit, type.
struct MeldEntry {
    uint8_t reserved = 0;
    uint8_t count = 0;
    uint8_t suit = 0;
    uint8_t type = mtNone;
};

// The class a meld type uses its cards in (1 suit melds, 2 around, 3 pinochle and dix).
int GetPinochleMeldClass(int type);
// The value of `count` copies of a meld; type 0 and count 0 are worth 0. A run over a marriage
// outside two-hand asserts and is worth 0.
int GetPinochleMeldValue(int type, int count, bool twoHand);
