/*
 * Stores a contract as three integers and turns them back into typed values on request. Writing
 * reports bad input but keeps it, so the getters check again and substitute fallbacks.
 */
#include "Card/bridge/ai/bridgeaicontract.h"

#include "Card/bridge/ai/bridgeaicheck.h"

void BridgeAIContract::Set(const BridgeAIContractType& bct, const BridgeAIBid& bb) {
    BRIDGE_CHECK(bb.m_nOddTricks != 0, "bb.m_nOddTricks != 0");
    BRIDGE_CHECK(bb.m_nDenomination != 0, "bb.m_nDenomination != 0");
    BRIDGE_CHECK(!(bct == NoContract), "bct != NoContract");
    // The checks above do not stop the store.
    m_nType = bct.m_nValue;
    m_nOddTricks = bb.m_nOddTricks;
    m_nDenomination = bb.m_nDenomination;
}

BridgeAIContractType BridgeAIContract::GetType() const {
    if (m_nType == Undoubled.m_nValue || m_nType == Doubled.m_nValue || m_nType == Redoubled.m_nValue)
        return BridgeAIContractType(m_nType);
    // Any other type is answered as no contract, and leftover bid values are reported too.
    BRIDGE_CHECK(m_nType == NoContract.m_nValue, "m_nType == NoContract.m_nType");
    BRIDGE_CHECK(m_nOddTricks == 0, "m_nOddTricks == 0");
    BRIDGE_CHECK(m_nDenomination == 0, "m_nDenomination == 0");
    return NoContract;
}

BridgeAIBid BridgeAIContract::GetBid() const {
    BRIDGE_CHECK(!(GetType() == NoContract), "GetType() != NoContract");
    // Each part starts from seven notrump and is replaced separately, so an unset trick count with
    // hearts gives seven hearts. With no contract, both parts stay at this default.
    BridgeAIBid bid(BridgeAIBid::SevenOddTricks, BridgeAIBid::NotrumpDenomination);
    if (m_nOddTricks >= BRIDGEAI_SEVEN_ODD && m_nOddTricks <= BRIDGEAI_ONE_ODD)
        bid.m_nOddTricks = m_nOddTricks;
    else
        BRIDGE_CHECK(false, "false");
    if (m_nDenomination >= BRIDGEAI_NOTRUMP_DENOMINATION && m_nDenomination <= BRIDGEAI_CLUBS_DENOMINATION)
        bid.m_nDenomination = m_nDenomination;
    else
        BRIDGE_CHECK(false, "false");
    return bid;
}
