/*
 * Implements the set operations on cards by applying each to the four rank bunches in turn. Single
 * cards are routed to a bunch by their suit, while whole-suit changes go rank by rank. Misuse is
 * reported, and the operation then does what it still can.
 */
#include "Card/bridge/ai/bridgeaicardbunch.h"

#include "Card/bridge/ai/bridgeaicheck.h"

bool BridgeAICardBunch::operator==(const BridgeAICardBunch& rhs) const {
    for (int s = 0; s < 4; s++)
        if (!(m_brbSuits[s] == rhs.m_brbSuits[s])) return false;
    return true;
}

BridgeAICardBunch BridgeAICardBunch::operator-(const BridgeAICardBunch& rhs) const {
    BridgeAICardBunch result = *this;
    return result -= rhs;
}

BridgeAICardBunch& BridgeAICardBunch::operator-=(const BridgeAICardBunch& rhs) {
    for (int s = 0; s < 4; s++) m_brbSuits[s] -= rhs.m_brbSuits[s];
    return *this;
}

BridgeAICardBunch BridgeAICardBunch::GetComplement() const {
    BridgeAICardBunch result;
    for (int s = 0; s < 4; s++) result.m_brbSuits[s] = m_brbSuits[s].GetComplement();
    return result;
}

// A duplicate is reported and then skipped, so the set stays as it was.
void BridgeAICardBunch::AddCard(const BridgeAICard& bcAdd) {
    BRIDGE_CHECK(!ContainsCard(bcAdd), "!ContainsCard(bcAdd)");
    BridgeAIRankBunch& bunch = BunchOf(bcAdd);
    if (!bunch.ContainsRank(bcAdd.GetRank())) bunch.AddRank(bcAdd.GetRank());
}

// Removing an absent card is likewise reported and changes nothing.
void BridgeAICardBunch::RemoveCard(const BridgeAICard& bcRemove) {
    BRIDGE_CHECK(ContainsCard(bcRemove), "ContainsCard(bcRemove)");
    BridgeAIRankBunch& bunch = BunchOf(bcRemove);
    if (bunch.ContainsRank(bcRemove.GetRank())) bunch.RemoveRank(bcRemove.GetRank());
}

void BridgeAICardBunch::AddRanks(const BridgeAISuit& suit, const BridgeAIRankBunch& ranks) {
    const int index = SuitIndex(suit);
    for (int i = 0; i < 13; i++) {
        if (!ranks.m_bCardRankBag[i]) continue;
        // The suit is tested inside the loop, so a value that is no suit is reported once per rank
        // present, and not at all when the ranks are empty. Slot 0 is the ace and slot 12 the two.
        if (BRIDGE_CHECK(index >= 0, "false")) m_brbSuits[index].AddRank(BridgeAIRank(BRIDGEAI_ACE + i));
    }
}

void BridgeAICardBunch::RemoveRanks(const BridgeAISuit& suit, const BridgeAIRankBunch& ranks) {
    const int index = SuitIndex(suit);
    for (int i = 0; i < 13; i++) {
        if (!ranks.m_bCardRankBag[i]) continue;
        if (BRIDGE_CHECK(index >= 0, "false")) m_brbSuits[index].RemoveRank(BridgeAIRank(BRIDGEAI_ACE + i));
    }
}

bool BridgeAICardBunch::IsEmpty() const {
    return GetCount() == 0;
}

bool BridgeAICardBunch::IsFull() const {
    return GetCount() == 52;
}

BridgeAICard BridgeAICardBunch::RemoveFirstCard() {
    BRIDGE_CHECK(!IsEmpty(), "!IsEmpty()");
    // The search stops at index 3 without testing clubs, which keeps the index in range even for
    // an empty set.
    int s = 0;
    while (s < 3 && m_brbSuits[s].IsEmpty()) s++;
    const BridgeAIRank rank = m_brbSuits[s].GetHighestRank();
    const BridgeAICard card(rank, BridgeAISuit(BRIDGEAI_SPADES + s));
    // On an empty set the rank is only a fallback, so it is removed only if present; a card is
    // returned either way.
    if (m_brbSuits[s].ContainsRank(rank)) m_brbSuits[s].RemoveRank(rank);
    return card;
}
