/*
 * Moves a rank one step up or down the circle of thirteen and counts how high a card stands once
 * stronger ranks are gone. A smaller value is a stronger rank, so higher means minus one.
 */
#include "Card/bridge/ai/bridgeairank.h"

#include "Card/bridge/ai/bridgeaicheck.h"
#include "Card/bridge/ai/bridgeairankbunch.h"

BridgeAIRank BridgeAIRank::GetNextHigher() const {
    return BridgeAIRank(m_nValue == BRIDGEAI_ACE ? BRIDGEAI_TWO : m_nValue - 1);
}

BridgeAIRank BridgeAIRank::GetNextLower() const {
    return BridgeAIRank(m_nValue == BRIDGEAI_TWO ? BRIDGEAI_ACE : m_nValue + 1);
}

int BridgeAIRank::GetEffectiveRank(const BridgeAIRankBunch& played) const {
    int n = m_nValue;
    // Each higher rank already played moves this one up.
    if (m_nValue >= BRIDGEAI_ACE && m_nValue <= BRIDGEAI_TWO) {
        for (int higher = BRIDGEAI_ACE; higher < m_nValue; higher++)
            n -= played.m_bCardRankBag[higher - BRIDGEAI_ACE] ? 1 : 0;
    }
    BRIDGE_CHECK(n >= 1, "nReturn >= 1");
    // The rank itself must not be in `played`: a two with only the two played gives 13 against a
    // limit of 12.
    BRIDGE_CHECK(n <= 13 - played.GetCount(), "nReturn <= (13 - brbPlayedCards.GetCount())");
    return n;
}
