// One seat's cards as the computer player sees them: the played cards first, in the order
// played, then the unplayed ones in no order.
#pragma once

#include <algorithm>
#include <cstdint>

#include "Card/bridge/ai/bridgeaicard.h"
#include "Card/bridge/ai/bridgeaicardbunch.h"
#include "Card/bridge/ai/bridgeaihanddistribution.h"

class BridgeAIHand {
public:
    BridgeAIHand() = default;

    // Same counts and the same played and unplayed sets, in any order.
    bool operator==(const BridgeAIHand& rhs) const;

    void RemoveAllCards() { m_nPlayed = m_nUnplayed = 0; }
    // Appends an unplayed card and answers the unplayed count; a full hand refuses the card.
    int AddCard(const BridgeAICard& bcAdd);
    // Removes an unplayed card; the last unplayed card takes its slot.
    void RemoveCard(const BridgeAICard& card);
    void PlayCard(const BridgeAICard& card);
    // The newest played card becomes unplayed; nothing when none is played.
    void UnplayLastCard();
    void UnplayAllCards();

    bool ContainsPlayedCard(const BridgeAICard& card) const { return FindCard(card, 0, m_nPlayed) >= 0; }
    bool ContainsUnplayedCard(const BridgeAICard& card) const {
        return FindCard(card, m_nPlayed, m_nUnplayed) >= 0;
    }
    bool ContainsCard(const BridgeAICard& card) const {
        return FindCard(card, 0, m_nPlayed + m_nUnplayed) >= 0;
    }
    int CountPlayedCards() const { return m_nPlayed; }
    int CountUnplayedCards() const { return m_nUnplayed; }
    int CountCards() const { return m_nPlayed + m_nUnplayed; }
    BridgeAIHandDistribution GetDistribution() const;
    BridgeAIHandDistribution GetPlayedDistribution() const;
    BridgeAIHandDistribution GetUnplayedDistribution() const;
    BridgeAICardBunch GetCards() const;
    BridgeAICardBunch GetPlayedCards() const;
    BridgeAICardBunch GetUnplayedCards() const;
    BridgeAIRankBunch GetCardsInSuit(const BridgeAISuit& suit) const;
    BridgeAIRankBunch GetUnplayedCardsInSuit(const BridgeAISuit& suit) const;
    int CountUnplayedCardsInSuit(const BridgeAISuit& suit) const {
        int n = 0;
        const int end = std::clamp(m_nPlayed + m_nUnplayed, 0, 13);
        for (int i = std::clamp(m_nPlayed, 0, 13); i < end; i++)
            n += m_bcCards[i].m_nSuit == suit.m_nValue ? 1 : 0;
        return n;
    }
    int CountCardsWithRank(const BridgeAIRank& rank) const;
    // The card of trick nRound (from 1).
    BridgeAICard GetPlayedCard(int nRound) const {
        if (nRound >= 1 && nRound <= m_nPlayed && nRound <= 13) return m_bcCards[nRound - 1];
        return ReportedPlayedCard(nRound);
    }
    // The nIndex-th unplayed card (from 1).
    BridgeAICard GetUnplayedCard(int nIndex) const {
        if (nIndex >= 1 && nIndex <= m_nUnplayed && m_nPlayed >= 0 && m_nPlayed + nIndex <= 13)
            return m_bcCards[m_nPlayed + nIndex - 1];
        return ReportedUnplayedCard(nIndex);
    }

    BridgeAICard m_bcCards[13];
    int32_t m_nPlayed = 0;
    int32_t m_nUnplayed = 0;

protected:
    // Slots first .. first + count - 1, within the 13 slots.
    BridgeAIHandDistribution DistributionOf(int first, int count) const;
    BridgeAICardBunch CardsOf(int first, int count) const;
    int FindCard(const BridgeAICard& card, int first, int count) const {
        first = std::clamp(first, 0, 13);
        const int end = std::clamp(first + count, 0, 13);
        for (int i = first; i < end; i++)
            if (m_bcCards[i].m_nSuit == card.m_nSuit && m_bcCards[i].m_nRank == card.m_nRank) return i;
        return -1;
    }

private:
    // The checked form, for a trick the hand has not played.
    BridgeAICard ReportedPlayedCard(int nRound) const;
    BridgeAICard ReportedUnplayedCard(int nIndex) const;
};
