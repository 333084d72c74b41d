// Judges a video-poker hand of card codes (aces 14, rank 15 a joker): one test per hand kind,
// each leaving the cards that make it in the winning cards.
#pragma once

#include <vector>

#include "shell/card/cardcode.h"

class VideoPokerHand {
public:
    // The hand, sorted by rank and then suit; the winning cards are left alone.
    void SetCards(const CardCode* codes, int count);
    void ClearWinningCards() { winningCards.clear(); }
    const std::vector<CardCode>& GetCards() const { return cards; }
    const std::vector<CardCode>& GetWinningCards() const { return winningCards; }

    // Asked from the best kind down. These empty the winning cards first; IsThreeOfAKind,
    // IsTwoPair, FindPair and IsFourDeuces add to them, so empty them before asking those.
    bool IsRoyalFlush();
    bool IsStraightFlush();
    bool IsFourOfAKind();
    bool IsFullHouse();
    bool IsFlush();
    // An ace played low below a deuce is recorded as card code 1.
    bool IsStraight();
    bool IsFourDeuces();
    bool IsThreeOfAKind();
    bool IsTwoPair();
    // The lowest rank held exactly twice, or 0.
    int FindPair();

    int CountRank(int rank) const;
    int CountJokers() const;
    // The rank, with a joker counted as 20.
    static int GetRankValue(CardCode code);
    // The size of the largest group of one rank; equal sizes go to the higher rank.
    int GetLargestRankGroup(int* rank) const;
    void AddRankToWinners(int rank);

    // Code 0 when there is none; an ace played low comes back as an ace.
    CardCode GetHighestWinningCard() const;
    CardCode GetHighestOtherCard() const;

    // Positive when a's winning cards rank higher, card by card from the highest; then the
    // longer list wins; 0 when alike.
    static int CompareWinningCards(const VideoPokerHand& a, const VideoPokerHand& b);
    // rank(y) - rank(x): sorts card codes from the highest rank down.
    static int CompareRanksDescending(const CardCode* x, const CardCode* y);

private:
    std::vector<CardCode> cards;
    std::vector<CardCode> winningCards;
};
