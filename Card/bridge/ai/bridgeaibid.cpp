/*
 * Reads and orders bids whose codes run backwards, with seven odd tricks and notrump as the lowest
 * values. The getters report a bad code and still return a usable one.
 */
#include "Card/bridge/ai/bridgeaibid.h"

#include "Card/bridge/ai/bridgeaicheck.h"

// Both halves must be set, even though only the level is returned.
BridgeAIOddTricks BridgeAIBid::GetOddTricks() const {
    BRIDGE_CHECK(m_nOddTricks != 0, "m_nOddTricks != 0");
    BRIDGE_CHECK(m_nDenomination != 0, "m_nDenomination != 0");
    if (m_nOddTricks >= BRIDGEAI_SEVEN_ODD && m_nOddTricks <= BRIDGEAI_ONE_ODD)
        return BridgeAIOddTricks(m_nOddTricks);
    BRIDGE_CHECK(false, "false");
    return OneOddTrick;
}

BridgeAIDenomination BridgeAIBid::GetDenomination() const {
    BRIDGE_CHECK(m_nOddTricks != 0, "m_nOddTricks != 0");
    BRIDGE_CHECK(m_nDenomination != 0, "m_nDenomination != 0");
    if (m_nDenomination >= BRIDGEAI_NOTRUMP_DENOMINATION && m_nDenomination <= BRIDGEAI_CLUBS_DENOMINATION)
        return BridgeAIDenomination(m_nDenomination);
    BRIDGE_CHECK(false, "false");
    return ClubsDenomination;
}

// The level decides first: 1NT is below 2C because two has the smaller code. At equal levels the
// denomination decides, so 1S is below 1NT.
bool BridgeAIBid::operator<(const BridgeAIBid& bbRHS) const {
    BRIDGE_CHECK(m_nOddTricks != 0, "m_nOddTricks != 0");
    BRIDGE_CHECK(m_nDenomination != 0, "m_nDenomination != 0");
    BRIDGE_CHECK(bbRHS.m_nOddTricks != 0, "bbRHS.m_nOddTricks != 0");
    BRIDGE_CHECK(bbRHS.m_nDenomination != 0, "bbRHS.m_nDenomination != 0");
    // Smaller integers are higher levels and higher denominations.
    if (m_nOddTricks != bbRHS.m_nOddTricks) return m_nOddTricks > bbRHS.m_nOddTricks;
    return m_nDenomination > bbRHS.m_nDenomination;
}
