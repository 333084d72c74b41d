// The playing strength of a computer seat, as the adapter gives it.
#pragma once

#include <cstdint>

class BridgeAIStrength {
public:
    constexpr BridgeAIStrength() = default;
    constexpr explicit BridgeAIStrength(int32_t value) : m_nValue(value) {}
    constexpr bool operator==(const BridgeAIStrength& rhs) const { return m_nValue == rhs.m_nValue; }

    int32_t m_nValue = 0;
};
