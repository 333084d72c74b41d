/*
 * Checks which codes a card set lets in, how its complement, union and ranges behave, and what the
 * rank queries give per suit. Codes outside the 52 cards, two up to high ace, are dropped.
 */
#include "shell/card/cardset.h"

#include <gtest/gtest.h>

namespace cardset_tests {

TEST(CardSet, HoldsOnlyCardsOfThePack) {
    CardSet set;
    set.Add(MakeCard(ACEHIGH, SPADES));
    set.Add(MakeCard(TWO, CLUBS));
    set.Add(EMPTY_CARD);
    set.Add(MakeCard(1, HEARTS));  // an ace counted low is no card of this pack
    set.Add(MakeCard(QUEEN, 5));
    EXPECT_EQ(set.Count(), 2);
    EXPECT_TRUE(set.Has(ACEHIGH, SPADES));
    EXPECT_FALSE(set.Has(EMPTY_CARD));
    set.Remove(MakeCard(TWO, CLUBS));
    EXPECT_EQ(set.Count(), 1);
    EXPECT_EQ((~set).Count(), 51);
    EXPECT_TRUE((set & ~set).Empty());
}

TEST(CardSet, RangesAndSuitEnds) {
    EXPECT_EQ(CardSet::Suit(HEARTS).Count(), 13);
    EXPECT_EQ(CardSet::Range(DIAMONDS, 10, KING).Count(), 4);
    // Bounds are clipped to the ranks of the pack, while a low bound above the high one gives an
    // empty set.
    EXPECT_EQ(CardSet::Range(DIAMONDS, 0, 20), CardSet::Suit(DIAMONDS));
    EXPECT_TRUE(CardSet::Range(DIAMONDS, KING, 10).Empty());
    EXPECT_TRUE(CardSet::Suit(0).Empty());

    const CardCode hand[] = {MakeCard(5, CLUBS), MakeCard(JACK, CLUBS), MakeCard(9, SPADES), EMPTY_CARD,
                             MakeCard(ACEHIGH, HEARTS)};
    const CardSet set = CardSet::Of(hand, 5);  // up to the first empty slot
    EXPECT_EQ(set.Count(), 3);
    EXPECT_EQ(set.LowestRank(CLUBS), 5);
    EXPECT_EQ(set.HighestRank(CLUBS), JACK);
    EXPECT_EQ(set.HighestRank(HEARTS), 0);
    EXPECT_EQ(set.RanksOf(SPADES), 1u << 9);
    EXPECT_EQ(set.RanksOf(9), 0u);
    // The five and the jack are already in the suit, so only the nine of spades adds to its 13.
    EXPECT_EQ((set | CardSet::Suit(CLUBS)).Count(), 14);
}

}  // namespace cardset_tests
