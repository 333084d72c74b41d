// The numbers every Euchre class shares: seats, bids, suits of the older card model and the
// packed card (rank in the low four bits, suit in the next four), with the bowers' rule.
#pragma once

#include <cstdint>

constexpr int EUCHRE_NUM_PLAYERS = 4;
constexpr int EUCHRE_HAND_SIZE = 5;
constexpr int EUCHRE_DECK_SIZE = 24;
constexpr int EUCHRE_NUM_TRICKS = 5;

// Seats (player slots) and table positions.
enum EuchreSeat : int { EUCHRE_SOUTH = 0, EUCHRE_WEST = 1, EUCHRE_NORTH = 2, EUCHRE_EAST = 3 };
enum EuchrePosition : int {
    EUCHRE_POS_NORTH = 0,
    EUCHRE_POS_SOUTH = 1,
    EUCHRE_POS_EAST = 2,
    EUCHRE_POS_WEST = 3
};

// Bid values: a pass, a suit 0..3 named, or the up card ordered up.
constexpr int EUCHRE_BID_PASS = -1;
constexpr int EUCHRE_BID_ORDERUP = 4;

constexpr int EUCHRE_JACK = 11;
constexpr int EUCHRE_ACE = 14;
constexpr int EUCHRE_LEFT_RANK = 15;
constexpr int EUCHRE_RIGHT_RANK = 16;

inline int EuchrePackedRank(uint8_t packed) {
    return packed & 0x0F;
}
inline int EuchrePackedSuit(uint8_t packed) {
    return packed >> 4;
}
// Index 0 to 23 of a packed card of the deck (nine to ace in each suit); -1 for any other value.
inline int EuchrePackedIndex(uint8_t packed) {
    const int rank = EuchrePackedRank(packed), suit = EuchrePackedSuit(packed);
    if (rank < 9 || rank > EUCHRE_ACE || suit > 3) return -1;
    return suit * 6 + rank - 9;
}
inline uint8_t EuchrePack(int rank, int suit) {
    return static_cast<uint8_t>(rank | suit << 4);
}
// 1 black (spades, clubs), 2 red (diamonds, hearts).
inline int EuchreSuitColour(int suit) {
    return suit <= 1 ? 1 : 2;
}
// The other suit of the same colour.
inline int EuchreNextSuit(int suit) {
    return suit ^ 1;
}
inline int EuchreNextSeat(int seat) {
    return (seat + 1) % EUCHRE_NUM_PLAYERS;
}
inline int EuchrePartnerSeat(int seat) {
    return (seat + 2) % EUCHRE_NUM_PLAYERS;
}
inline bool EuchreIsLeftBower(uint8_t packed, int trump) {
    return trump >= 0 && EuchrePackedRank(packed) == EUCHRE_JACK &&
           EuchrePackedSuit(packed) == EuchreNextSuit(trump);
}
// Trump for the left bower, else the card's own suit.
inline int EuchreEffectiveSuit(uint8_t packed, int trump) {
    return EuchreIsLeftBower(packed, trump) ? trump : EuchrePackedSuit(packed);
}
// 16 the right bower, 15 the left, else the face rank.
inline int EuchreTrickRank(uint8_t packed, int trump) {
    const int rank = EuchrePackedRank(packed);
    if (trump < 0 || rank != EUCHRE_JACK) return rank;
    if (EuchrePackedSuit(packed) == trump) return EUCHRE_RIGHT_RANK;
    return EuchrePackedSuit(packed) == EuchreNextSuit(trump) ? EUCHRE_LEFT_RANK : rank;
}
