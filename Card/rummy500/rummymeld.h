// One meld as a plain value (up to 13 cards, ended by EMPTY_CARD) and the table of 15 melds the
// pick test and the computer player's search work on. The set and run tests live here; the rules
// state adds its options to them.
#pragma once

#include <cstdint>

#include "shell/card/cardcode.h"

constexpr int RUMMY_MELD_SIZE = 13;
constexpr int RUMMY_MAX_MELDS = 15;

struct RummyMeld {
    CardCode m_aCards[RUMMY_MELD_SIZE] = {};
    int32_t m_nIndex = 0;

    // Three or four cards of one rank, up to the first EMPTY_CARD.
    static bool IsSetCards(const CardCode* cards);
    // Three or more cards of one suit in sequence. The ace stands below the two or above the
    // king, never both; with `aceAtBothEnds` no run holds an ace.
    static bool IsRunCards(const CardCode* cards, bool aceAtBothEnds);
    static int CountCards(const CardCode* cards);
    // Sorted by rank, gaps closed.
    static void SortCards(CardCode* cards);

    bool IsEmpty() const { return m_aCards[0] == EMPTY_CARD; }
    int GetSize() const { return CountCards(m_aCards); }
    bool HasCard(CardCode card) const;
    bool HasRank(int rank) const;
    void AddCard(CardCode card);
    void RemoveCard(CardCode card);
    void Clear();
    void CopyFrom(const CardCode* cards);
    CardCode GetCardAt(int i) const { return i >= 0 && i < RUMMY_MELD_SIZE ? m_aCards[i] : EMPTY_CARD; }
    bool IsSetShaped() const;
    bool IsSet() const;
    bool IsRun() const;
    bool IsValid() const { return IsSet() || IsRun(); }
    // What the search scores for laying `card` here, before it is added: an ace 15 beside an ace
    // or a king, else 1; court cards 10; two to ten their rank, or 5 with `lowCardsFive`.
    int GetCardValue(CardCode card, bool lowCardsFive) const;
    void Log() const;
};

struct RummyMeldSet {
    RummyMeld m_aMelds[RUMMY_MAX_MELDS];

    RummyMeldSet();
    void SetMeld(int i, const CardCode* cards) { m_aMelds[i].CopyFrom(cards); }
    void ClearAll();
    int CountNonEmpty() const;
    // The first empty meld; null when all 15 hold cards.
    RummyMeld* FirstEmpty();
    bool HasCard(CardCode card) const;
    // The first meld that takes the card; false at a meld that already holds it.
    bool FindLayOff(CardCode card, int* meld, bool aceAtBothEnds) const;
    // Some non-empty meld holds all three cards, which must differ.
    bool FindMeldHolding(CardCode a, CardCode b, CardCode c) const;
    // Some set on the table is of this rank.
    bool HasSetWithRank(int rank) const;
    void LogAll() const;
};
