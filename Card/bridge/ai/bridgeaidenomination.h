// A denomination of the computer player: notrump 18 (highest), spades 19 ... clubs 22.
#pragma once

#include <cstdint>

#include "Card/bridge/ai/bridgeaisuit.h"
#include "Card/bridge/ai/bridgeaivalues.h"

class BridgeAIDenomination {
public:
    constexpr BridgeAIDenomination() = default;
    constexpr explicit BridgeAIDenomination(int32_t value) : m_nValue(value) {}

    constexpr bool operator==(const BridgeAIDenomination& rhs) const { return m_nValue == rhs.m_nValue; }
    // Clubs lowest, notrump highest: the smaller integer is the greater.
    constexpr bool operator<(const BridgeAIDenomination& rhs) const { return m_nValue > rhs.m_nValue; }
    constexpr bool operator>(const BridgeAIDenomination& rhs) const { return m_nValue < rhs.m_nValue; }
    constexpr bool operator<=(const BridgeAIDenomination& rhs) const { return m_nValue >= rhs.m_nValue; }
    constexpr bool operator>=(const BridgeAIDenomination& rhs) const { return m_nValue <= rhs.m_nValue; }

    // Clubs up to notrump, and notrump wraps to clubs.
    BridgeAIDenomination GetNextHigher() const;
    BridgeAIDenomination GetNextLower() const;
    // The suit of a suit denomination; clubs (reported) for notrump.
    BridgeAISuit GetSuit() const;
    // Clubs 1, diamonds 2, hearts 3, spades 4, notrump 5.
    int GetNumber() const { return BRIDGEAI_CLUBS_DENOMINATION + 1 - m_nValue; }

    int32_t m_nValue = BRIDGEAI_UNSET;
};
