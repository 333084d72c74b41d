/*
 * Steps ranks through a closed cycle where the ace has the smallest value, and finds a card's
 * standing among unplayed ranks by subtracting the higher ones already played.
 */
#include "Card/bridge/bridgeairank.h"

#include "Card/bridge/bridgeaicheck.h"
#include "Card/bridge/bridgeairankbunch.h"

BridgeAIRank BridgeAIRank::GetNextHigher() const {
    return BridgeAIRank(m_nValue == BRIDGEAI_ACE ? BRIDGEAI_TWO : m_nValue - 1);
}

BridgeAIRank BridgeAIRank::GetNextLower() const {
    return BridgeAIRank(m_nValue == BRIDGEAI_TWO ? BRIDGEAI_ACE : m_nValue + 1);
}

int BridgeAIRank::GetEffectiveRank(const BridgeAIRankBunch& played) const {
    int n = m_nValue;
    // A value outside the ranks skips the loop and is returned unchanged.
    for (BridgeAIRank r = *this;
         r.m_nValue != BRIDGEAI_ACE && r.m_nValue >= BRIDGEAI_ACE && r.m_nValue <= BRIDGEAI_TWO;) {
        r = r.GetNextHigher();
        if (played.ContainsRank(r)) n--;
    }
    BRIDGE_CHECK(n >= 1, "nReturn >= 1");
    BRIDGE_CHECK(n <= 13 - played.GetCount(), "nReturn <= (13 - brbPlayedCards.GetCount())");
    return n;
}
