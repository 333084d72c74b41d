// A set of cards: four rank bunches in the order spades, hearts, diamonds, clubs.
#pragma once

#include "Card/bridge/ai/bridgeaicard.h"
#include "Card/bridge/ai/bridgeairankbunch.h"

class BridgeAICardBunch {
public:
    BridgeAICardBunch() = default;

    bool operator==(const BridgeAICardBunch& rhs) const;
    BridgeAICardBunch operator+(const BridgeAICardBunch& rhs) const {
        BridgeAICardBunch result = *this;
        return result += rhs;
    }
    BridgeAICardBunch& operator+=(const BridgeAICardBunch& rhs) {
        for (int s = 0; s < 4; s++) m_brbSuits[s] += rhs.m_brbSuits[s];
        return *this;
    }
    BridgeAICardBunch operator-(const BridgeAICardBunch& rhs) const;
    BridgeAICardBunch& operator-=(const BridgeAICardBunch& rhs);
    BridgeAICardBunch GetComplement() const;

    void Clear() {
        for (auto& bunch : m_brbSuits) bunch.Clear();
    }
    void Fill() {
        for (auto& bunch : m_brbSuits) bunch.Fill();
    }
    void AddCard(const BridgeAICard& bcAdd);
    void RemoveCard(const BridgeAICard& bcRemove);
    // Every rank of `ranks` in that suit, highest first; a value that is no suit changes nothing.
    void AddRanks(const BridgeAISuit& suit, const BridgeAIRankBunch& ranks);
    void RemoveRanks(const BridgeAISuit& suit, const BridgeAIRankBunch& ranks);
    bool ContainsCard(const BridgeAICard& card) const { return BunchOf(card).ContainsRank(card.GetRank()); }
    bool IsEmpty() const;
    bool IsFull() const;
    int GetCount() const {
        int n = 0;
        for (const auto& bunch : m_brbSuits) n += bunch.GetCount();
        return n;
    }
    int GetMissingCount() const { return 52 - GetCount(); }
    // Clubs for any value that is not spades, hearts or diamonds.
    BridgeAIRankBunch GetRanksInSuit(const BridgeAISuit& suit) const {
        const int index = SuitIndex(suit);
        return m_brbSuits[index >= 0 ? index : 3];
    }
    // The highest card of the first non-empty suit (spades, hearts, diamonds, clubs), removed.
    BridgeAICard RemoveFirstCard();

    BridgeAIRankBunch m_brbSuits[4];

private:
    // Spades 0, hearts 1, diamonds 2, clubs 3; -1 for a value that is no suit.
    static int SuitIndex(const BridgeAISuit& suit) {
        return suit.IsSuit() ? suit.m_nValue - BRIDGEAI_SPADES : -1;
    }
    BridgeAIRankBunch& BunchOf(const BridgeAICard& card) { return m_brbSuits[SuitIndex(card.GetSuit())]; }
    const BridgeAIRankBunch& BunchOf(const BridgeAICard& card) const {
        return m_brbSuits[SuitIndex(card.GetSuit())];
    }
};
