/*
 * Wraps a call as a type code plus the two halves of a bid, and checks on reading that they fit
 * together. Bad codes are reported and then replaced, so callers continue with a usable value.
 */
#include "Card/bridge/ai/bridgeaicall.h"

#include "Card/bridge/ai/bridgeaicheck.h"

// Copies the raw codes, so an incomplete bid is reported but still stored.
BridgeAICall::BridgeAICall(const BridgeAIBid& bb)
    : m_nType(BRIDGEAI_CALL_BID), m_nBidOddTricks(bb.m_nOddTricks), m_nBidDenomination(bb.m_nDenomination) {
    BRIDGE_CHECK(bb.m_nOddTricks != 0, "bb.m_nOddTricks != 0");
    BRIDGE_CHECK(bb.m_nDenomination != 0, "bb.m_nDenomination != 0");
}

BridgeAICallType BridgeAICall::GetType() const {
    BRIDGE_CHECK(m_nType != 0, "m_nType != 0");
    BRIDGE_CHECK(m_nType != Bid.m_nValue || (m_nBidOddTricks != 0 && m_nBidDenomination != 0),
                 "(m_nType != Bid.m_nType) || ((m_nBidOddTricks != 0) && (m_nBidDenomination != 0))");
    if (m_nType == Pass.m_nValue || m_nType == Double.m_nValue || m_nType == Redouble.m_nValue)
        return BridgeAICallType(m_nType);
    // An unset or unknown code also ends up here and is treated as a bid.
    return Bid;
}

BridgeAIBid BridgeAICall::GetBid() const {
    BRIDGE_CHECK(GetType() == Bid, "GetType() == Bid");
    // Starts from 7NT and replaces each half only if its code is in range, so a bad level with
    // hearts gives 7H. BridgeAIBid's own getters fall back to one and clubs instead.
    BridgeAIBid bid(BridgeAIBid::SevenOddTricks, BridgeAIBid::NotrumpDenomination);
    if (m_nBidOddTricks >= BRIDGEAI_SEVEN_ODD && m_nBidOddTricks <= BRIDGEAI_ONE_ODD)
        bid.m_nOddTricks = m_nBidOddTricks;
    else
        BRIDGE_CHECK(false, "false");
    if (m_nBidDenomination >= BRIDGEAI_NOTRUMP_DENOMINATION &&
        m_nBidDenomination <= BRIDGEAI_CLUBS_DENOMINATION)
        bid.m_nDenomination = m_nBidDenomination;
    else
        BRIDGE_CHECK(false, "false");
    return bid;
}

// The bid halves are compared for every type, so two passes are equal only if those fields match
// too.
bool BridgeAICall::operator==(const BridgeAICall& bcRHS) const {
    BRIDGE_CHECK(m_nType != 0, "m_nType != 0");
    BRIDGE_CHECK(m_nType != Bid.m_nValue || (m_nBidOddTricks != 0 && m_nBidDenomination != 0),
                 "(m_nType != Bid.m_nType) || ((m_nBidOddTricks != 0) && (m_nBidDenomination != 0))");
    BRIDGE_CHECK(bcRHS.m_nType != 0, "bcRHS.m_nType != 0");
    BRIDGE_CHECK(
        bcRHS.m_nType != Bid.m_nValue || (bcRHS.m_nBidOddTricks != 0 && bcRHS.m_nBidDenomination != 0),
        "(bcRHS.m_nType != Bid.m_nType) || ((bcRHS.m_nBidOddTricks != 0) && "
        "(bcRHS.m_nBidDenomination != 0))");
    return m_nType == bcRHS.m_nType && m_nBidOddTricks == bcRHS.m_nBidOddTricks &&
           m_nBidDenomination == bcRHS.m_nBidDenomination;
}
