/*
 * Does set arithmetic on thirteen rank flags and finds the strongest or weakest rank present or
 * missing. The binary operators copy the left operand and apply the compound form to the copy, so
 * neither operand changes. Searches start at the ace end for the highest and at the two end for
 * the lowest; when nothing is found they report it and return a fallback rank.
 */
#include "Card/bridge/ai/bridgeairankbunch.h"

#include "Card/bridge/ai/bridgeaicard.h"
#include "Card/bridge/ai/bridgeaicheck.h"

bool BridgeAIRankBunch::operator==(const BridgeAIRankBunch& rhs) const {
    for (int i = 0; i < 13; i++)
        if (m_bCardRankBag[i] != rhs.m_bCardRankBag[i]) return false;
    return true;
}

BridgeAIRankBunch BridgeAIRankBunch::operator+(const BridgeAIRankBunch& rhs) const {
    BridgeAIRankBunch result = *this;
    return result += rhs;
}

BridgeAIRankBunch BridgeAIRankBunch::operator-(const BridgeAIRankBunch& rhs) const {
    BridgeAIRankBunch result = *this;
    return result -= rhs;
}

// Ranks in `rhs` that this set lacks have no effect: ace and king minus king and queen leaves the
// ace.
BridgeAIRankBunch& BridgeAIRankBunch::operator-=(const BridgeAIRankBunch& rhs) {
    for (int i = 0; i < 13; i++) m_bCardRankBag[i] = m_bCardRankBag[i] && !rhs.m_bCardRankBag[i];
    return *this;
}

BridgeAIRankBunch BridgeAIRankBunch::GetComplement() const {
    BridgeAIRankBunch result;
    for (int i = 0; i < 13; i++) result.m_bCardRankBag[i] = !m_bCardRankBag[i];
    return result;
}

void BridgeAIRankBunch::AddRank(const BridgeAIRank& bcrAdd) {
    // A value that is no rank passes this check, since ContainsRank is false for it; the index
    // test below then drops it.
    BRIDGE_CHECK(!ContainsRank(bcrAdd), "!ContainsRank(bcrAdd)");
    const int index = IndexOf(bcrAdd);
    if (index >= 0) m_bCardRankBag[index] = true;
}

void BridgeAIRankBunch::RemoveRank(const BridgeAIRank& bcrRemove) {
    BRIDGE_CHECK(ContainsRank(bcrRemove), "ContainsRank(bcrRemove)");
    const int index = IndexOf(bcrRemove);
    if (index >= 0) m_bCardRankBag[index] = false;
}

BridgeAIRank BridgeAIRankBunch::GetHighestRank() const {
    for (int i = 0; i < 13; i++)
        if (m_bCardRankBag[i]) return BridgeAIRank(BRIDGEAI_ACE + i);
    // Reached only when no flag is set. The two returned here looks like a real answer, so callers
    // need to rule out an empty set first.
    BRIDGE_CHECK(false, "!IsEmpty()");
    BRIDGE_CHECK(false, "m_bCardRankBag[12]");
    return BridgeAICard::TwoRank;
}

BridgeAIRank BridgeAIRankBunch::GetLowestRank() const {
    for (int i = 12; i >= 0; i--)
        if (m_bCardRankBag[i]) return BridgeAIRank(BRIDGEAI_ACE + i);
    BRIDGE_CHECK(false, "!IsEmpty()");
    BRIDGE_CHECK(false, "m_bCardRankBag[0]");
    return BridgeAICard::AceRank;
}

// With ace and king held, the first clear flag is index 2, which gives value 3, the queen.
BridgeAIRank BridgeAIRankBunch::GetHighestMissingRank() const {
    for (int i = 0; i < 13; i++)
        if (!m_bCardRankBag[i]) return BridgeAIRank(BRIDGEAI_ACE + i);
    BRIDGE_CHECK(false, "!IsFull()");
    BRIDGE_CHECK(false, "!m_bCardRankBag[12]");
    return BridgeAICard::TwoRank;
}

BridgeAIRank BridgeAIRankBunch::GetLowestMissingRank() const {
    for (int i = 12; i >= 0; i--)
        if (!m_bCardRankBag[i]) return BridgeAIRank(BRIDGEAI_ACE + i);
    BRIDGE_CHECK(false, "!IsFull()");
    BRIDGE_CHECK(false, "!m_bCardRankBag[0]");
    return BridgeAICard::AceRank;
}
