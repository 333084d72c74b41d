/*
 * Checks how a saved position's cards are counted against a pack. StandardCardIndex turns a card
 * code into an index, or -1 for a code outside the pack; CardPackCount takes indexes until each
 * has its full number of copies; CheckPackedCards walks an array with both.
 */
#include <gtest/gtest.h>

#include "Card/cardblock.h"

TEST(CardPackCount, APositionIsWholeOnlyWithEveryCopyOfEveryCardOnce) {
    // Two copies of three indexes make six takes. The loop makes five, leaving index 2 one copy
    // short.
    CardPackCount<3> pack(2);
    EXPECT_FALSE(pack.IsWhole());
    for (int index : {0, 1, 2, 0, 1}) EXPECT_TRUE(pack.Take(index));
    EXPECT_FALSE(pack.IsWhole());
    EXPECT_TRUE(pack.Take(2));
    EXPECT_TRUE(pack.IsWhole());
    EXPECT_FALSE(pack.Take(2)) << "a third copy";
    EXPECT_FALSE(pack.Take(-1));
    EXPECT_FALSE(pack.Take(3));

    // Here the copies are given per index. Index 1 has none, so the pack is whole without it.
    const uint8_t copies[3] = {1, 0, 2};
    CardPackCount<3> uneven(copies);
    const int cards[] = {0, 2, 2};
    EXPECT_TRUE(uneven.TakeAll(cards, 3, [](int c) { return c; }));
    EXPECT_TRUE(uneven.IsWhole());
    EXPECT_FALSE(uneven.Take(1)) << "an index the pack does not hold";
}

TEST(CardPackCount, StandardIndexesCoverTheFiftyTwoCardsWithAcesLowOrHigh) {
    EXPECT_EQ(StandardCardIndex(MakeCard(1, CLUBS)), 0);
    // The last of 52, counting from 0.
    EXPECT_EQ(StandardCardIndex(MakeCard(KING, SPADES)), 51);
    EXPECT_EQ(StandardCardIndex(MakeCard(ACEHIGH, CLUBS)), -1);
    EXPECT_EQ(StandardCardIndex(MakeCard(ACEHIGH, CLUBS), true), 12);
    EXPECT_EQ(StandardCardIndex(MakeCard(TWO, CLUBS), true), 0);
    EXPECT_EQ(StandardCardIndex(MakeCard(1, CLUBS), true), -1);
    EXPECT_EQ(StandardCardIndex(MakeCard(5, TAROT_TRUMPS)), -1);
    EXPECT_EQ(StandardCardIndex(EMPTY_CARD), -1);
}

TEST(CardPackCount, APackedArrayIsCardsOfThePackOnceThenEmptySlots) {
    const auto index = [](CardCode card) { return StandardCardIndex(card); };
    const CardCode two = MakeCard(2, CLUBS), three = MakeCard(3, CLUBS);
    CardPackCount<52> pack(1);
    const CardCode whole[4] = {two, three, EMPTY_CARD, EMPTY_CARD};
    // The result is the number of cards before the empty slots.
    EXPECT_EQ(CheckPackedCards(whole, 4, &pack, index), 2);
    EXPECT_EQ(CheckPackedCards(whole, 4, &pack, index), -1) << "each card taken once";
    // Without a pack, repeats go unchecked but order and indexes still count.
    EXPECT_EQ(CheckPackedCards(whole, 4, static_cast<CardPackCount<52>*>(nullptr), index), 2);
    const CardCode gap[3] = {two, EMPTY_CARD, three};
    EXPECT_EQ(CheckPackedCards(gap, 3, static_cast<CardPackCount<52>*>(nullptr), index), -1);
    const CardCode foreign[2] = {MakeCard(ACEHIGH, CLUBS), EMPTY_CARD};
    EXPECT_EQ(CheckPackedCards(foreign, 2, static_cast<CardPackCount<52>*>(nullptr), index), -1);
}
