// A card rank of the computer player: ace 1 (strongest) to two 13.
#pragma once

#include <cstdint>

#include "Card/bridge/ai/bridgeaivalues.h"

class BridgeAIRankBunch;

class BridgeAIRank {
public:
    constexpr BridgeAIRank() = default;
    constexpr explicit BridgeAIRank(int32_t value) : m_nValue(value) {}

    constexpr int GetValue() const { return m_nValue; }
    constexpr bool operator==(const BridgeAIRank& rhs) const { return m_nValue == rhs.m_nValue; }
    // By strength: the smaller integer is the greater rank.
    constexpr bool operator<(const BridgeAIRank& rhs) const { return m_nValue > rhs.m_nValue; }
    constexpr bool operator>(const BridgeAIRank& rhs) const { return m_nValue < rhs.m_nValue; }
    constexpr bool operator<=(const BridgeAIRank& rhs) const { return m_nValue >= rhs.m_nValue; }
    constexpr bool operator>=(const BridgeAIRank& rhs) const { return m_nValue <= rhs.m_nValue; }

    // Two up to ace, and the ace wraps to the two.
    BridgeAIRank GetNextHigher() const;
    // Ace down to two, and the two wraps to the ace.
    BridgeAIRank GetNextLower() const;
    // 1 plus the number of higher ranks not among `played`: 1 is the top card still out.
    int GetEffectiveRank(const BridgeAIRankBunch& played) const;

    int32_t m_nValue = BRIDGEAI_UNSET;
};
