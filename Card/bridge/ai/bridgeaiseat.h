// A seat of the computer player: North 34, East 35, South 36, West 37. Records that keep a
// seat as a number use its index, North 0 to West 3.
#pragma once

#include <cstdint>

#include "Card/bridge/ai/bridgeaiside.h"

class BridgeAISeat {
public:
    static const BridgeAISeat North;
    static const BridgeAISeat East;
    static const BridgeAISeat South;
    static const BridgeAISeat West;

    constexpr BridgeAISeat() = default;
    constexpr explicit BridgeAISeat(int32_t value) : m_nValue(value) {}
    static constexpr BridgeAISeat FromIndex(int index) { return BridgeAISeat(BRIDGEAI_NORTH + (index & 3)); }

    constexpr bool operator==(const BridgeAISeat& rhs) const { return m_nValue == rhs.m_nValue; }
    constexpr bool IsSeat() const { return m_nValue >= BRIDGEAI_NORTH && m_nValue <= BRIDGEAI_WEST; }
    // North 0, East 1, South 2, West 3; -1 for a value that is no seat.
    constexpr int GetIndex() const { return IsSeat() ? m_nValue - BRIDGEAI_NORTH : -1; }
    // The left-hand opponent.
    constexpr BridgeAISeat GetNext() const { return FromIndex(GetIndex() + 1); }
    // The right-hand opponent.
    constexpr BridgeAISeat GetPrevious() const { return FromIndex(GetIndex() + 3); }
    constexpr BridgeAISeat GetPartner() const { return FromIndex(GetIndex() + 2); }
    constexpr BridgeAISide GetSide() const {
        return BridgeAISide(GetIndex() % 2 == 0 ? BRIDGEAI_NORTHSOUTH : BRIDGEAI_EASTWEST);
    }

    int32_t m_nValue = BRIDGEAI_UNSET;
};

inline constexpr BridgeAISeat BridgeAISeat::North{BRIDGEAI_NORTH};
inline constexpr BridgeAISeat BridgeAISeat::East{BRIDGEAI_EAST};
inline constexpr BridgeAISeat BridgeAISeat::South{BRIDGEAI_SOUTH};
inline constexpr BridgeAISeat BridgeAISeat::West{BRIDGEAI_WEST};
