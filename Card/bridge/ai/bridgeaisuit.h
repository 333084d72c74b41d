// A suit of the computer player: spades 14, hearts 15, diamonds 16, clubs 17. Suits have no
// order of their own.
#pragma once

#include <cstdint>

#include "Card/bridge/ai/bridgeaivalues.h"

class BridgeAIDenomination;

class BridgeAISuit {
public:
    constexpr BridgeAISuit() = default;
    constexpr explicit BridgeAISuit(int32_t value) : m_nValue(value) {}

    constexpr bool operator==(const BridgeAISuit& rhs) const { return m_nValue == rhs.m_nValue; }
    constexpr bool IsSuit() const { return m_nValue >= BRIDGEAI_SPADES && m_nValue <= BRIDGEAI_CLUBS; }

    // Clubs, diamonds, hearts, spades, and spades wraps to clubs.
    BridgeAISuit GetNextHigher() const;
    // Spades, hearts, diamonds, clubs, and clubs wraps to spades.
    BridgeAISuit GetNextLower() const;
    // The suit's denomination; notrump (reported) for a value that is no suit.
    BridgeAIDenomination GetDenomination() const;

    int32_t m_nValue = BRIDGEAI_UNSET;
};
