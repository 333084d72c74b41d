/*
 * Manages up to 13 cards in one array split by two counts: played cards fill the first slots and
 * unplayed cards follow directly. Playing and unplaying mostly move that boundary, and the queries
 * scan a slot range on one side of it or across both. Scans clamp their range to the array, so
 * damaged counts can't lead outside it.
 */
#include "Card/bridge/ai/bridgeaihand.h"

#include <algorithm>
#include <utility>

#include "Card/bridge/ai/bridgeaicheck.h"

namespace {

// The slots of a count that may have been damaged stay within the hand.
int Clamp13(int n) {
    return std::clamp(n, 0, 13);
}

}  // namespace

bool BridgeAIHand::operator==(const BridgeAIHand& rhs) const {
    return m_nPlayed == rhs.m_nPlayed && m_nUnplayed == rhs.m_nUnplayed &&
           GetPlayedCards() == rhs.GetPlayedCards() && GetUnplayedCards() == rhs.GetUnplayedCards();
}

int BridgeAIHand::AddCard(const BridgeAICard& bcAdd) {
    // A full hand must return here, as the next free slot would lie past the array; the caller
    // sees an unchanged count.
    if (!BRIDGE_CHECK(m_nPlayed + m_nUnplayed < 13, "(m_nPlayed + m_nUnplayed) < 13")) return m_nUnplayed;
    // A duplicate is reported but still added.
    BRIDGE_CHECK(!ContainsCard(bcAdd), "!ContainsCard(bcAdd)");
    m_bcCards[m_nPlayed + m_nUnplayed] = bcAdd;
    return ++m_nUnplayed;
}

void BridgeAIHand::RemoveCard(const BridgeAICard& card) {
    // Only unplayed slots are searched, so a played card is reported as not found.
    const int i = FindCard(card, m_nPlayed, m_nUnplayed);
    if (!BRIDGE_CHECK(i >= 0, "false")) return;
    const int last = m_nPlayed + m_nUnplayed - 1;
    // Fills the gap without shifting: with 3 played and 10 unplayed, removing slot 5 copies slot
    // 12 there and leaves 9 unplayed.
    m_bcCards[i] = m_bcCards[last];
    m_nUnplayed--;
}

void BridgeAIHand::PlayCard(const BridgeAICard& card) {
    // Playing expects a complete hand of 13, but a shorter one is only reported.
    BRIDGE_CHECK(m_nPlayed + m_nUnplayed == 13, "(m_nPlayed + m_nUnplayed) == 13");
    const int i = FindCard(card, m_nPlayed, m_nUnplayed);
    if (!BRIDGE_CHECK(i >= 0, "false")) return;
    // Brings the card to the first unplayed slot, which the count then turns into the newest
    // played one. With 2 played and the card in slot 7, slots 7 and 2 swap and 3 are played, in
    // order.
    if (i != m_nPlayed) std::swap(m_bcCards[i], m_bcCards[m_nPlayed]);
    m_nPlayed++;
    m_nUnplayed--;
}

void BridgeAIHand::UnplayLastCard() {
    if (!BRIDGE_CHECK(m_nPlayed > 0, "m_nPlayed > 0")) return;
    // The newest played card already borders the unplayed ones, so only the counts change; the
    // swap made by PlayCard is not undone.
    m_nPlayed--;
    m_nUnplayed++;
}

void BridgeAIHand::UnplayAllCards() {
    // Must come before the played count is zeroed, or those cards would be lost.
    m_nUnplayed += m_nPlayed;
    m_nPlayed = 0;
}

