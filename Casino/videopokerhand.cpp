/*
 * Recognizes poker combinations in a hand that is kept sorted by rank. Group tests count cards of
 * equal rank, while straights and flushes slide a window of up to five cards along the sorted
 * hand. The tests share the list of winning cards, which the highest-card lookups and the
 * comparison of two hands read afterwards. Set the cards first, then run a test, then ask for its
 * cards; a failed test can leave cards in the list, so read it only after a success.
 */
#include "Casino/videopokerhand.h"

#include <algorithm>

namespace videopokerhand_detail {

constexpr int kJokerValue = 20;
// An ace played low in A-2-3-4-5.
constexpr CardCode kLowAce = 1;

CardCode AsHighAce(CardCode card) {
    return GetRank(card) == 1 ? MakeCard(ACEHIGH, GetSuit(card)) : card;
}

}  // namespace videopokerhand_detail

// The order set here is what the other methods build on: equal ranks must lie side by side for the
// group count, and ranks must rise for the straight windows.
void VideoPokerHand::SetCards(const CardCode* codes, int count) {
    cards.assign(codes, codes + count);
    if (!cards.empty()) SortCardsByRank(cards.data(), static_cast<int>(cards.size()));
}

int VideoPokerHand::GetRankValue(CardCode code) {
    return GetRank(code) == JOKER ? videopokerhand_detail::kJokerValue : GetRank(code);
}

int VideoPokerHand::CountRank(int rank) const {
    return static_cast<int>(
        std::count_if(cards.begin(), cards.end(), [rank](CardCode c) { return GetRank(c) == rank; }));
}

int VideoPokerHand::CountJokers() const {
    return static_cast<int>(std::count_if(cards.begin(), cards.end(), [](CardCode c) {
        return GetRankValue(c) == videopokerhand_detail::kJokerValue;
    }));
}

// Walks the sorted hand one run of equal ranks at a time. For 3 3 9 9 K, the threes set the best
// size to 2, the nines match it and replace them, and the single king is too small, giving 2 and
// rank 9. An empty hand gives size 0 and rank 0, and the rank pointer may be null.
int VideoPokerHand::GetLargestRankGroup(int* rank) const {
    if (cards.empty()) {
        if (rank) *rank = 0;
        return 0;
    }
    // Starting one below the lowest rank lets the first run win with any size.
    int bestSize = 1, bestRank = GetRank(cards[0]) - 1;
    for (size_t i = 0; i < cards.size();) {
        const int runRank = GetRank(cards[i]);
        size_t end = i;
        while (end < cards.size() && GetRank(cards[end]) == runRank) end++;
        const int runSize = static_cast<int>(end - i);
        if (runSize >= bestSize && runRank > bestRank) {
            bestSize = runSize;
            bestRank = runRank;
        }
        i = end;
    }
    if (rank) *rank = bestRank;
    return bestSize;
}

void VideoPokerHand::AddRankToWinners(int rank) {
    for (CardCode card : cards) {
        if (GetRank(card) == rank) winningCards.push_back(card);
    }
}

bool VideoPokerHand::IsFourOfAKind() {
    winningCards.clear();
    int rank = 0;
    if (GetLargestRankGroup(&rank) != 4) return false;
    AddRankToWinners(rank);
    return true;
}

bool VideoPokerHand::IsFullHouse() {
    winningCards.clear();
    int rank = 0;
    // FindPair runs only once a group of three is known, and it records the pair itself. 4 4 4 9 9
    // therefore leaves the nines first and then the fours.
    if (GetLargestRankGroup(&rank) != 3 || FindPair() == 0) return false;
    AddRankToWinners(rank);
    return true;
}

bool VideoPokerHand::IsFourDeuces() {
    if (CountRank(TWO) != 4) return false;
    AddRankToWinners(TWO);
    return true;
}

// Wants exactly three of a rank, so four of a kind doesn't count. Ranks from ace down to two are
// tried, which leaves jokers out.
bool VideoPokerHand::IsThreeOfAKind() {
    for (int rank = ACEHIGH; rank >= TWO; rank--) {
        if (CountRank(rank) == 3) {
            AddRankToWinners(rank);
            return true;
        }
    }
    return false;
}

// Searches from the ace down, so the two highest pairs are recorded. When there is only one pair,
// the result is false but its two cards stay in the winning cards.
bool VideoPokerHand::IsTwoPair() {
    bool onePair = false;
    for (int rank = ACEHIGH; rank >= TWO; rank--) {
        if (CountRank(rank) != 2) continue;
        AddRankToWinners(rank);
        if (onePair) return true;
        onePair = true;
    }
    return false;
}

// Records the pair's cards as well as returning its rank, so it is more than a lookup.
int VideoPokerHand::FindPair() {
    for (int rank = TWO; rank <= ACEHIGH; rank++) {
        if (CountRank(rank) == 2) {
            AddRankToWinners(rank);
            return rank;
        }
    }
    return 0;
}

