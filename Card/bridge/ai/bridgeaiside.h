// A side of the computer player: North-South 38, East-West 39.
#pragma once

#include <cstdint>

#include "Card/bridge/ai/bridgeaivalues.h"

class BridgeAISide {
public:
    static const BridgeAISide NorthSouth;
    static const BridgeAISide EastWest;

    constexpr BridgeAISide() = default;
    constexpr explicit BridgeAISide(int32_t value) : m_nValue(value) {}

    constexpr bool operator==(const BridgeAISide& rhs) const { return m_nValue == rhs.m_nValue; }
    // Every value except North-South gives North-South, the unset one included, so the result is a
    // real side even when the input is not.
    constexpr BridgeAISide GetOpponents() const {
        return BridgeAISide(m_nValue == BRIDGEAI_NORTHSOUTH ? BRIDGEAI_EASTWEST : BRIDGEAI_NORTHSOUTH);
    }
    // North-South 0, East-West 1; -1 for a value that is no side.
    constexpr int GetIndex() const {
        // The result serves as an array index, so callers test for -1 before using it.
        return m_nValue == BRIDGEAI_NORTHSOUTH ? 0 : m_nValue == BRIDGEAI_EASTWEST ? 1 : -1;
    }

    int32_t m_nValue = BRIDGEAI_UNSET;
};

// Defined after the class because a constexpr member of the class's own type needs the complete
// type; inline lets several source files include the header.
inline constexpr BridgeAISide BridgeAISide::NorthSouth{BRIDGEAI_NORTHSOUTH};
inline constexpr BridgeAISide BridgeAISide::EastWest{BRIDGEAI_EASTWEST};
