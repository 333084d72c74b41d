// A bid of the computer player: a level and a denomination, 0 while unset. Holds the named
// denominations and levels.
#pragma once

#include <cstdint>

#include "Card/bridge/ai/bridgeaidenomination.h"
#include "Card/bridge/ai/bridgeaioddtricks.h"

// Keeps level and denomination as plain integers, so a bid can be filled in half by half. Code
// that reads the fields directly has to allow for unset halves, which the getters and the ordering
// report.
class BridgeAIBid {
public:
    static constexpr BridgeAIDenomination NotrumpDenomination{BRIDGEAI_NOTRUMP_DENOMINATION};
    static constexpr BridgeAIDenomination SpadesDenomination{BRIDGEAI_SPADES_DENOMINATION};
    static constexpr BridgeAIDenomination HeartsDenomination{BRIDGEAI_HEARTS_DENOMINATION};
    static constexpr BridgeAIDenomination DiamondsDenomination{BRIDGEAI_DIAMONDS_DENOMINATION};
    static constexpr BridgeAIDenomination ClubsDenomination{BRIDGEAI_CLUBS_DENOMINATION};
    static constexpr BridgeAIOddTricks SevenOddTricks{BRIDGEAI_SEVEN_ODD};
    static constexpr BridgeAIOddTricks SixOddTricks{BRIDGEAI_SIX_ODD};
    static constexpr BridgeAIOddTricks FiveOddTricks{BRIDGEAI_FIVE_ODD};
    static constexpr BridgeAIOddTricks FourOddTricks{BRIDGEAI_FOUR_ODD};
    static constexpr BridgeAIOddTricks ThreeOddTricks{BRIDGEAI_THREE_ODD};
    static constexpr BridgeAIOddTricks TwoOddTricks{BRIDGEAI_TWO_ODD};
    static constexpr BridgeAIOddTricks OneOddTrick{BRIDGEAI_ONE_ODD};

    // Leaves both halves unset, so the bid must be filled in before it is read or ordered.
    constexpr BridgeAIBid() = default;
    constexpr BridgeAIBid(const BridgeAIOddTricks& oddTricks, const BridgeAIDenomination& denomination)
        : m_nOddTricks(oddTricks.m_nValue), m_nDenomination(denomination.m_nValue) {}

    void Set(const BridgeAIOddTricks& oddTricks, const BridgeAIDenomination& denomination) {
        m_nOddTricks = oddTricks.m_nValue;
        m_nDenomination = denomination.m_nValue;
    }
    // Changes the level alone and leaves the denomination, so the bid may stay incomplete.
    void SetOddTricks(const BridgeAIOddTricks& oddTricks) { m_nOddTricks = oddTricks.m_nValue; }
    void SetDenomination(const BridgeAIDenomination& denomination) {
        m_nDenomination = denomination.m_nValue;
    }
    // One odd trick or clubs (reported) for a value that is none.
    BridgeAIOddTricks GetOddTricks() const;
    // Needs the level to be set as well, otherwise it reports.
    BridgeAIDenomination GetDenomination() const;
    // Tests only that both halves are set, not that they are in range.
    bool IsComplete() const { return m_nOddTricks != 0 && m_nDenomination != 0; }

    // Compares the raw codes without any report, so two unset bids are equal.
    bool operator==(const BridgeAIBid& rhs) const {
        return m_nOddTricks == rhs.m_nOddTricks && m_nDenomination == rhs.m_nDenomination;
    }
    // The auction order: 1C, 1D, 1H, 1S, 1NT, 2C ... 7NT.
    bool operator<(const BridgeAIBid& bbRHS) const;
    // This and the next two are derived from operator<, so they share its order and its reports on
    // unset halves.
    bool operator>(const BridgeAIBid& bbRHS) const { return bbRHS < *this; }
    bool operator<=(const BridgeAIBid& bbRHS) const { return !(bbRHS < *this); }
    bool operator>=(const BridgeAIBid& bbRHS) const { return !(*this < bbRHS); }

    // Lower values mean higher levels, so comparing this field directly gives the reverse of the
    // auction order.
    int32_t m_nOddTricks = BRIDGEAI_UNSET;
    int32_t m_nDenomination = BRIDGEAI_UNSET;
};
