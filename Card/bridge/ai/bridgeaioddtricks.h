// A bid level of the computer player: seven odd tricks 23 (highest) to one 29.
#pragma once

#include <cstdint>

#include "Card/bridge/ai/bridgeaivalues.h"

// Wraps a bid level whose stored numbers run downwards, so the comparisons are reversed to make a
// higher level compare greater. Stepping changes the stored value by one and wraps at both ends,
// and GetNumber and FromNumber convert to and from the ordinary level.
class BridgeAIOddTricks {
public:
    constexpr BridgeAIOddTricks() = default;
    constexpr explicit BridgeAIOddTricks(int32_t value) : m_nValue(value) {}

    constexpr bool operator==(const BridgeAIOddTricks& rhs) const { return m_nValue == rhs.m_nValue; }
    // Seven is stored as 23 and one as 29, so the larger stored number is the lower level.
    constexpr bool operator<(const BridgeAIOddTricks& rhs) const { return m_nValue > rhs.m_nValue; }
    constexpr bool operator>(const BridgeAIOddTricks& rhs) const { return m_nValue < rhs.m_nValue; }
    constexpr bool operator<=(const BridgeAIOddTricks& rhs) const { return m_nValue >= rhs.m_nValue; }
    constexpr bool operator>=(const BridgeAIOddTricks& rhs) const { return m_nValue <= rhs.m_nValue; }

    // One up to seven, and seven wraps to one.
    BridgeAIOddTricks GetNextHigher() const {
        return BridgeAIOddTricks(m_nValue == BRIDGEAI_SEVEN_ODD ? BRIDGEAI_ONE_ODD : m_nValue - 1);
    }
    BridgeAIOddTricks GetNextLower() const {
        return BridgeAIOddTricks(m_nValue == BRIDGEAI_ONE_ODD ? BRIDGEAI_SEVEN_ODD : m_nValue + 1);
    }
    // 1 to 7.
    int GetNumber() const { return BRIDGEAI_ONE_ODD + 1 - m_nValue; }
    // The inverse of GetNumber, with no range check: level 3 becomes 29 + 1 - 3 = 27, and 27 gives
    // 3 again.
    static BridgeAIOddTricks FromNumber(int level) { return BridgeAIOddTricks(BRIDGEAI_ONE_ODD + 1 - level); }

    int32_t m_nValue = BRIDGEAI_UNSET;
};
