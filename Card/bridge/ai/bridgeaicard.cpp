/*
 * Holds the slow paths of the inline card accessors, entered when a field is unset or out of
 * range. Each reports what is wrong and still returns a usable value.
 */
#include "Card/bridge/ai/bridgeaicard.h"

#include "Card/bridge/ai/bridgeaicheck.h"

BridgeAISuit BridgeAICard::ReportedSuit() const {
    BRIDGE_CHECK(m_nSuit != 0, "m_nSuit != 0");
    BRIDGE_CHECK(m_nRank != 0, "m_nRank != 0");
    // A valid suit still comes back when only the rank is unset.
    if (m_nSuit >= BRIDGEAI_SPADES && m_nSuit <= BRIDGEAI_CLUBS) return BridgeAISuit(m_nSuit);
    BRIDGE_CHECK(false, "false");
    return SpadesSuit;
}

BridgeAIRank BridgeAICard::ReportedRank() const {
    BRIDGE_CHECK(m_nSuit != 0, "m_nSuit != 0");
    BRIDGE_CHECK(m_nRank != 0, "m_nRank != 0");
    if (m_nRank >= BRIDGEAI_ACE && m_nRank <= BRIDGEAI_TWO) return BridgeAIRank(m_nRank);
    BRIDGE_CHECK(false, "false");
    return AceRank;
}

bool BridgeAICard::ReportedEquals(const BridgeAICard& bcRHS) const {
    BRIDGE_CHECK(m_nSuit != 0, "m_nSuit != 0");
    BRIDGE_CHECK(m_nRank != 0, "m_nRank != 0");
    BRIDGE_CHECK(bcRHS.m_nSuit != 0, "bcRHS.m_nSuit != 0");
    BRIDGE_CHECK(bcRHS.m_nRank != 0, "bcRHS.m_nRank != 0");
    // Two wholly unset cards compare equal after four reports.
    return m_nSuit == bcRHS.m_nSuit && m_nRank == bcRHS.m_nRank;
}
