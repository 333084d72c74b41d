/*
 * Keeps a fixed table of card groups, each with a percentage, and answers questions about a card
 * or the totals by scanning it. A group whose first entry is EMPTY_CARD is a free slot, so
 * AddGroup fills the table from the front until Clear empties it. The spade allowance stands
 * outside the groups and starts both totals.
 */
#include "Card/spades/ai/spadesbidthoughts.h"

#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/random.h"

SpadesBidThoughts& SpadesBidThoughts::operator=(const SpadesBidThoughts& other) {
    for (int i = 0; i < SPADES_BID_GROUPS; i++) {
        CopyCards(m_aaGroups[i], other.m_aaGroups[i], SPADES_GROUP_SIZE);
        m_anChance[i] = other.m_anChance[i];
    }
    m_nSpadeAllowance = other.m_nSpadeAllowance;
    return *this;
}

void SpadesBidThoughts::Clear() {
    for (int i = 0; i < SPADES_BID_GROUPS; i++) {
        ClearCards(m_aaGroups[i], SPADES_GROUP_SIZE);
        m_anChance[i] = 0;
    }
    m_nSpadeAllowance = 0;
}

void SpadesBidThoughts::AddGroup(int chance, CardCode cards[SPADES_GROUP_SIZE]) {
    int slot = -1;
    for (int i = 0; i < SPADES_BID_GROUPS && slot < 0; i++)
        if (m_aaGroups[i][0] == EMPTY_CARD) slot = i;
    if (slot < 0) {
        Assert("false", "spadesbidthoughts", __LINE__);
        // With every slot taken, a random group gives way and its chance leaves the totals.
        slot = RandomInt(SPADES_BID_GROUPS);
    }
    CopyCards(m_aaGroups[slot], cards, SPADES_GROUP_SIZE);
    m_anChance[slot] = chance;
    ClearCards(cards, SPADES_GROUP_SIZE);
}

int SpadesBidThoughts::GetTotal() const {
    int total = m_nSpadeAllowance;
    for (int i = 0; i < SPADES_BID_GROUPS; i++) total += m_anChance[i];
    return total;
}

int SpadesBidThoughts::GetSpadeTotal() const {
    int total = m_nSpadeAllowance;
    // A group counts in full for a single spade: chances of 80 with a spade and 50 without, plus
    // an allowance of 100, give 180.
    for (int i = 0; i < SPADES_BID_GROUPS; i++)
        if (CountCardsOfSuit(m_aaGroups[i], SPADES_GROUP_SIZE, SPADES) > 0) total += m_anChance[i];
    return total;
}

bool SpadesBidThoughts::GroupHolds(int i, CardCode card) const {
    return i >= 0 && i < SPADES_BID_GROUPS && card != EMPTY_CARD &&
           HasCard(m_aaGroups[i], SPADES_GROUP_SIZE, card);
}

int SpadesBidThoughts::GetChanceOf(CardCode card) const {
    for (int i = 0; i < SPADES_BID_GROUPS; i++)
        if (GroupHolds(i, card)) return m_anChance[i];
    return 0;
}

bool SpadesBidThoughts::HasChance(CardCode card) const {
    // Passes over groups with chance 0, so a card held by a 0 group and a later 60 group gives
    // true, while GetChanceOf gives 0.
    for (int i = 0; i < SPADES_BID_GROUPS; i++)
        if (m_anChance[i] > 0 && GroupHolds(i, card)) return true;
    return false;
}

void SpadesBidThoughts::GetGroup(int i, CardCode out[SPADES_GROUP_SIZE]) const {
    if (i < 0 || i >= SPADES_BID_GROUPS) {
        ClearCards(out, SPADES_GROUP_SIZE);
        return;
    }
    CopyCards(out, m_aaGroups[i], SPADES_GROUP_SIZE);
}