BridgeAIHandDistribution BridgeAIHand::DistributionOf(int first, int count) const {
    BridgeAIHandDistribution d;
    d.m_nClubs = d.m_nDiamonds = d.m_nHearts = d.m_nSpades = 0;
    first = Clamp13(first);
    // A range from slot 10 with count 5 ends at 13, not 15.
    const int end = Clamp13(first + count);
    for (int i = first; i < end; i++) {
        switch (m_bcCards[i].m_nSuit) {
            case BRIDGEAI_SPADES:
                d.m_nSpades++;
                break;
            case BRIDGEAI_HEARTS:
                d.m_nHearts++;
                break;
            case BRIDGEAI_DIAMONDS:
                d.m_nDiamonds++;
                break;
            // Clubs, but also any card whose suit is unset or unknown.
            default:
                d.m_nClubs++;
                break;
        }
    }
    // Runs after the loop because it needs the final suit counts.
    d.SortSizes();
    return d;
}

BridgeAICardBunch BridgeAIHand::CardsOf(int first, int count) const {
    BridgeAICardBunch cards;
    first = Clamp13(first);
    const int end = Clamp13(first + count);
    for (int i = first; i < end; i++) {
        const BridgeAICard& card = m_bcCards[i];
        const int suit = card.m_nSuit - BRIDGEAI_SPADES;
        const int rank = card.m_nRank - BRIDGEAI_ACE;
        // A sound card not yet in the bunch is set at once; anything else takes the checked way.
        if (suit >= 0 && suit < 4 && rank >= 0 && rank < 13 && !cards.m_brbSuits[suit].m_bCardRankBag[rank]) {
            cards.m_brbSuits[suit].m_bCardRankBag[rank] = true;
        } else {
            // A duplicate is reported there and held once, so the set can be smaller than the
            // count.
            cards.AddCard(card);
        }
    }
    return cards;
}

BridgeAIHandDistribution BridgeAIHand::GetDistribution() const {
    return DistributionOf(0, m_nPlayed + m_nUnplayed);
}

BridgeAIHandDistribution BridgeAIHand::GetPlayedDistribution() const {
    return DistributionOf(0, m_nPlayed);
}

BridgeAIHandDistribution BridgeAIHand::GetUnplayedDistribution() const {
    return DistributionOf(m_nPlayed, m_nUnplayed);
}

BridgeAICardBunch BridgeAIHand::GetCards() const {
    return CardsOf(0, m_nPlayed + m_nUnplayed);
}

BridgeAICardBunch BridgeAIHand::GetPlayedCards() const {
    return CardsOf(0, m_nPlayed);
}

BridgeAICardBunch BridgeAIHand::GetUnplayedCards() const {
    return CardsOf(m_nPlayed, m_nUnplayed);
}

// Builds the full card set on each call, played cards included.
BridgeAIRankBunch BridgeAIHand::GetCardsInSuit(const BridgeAISuit& suit) const {
    return GetCards().GetRanksInSuit(suit);
}

BridgeAIRankBunch BridgeAIHand::GetUnplayedCardsInSuit(const BridgeAISuit& suit) const {
    return GetUnplayedCards().GetRanksInSuit(suit);
}

int BridgeAIHand::CountCardsWithRank(const BridgeAIRank& rank) const {
    int n = 0;
    const int end = Clamp13(m_nPlayed + m_nUnplayed);
    // Compares raw integers, so a card with an unset field causes no report.
    for (int i = 0; i < end; i++) n += m_bcCards[i].m_nRank == rank.m_nValue ? 1 : 0;
    return n;
}

BridgeAICard BridgeAIHand::ReportedPlayedCard(int nRound) const {
    BRIDGE_CHECK(nRound >= 1, "nRound >= 1");
    BRIDGE_CHECK(m_nPlayed >= nRound, "m_nPlayed >= nRound");
    // With 3 played, round 5 is reported and returns slot 4, an unplayed card.
    return m_bcCards[std::clamp(nRound - 1, 0, 12)];
}

BridgeAICard BridgeAIHand::ReportedUnplayedCard(int nIndex) const {
    BRIDGE_CHECK(nIndex >= 1, "nIndex >= 1");
    BRIDGE_CHECK(m_nUnplayed >= nIndex, "m_nUnplayed >= nIndex");
    // Index 0 with 3 played gives slot 2, the last played card; larger results stop at slot 12.
    return m_bcCards[std::clamp(m_nPlayed + nIndex - 1, 0, 12)];
}
