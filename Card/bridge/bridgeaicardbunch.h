// A set of cards: four rank bunches in the order spades, hearts, diamonds, clubs.
#pragma once

#include "Card/bridge/bridgeaicard.h"
#include "Card/bridge/bridgeairankbunch.h"

class BridgeAICardBunch {
public:
    BridgeAICardBunch() = default;

    bool operator==(const BridgeAICardBunch& rhs) const;
    BridgeAICardBunch operator+(const BridgeAICardBunch& rhs) const;
    BridgeAICardBunch& operator+=(const BridgeAICardBunch& rhs);
    BridgeAICardBunch operator-(const BridgeAICardBunch& rhs) const;
    BridgeAICardBunch& operator-=(const BridgeAICardBunch& rhs);
    BridgeAICardBunch GetComplement() const;

    void Clear();
    void Fill();
    void AddCard(const BridgeAICard& bcAdd);
    void RemoveCard(const BridgeAICard& bcRemove);
    // Every rank of `ranks` in that suit, highest first; a value that is no suit changes nothing.
    void AddRanks(const BridgeAISuit& suit, const BridgeAIRankBunch& ranks);
    void RemoveRanks(const BridgeAISuit& suit, const BridgeAIRankBunch& ranks);
    bool ContainsCard(const BridgeAICard& card) const;
    bool IsEmpty() const;
    bool IsFull() const;
    int GetCount() const;
    int GetMissingCount() const { return 52 - GetCount(); }
    // Clubs for any value that is not spades, hearts or diamonds.
    BridgeAIRankBunch GetRanksInSuit(const BridgeAISuit& suit) const;
    // The highest card of the first non-empty suit (spades, hearts, diamonds, clubs), removed.
    BridgeAICard RemoveFirstCard();

    BridgeAIRankBunch m_brbSuits[4];

private:
    BridgeAIRankBunch& BunchOf(const BridgeAICard& card);
    const BridgeAIRankBunch& BunchOf(const BridgeAICard& card) const;
};