// Each window restarts the winning cards, so on success they hold exactly that window. With fewer
// than five cards the whole hand is the one window, and an empty hand fails without entering the
// loop.
bool VideoPokerHand::IsFlush() {
    const int size = static_cast<int>(cards.size());
    const int length = std::min(size, 5);
    for (int start = 0; start <= std::max(size - 5, 0) && start < size; start++) {
        winningCards.assign(1, cards[start]);
        bool spoiled = false;
        for (int j = 1; j < length; j++) {
            winningCards.push_back(cards[start + j]);
            if (GetSuit(cards[start + j]) != GetSuit(cards[start])) spoiled = true;
        }
        if (!spoiled) return true;
    }
    return false;
}

// Follows the expected rank upward from the first card of each window and records one card per
// rank. For 5 5 6 7 8 9 the second five is skipped and the window grows to six cards, so the nine
// is still reached.
bool VideoPokerHand::IsStraight() {
    const int size = static_cast<int>(cards.size());
    const int length = std::min(size, 5);
    for (int start = 0; start <= std::max(size - 5, 0) && start < size; start++) {
        int rank = GetRank(cards[start]);
        int window = length;
        winningCards.assign(1, cards[start]);
        bool good = true;
        for (int j = 1; j < window && good; j++) {
            const CardCode card = cards[start + j];
            if (GetRank(card) == rank) {
                // A repeated rank is skipped when the window can still grow to a full run.
                if (start + window + 1 <= size) {
                    window++;
                } else {
                    good = false;
                }
                continue;
            }
            rank++;
            if (GetRank(card) == rank) {
                // The ace is sorted last, so A-2-3-4-5 arrives as 2 3 4 5 A. After the five the
                // expected rank is 6, and an ace in that last place is taken as the low one.
                winningCards.push_back(card);
            } else if (rank == 6 && j == length - 1 && GetRank(cards.back()) == ACEHIGH) {
                winningCards.push_back(videopokerhand_detail::kLowAce);
            } else {
                good = false;
            }
        }
        if (good) return true;
    }
    return false;
}

bool VideoPokerHand::IsStraightFlush() {
    // The order decides what is recorded: IsFlush runs second and refills the winning cards from
    // the hand, so a low ace noted by IsStraight is replaced by the real card.
    return IsStraight() && IsFlush();
}

bool VideoPokerHand::IsRoyalFlush() {
    // The flush window is sorted upward, so its first card is the lowest. A straight flush that
    // starts at ten ends at the ace.
    return IsStraightFlush() && !winningCards.empty() && GetRank(winningCards[0]) == TEN;
}

CardCode VideoPokerHand::GetHighestWinningCard() const {
    CardCode best = EMPTY_CARD;
    for (CardCode card : winningCards) {
        if (best == EMPTY_CARD || GetRank(card) > GetRank(best)) best = card;
    }
    return videopokerhand_detail::AsHighAce(best);
}

// Finds the kicker: the highest card that the last test didn't record, matched by card code. With
// a pair of nines recorded from 9 9 K 7 2, it is the king. With no winning cards the whole hand is
// considered.
CardCode VideoPokerHand::GetHighestOtherCard() const {
    CardCode best = EMPTY_CARD;
    for (CardCode card : cards) {
        if (!winningCards.empty() &&
            FindCard(winningCards.data(), static_cast<int>(winningCards.size()), card) != -1) {
            continue;
        }
        if (best == EMPTY_CARD || GetRank(card) > GetRank(best)) best = card;
    }
    return videopokerhand_detail::AsHighAce(best);
}

int VideoPokerHand::CompareRanksDescending(const CardCode* x, const CardCode* y) {
    return GetRank(*y) - GetRank(*x);
}

// Sorts copies, so the hands keep their own order. Kings against queens give 12 - 13 = -1 from the
// rank comparison, turned round to 1 for the first hand.
int VideoPokerHand::CompareWinningCards(const VideoPokerHand& a, const VideoPokerHand& b) {
    std::vector<CardCode> first = a.winningCards, second = b.winningCards;
    if (!first.empty()) SortCardsByRankDescending(first.data(), static_cast<int>(first.size()));
    if (!second.empty()) SortCardsByRankDescending(second.data(), static_cast<int>(second.size()));
    const size_t shorter = std::min(first.size(), second.size());
    for (size_t i = 0; i < shorter; i++) {
        // CompareRanksDescending is positive when b's card is higher: turned round here.
        const int order = -CompareRanksDescending(&first[i], &second[i]);
        if (order != 0) return order;
    }
    if (first.size() != second.size()) return first.size() > second.size() ? 1 : -1;
    return 0;
}
