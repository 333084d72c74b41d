// What Fortress and Shamrocks share: four foundations up in suit that wrap, whose first card sets
// the starting rank of all four unless the aces option holds them to aces, over rows whose top
// cards go one rank up or down onto each other with the king next to the ace.
#pragma once

#include <cstdint>

#include "Card/solitaire/solhand.h"
#include "Card/solitaire/solvariant.h"

// The pile: the first card to reach a foundation while no base rank is set sets it on all four.
class SolBaseSettingHand : public SolHand {
public:
    using SolHand::SolHand;

    void AddCard(SolCard* card) override;
};

class SolBasedFoundationGame : public SolVariant {
public:
    // Rows 0 to rows - 1, the four foundations from firstFoundation.
    SolBasedFoundationGame(SolitaireHost& host, int type, int rows, int firstFoundation)
        : SolVariant(host, type), m_nRows(rows), m_nFirstFoundation(firstFoundation) {}

    void StartPlay() override { RecordTime(true); }
    // An undo that empties every foundation frees the base rank.
    void Undo() override;
    bool IsWon() override { return m_nScore == 52; }
    // The foundations' base rank, 0 while none is set.
    int GetBaseRank();

    uint8_t m_bOnlyAces = 0;

protected:
    void SetBaseRank(int rank);
    // The foundations take an ace when empty with the aces option, else the base rank.
    void SetFoundationEmptyRule();
    // Whether a row's top card goes on a foundation.
    bool HasFoundationMove();
    // One rank apart either way, the king next to the ace.
    static bool AreAdjacent(const SolCard* a, const SolCard* b);
    // A base rank a record may hold.
    static bool IsBaseRankSound(int rank) { return rank >= 0 && rank <= 13; }

    const int m_nRows;
    const int m_nFirstFoundation;
};
