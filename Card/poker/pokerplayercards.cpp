// A player's two card rows: the copies the hand logic evaluates, wild cards applied, and the
// sort of the first row.
#include "Card/poker/pokerplayer.h"
#include "kivlib/platform/kivassert.h"

// Builds a new card from rank and suit alone; its signature fits the copy parameter of BuildHand.
PokerCard PokerPlayer::CopyCard(const PokerCard& card) {
    return PokerCard(card.GetRank(), card.GetSuit());
}

// Threes and nines of any suit become the one wild card, so the nine of hearts loses both rank and
// suit while the ten of hearts keeps both.
PokerCard PokerPlayer::ApplyWildRanks(const PokerCard& card) {
    const PokerCardRank rank = card.GetRank();
    if (rank == ThreeRank || rank == NineRank) return PokerCard(WildRank, WildSuit);
    return PokerCard(rank, card.GetSuit());
}

// Rank and suit must both match: the queen of spades turns wild, the queen of hearts does not.
PokerCard PokerPlayer::ApplyWildCard(const PokerCard& card) {
    if (card.GetRank() == QueenRank && card.GetSuit() == SpadesSuit) return PokerCard(WildRank, WildSuit);
    return PokerCard(card.GetRank(), card.GetSuit());
}

void PokerPlayer::ClearCards() {
    if (hand) hand->RemoveAll();
    if (handSecondRow) handSecondRow->RemoveAll();
}

// The index is not checked against the row's size here, and the cast relies on the row holding
// PokerCard objects.
const PokerCard* PokerPlayer::CardAt(const kivList* row, int index) const {
    return row ? static_cast<const PokerCard*>(row->At(index)) : nullptr;
}

// A null row gives a hand with no cards. Every slot must hold a card, because the result of CardAt
// is dereferenced untested.
PokerHand PokerPlayer::BuildHand(const kivList* row, PokerCard (*copy)(const PokerCard&)) const {
    PokerHand built;
    for (int i = 0; row && i < row->Size(); ++i) built.AddCard(copy(*CardAt(row, i)));
    return built;
}

void PokerPlayer::SortCards() {
    if (!hand) return;
    const int mode = Table().GetWildCardMode();
    const PokerCard wild(WildRank, WildSuit);
    auto key = [&](int index) {
        const PokerCard& card = *CardAt(hand, index);
        int k = card.GetRank().ucRank;
        // Wild cards keep their rank order among themselves but sort behind ordinary cards, given
        // ordinary ranks below 100. Modes other than 1 and 2 add nothing.
        if ((mode == 1 && ApplyWildRanks(card) == wild) || (mode == 2 && ApplyWildCard(card) == wild))
            k += 100;
        return k;
    };
    // A card smaller than the one before it goes to the front of the row.
    const int n = hand->Size();
    // Each pass carries the largest card to the back, so n passes are enough. Keys 9 4 6 become 4
    // 9 6, then 6 4 9; the second pass gives 4 6 9.
    for (int pass = 0; pass < n; ++pass) {
        for (int j = 0; j < n - 1; ++j) {
            const int kj = key(j), kNext = key(j + 1);
            if (kj > kNext ||
                (kj == kNext && CardAt(hand, j)->GetSuit().ucSuit > CardAt(hand, j + 1)->GetSuit().ucSuit))
                hand->MoveToFront(hand->At(j + 1));
        }
    }
}

PokerHand PokerPlayer::GetHand() const {
    return BuildHand(hand, CopyCard);
}

// The second row's cards follow the first row's, and either row may be null.
PokerHand PokerPlayer::GetHandWithWildRanks() const {
    PokerHand built = BuildHand(hand, ApplyWildRanks);
    for (int i = 0; handSecondRow && i < handSecondRow->Size(); ++i)
        built.AddCard(ApplyWildRanks(*CardAt(handSecondRow, i)));
    return built;
}

PokerHand PokerPlayer::GetHandWithWildCard() const {
    return BuildHand(hand, ApplyWildCard);
}

// Takes positions 2 to 5 counted from the front, so a row of two or fewer cards gives an empty
// hand.
PokerHand PokerPlayer::GetUpCards() const {
    PokerHand built;
    for (int i = 2; hand && i < hand->Size() && i < 6; ++i) built.AddCard(CopyCard(*CardAt(hand, i)));
    return built;
}

PokerHand PokerPlayer::GetStudHandWithWildRanks() const {
    KIV_ASSERT(Table().GetGameType() == STUDPOKER);
    PokerHand built;
    if (!hand || !handSecondRow) return built;
    int nAdjust = hand->Size() - 1;
    // Indexes count from the back of the row: with seven cards nAdjust is 6, and indexes 2 to 5
    // pick positions 4, 3, 2 and 1.
    for (int nIndex = 2; nIndex < hand->Size() && nIndex < 6; ++nIndex) {
        KIV_ASSERT((nAdjust - nIndex) >= 0);
        KIV_ASSERT((nAdjust - nIndex) < hand->Size());
        if (const PokerCard* card = CardAt(hand, nAdjust - nIndex)) built.AddCard(ApplyWildRanks(*card));
    }
    nAdjust = handSecondRow->Size() - 1;
    for (int nIndex = 0; nIndex <= nAdjust; ++nIndex) {
        KIV_ASSERT((nAdjust - nIndex) >= 0);
        KIV_ASSERT((nAdjust - nIndex) < handSecondRow->Size());
        if (const PokerCard* card = CardAt(handSecondRow, nAdjust - nIndex))
            built.AddCard(ApplyWildRanks(*card));
    }
    return built;
}

PokerHand PokerPlayer::GetHoleCards() const {
    KIV_ASSERT(Table().GetGameType() == STUDPOKER);
    PokerHand built;
    if (!hand) return built;
    const int nAdjust = hand->Size() - 1;
    const int h = Table().GetGameNumber() == 2 ? 1 : 2;
    for (int nIndex = 0; nIndex <= nAdjust; ++nIndex) {
        // With seven cards and h at 2, indexes 0, 1 and 6 remain, which are positions 6, 5 and 0.
        // In game number 2, position 5 drops out as well.
        if (nIndex < 6 && nIndex >= h) continue;
        KIV_ASSERT((nAdjust - nIndex) >= 0);
        KIV_ASSERT((nAdjust - nIndex) < hand->Size());
        if (const PokerCard* card = CardAt(hand, nAdjust - nIndex)) built.AddCard(CopyCard(*card));
    }
    return built;
}

PokerHand PokerPlayer::GetCrissCrossLine(bool row, int16_t shCardsToUse) const {
    if (!hand) return PokerHand();
    KIV_ASSERT(hand->Size() == 5);
    KIV_ASSERT(shCardsToUse >= 0);
    KIV_ASSERT(shCardsToUse <= 5);
    const bool take[5] = {shCardsToUse == 5, row && shCardsToUse >= 4, !row && shCardsToUse >= 3,
                          row && shCardsToUse >= 2, !row && shCardsToUse >= 1};
    PokerHand built;
    for (int i = 0; i < 5; ++i)
        if (const PokerCard* card = take[i] ? CardAt(hand, i) : nullptr) built.AddCard(CopyCard(*card));
    return built;
}

PokerHand PokerPlayer::GetTurnedCards(int16_t shCardsToUse) const {
    if (!hand) return PokerHand();
    KIV_ASSERT(hand->Size() == 4);
    KIV_ASSERT(shCardsToUse >= 0);
    KIV_ASSERT(shCardsToUse <= 4);
    // The first cards dealt are at the back of the row.
    PokerHand built;
    // Using 2 cards takes positions 2 and 3, and using 0 takes none.
    for (int i = 0; i < 4; ++i)
        if (const PokerCard* card = shCardsToUse >= 4 - i ? CardAt(hand, i) : nullptr)
            built.AddCard(CopyCard(*card));
    return built;
}
