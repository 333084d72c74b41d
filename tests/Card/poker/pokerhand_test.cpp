// The hand container: growth, order, arithmetic on hands, suit count and straight gaps.
#include <gtest/gtest.h>

#include "Card/poker/pokerhand.h"
#include "tests/Card/poker/pokertesthand.h"
#include "tests/support/apptestfixture.h"

namespace pokerhand_tests {

using namespace poker_test;

// Checks PokerHand as an unordered container of cards and its simple counts over suits and ranks.
// HandOf and CardOf build hands from text and TextOf turns them back, so the expected strings also
// pin the order in which cards are stored. Reported assertions build up in a log during a test;
// CountInLog and CountAsserts read it, so a later count includes the earlier reports. A failed
// check is reported and the hand carries on, which lets the tests look at its state afterwards.
class PokerHandTest : public dravo_test::AppSandboxTest {};

TEST_F(PokerHandTest, SevenCardsLiveInlineAndTheStoreGrowsBySeven) {
    PokerHand hand;
    EXPECT_EQ(hand.GetSize(), 0);
    EXPECT_EQ(hand.GetCapacity(), 7);
    const char* cards[] = {"2c", "3c", "4c", "5c", "6c", "7c", "8c", "9c"};
    for (int i = 0; i < 7; ++i) hand.AddCard(CardOf(cards[i]));
    EXPECT_EQ(hand.GetCapacity(), 7);
    // The eighth card no longer fits in the first seven places, so the store grows to 14 and the
    // seven cards must come along.
    hand.AddCard(CardOf(cards[7]));
    EXPECT_EQ(hand.GetCapacity(), 14);
    EXPECT_EQ(TextOf(hand), "2c 3c 4c 5c 6c 7c 8c 9c");

    // Clear keeps the store for reuse.
    hand.Clear();
    for (int i = 0; i < 5; ++i) hand.AddCard(CardOf(cards[i]));
    EXPECT_EQ(hand.GetCapacity(), 14);
    EXPECT_EQ(TextOf(hand), "2c 3c 4c 5c 6c");

    // Copies take the smallest multiple of seven.
    const PokerHand eight = HandOf("2c 3c 4c 5c 6c 7c 8c 9c");
    EXPECT_EQ(PokerHand(eight).GetCapacity(), 14);
    // The copy is sized by the five cards held, not by the source's capacity of 14.
    EXPECT_EQ(PokerHand(hand).GetCapacity(), 7);
    PokerHand assigned = eight;
    assigned = HandOf("Ah Kh");
    // Assignment resizes as well: the target had 14 places for eight cards and needs only 7 for
    // two.
    EXPECT_EQ(assigned.GetCapacity(), 7);
    EXPECT_EQ(TextOf(assigned), "Ah Kh");
    assigned = PokerHand();
    EXPECT_EQ(assigned.GetSize(), 0);
    EXPECT_EQ(assigned.GetCapacity(), 7);
    PokerHand self = eight;
    // Through the reference both sides of the assignment are the same object; an operator that
    // dropped its old store before reading the source would lose the cards.
    const PokerHand& alias = self;
    self = alias;
    EXPECT_EQ(TextOf(self), TextOf(eight));
    PokerHand moved = std::move(self);
    EXPECT_EQ(TextOf(moved), TextOf(eight));
    EXPECT_EQ(CountInLog("Assert: "), 0);
}

TEST_F(PokerHandTest, RemovingMovesTheLastCardIntoTheGap) {
    PokerHand hand = HandOf("2c 3d 4h 5s 6c");
    // 2c sits at index 0, so the last card, 6c, takes its place. Removing the last card itself, as
    // 5s below, only shortens the hand.
    hand.RemoveCard(CardOf("2c"));
    EXPECT_EQ(TextOf(hand), "6c 3d 4h 5s");
    hand.RemoveCard(CardOf("5s"));
    EXPECT_EQ(TextOf(hand), "6c 3d 4h");
    EXPECT_TRUE(hand.ContainsCard(CardOf("3d")));
    EXPECT_FALSE(hand.ContainsCard(CardOf("5s")));
    EXPECT_EQ(CountInLog("Assert: "), 0);

    // A card the hand lacks is reported and the hand stays as it was.
    hand.RemoveCard(CardOf("Ks"));
    EXPECT_EQ(CountAsserts("nIndex < shSize"), 1);
    EXPECT_EQ(TextOf(hand), "6c 3d 4h");
    PokerHand empty;
    empty.RemoveCard(CardOf("Ks"));
    EXPECT_EQ(empty.GetSize(), 0);
    EXPECT_EQ(CountAsserts("nIndex < shSize"), 2);
    empty.GetCard(0);
    EXPECT_EQ(CountAsserts("index >= 0 && index < shSize"), 1);
}

TEST_F(PokerHandTest, BugsAndWildCardsMayRepeatOrdinaryCardsMayNot) {
    PokerHand hand = HandOf("W W BUG As");
    EXPECT_EQ(CountInLog("Assert: "), 0);
    // The check reports the second As but does not refuse it, so the hand really holds both.
    hand.AddCard(CardOf("As"));
    EXPECT_EQ(CountAsserts("!ContainsCard(pcAdd) || IsPokerBugOrWildByte(byte)"), 1);
    EXPECT_EQ(TextOf(hand), "W W BUG As As");
}

TEST_F(PokerHandTest, SumsPutTheRightHandFirstAndDifferencesSkipCardsNotHeld) {
    const PokerHand a = HandOf("Ah Kh");
    const PokerHand b = HandOf("2c 3d 4h 5s 6c");
    EXPECT_EQ(TextOf(a + b), "2c 3d 4h 5s 6c Ah Kh");
    PokerHand c = a;
    c += b;
    EXPECT_EQ(TextOf(c), "Ah Kh 2c 3d 4h 5s 6c");
    // The seven cards fill the store, so the first card added makes it grow while the same hand is
    // being read. The number to add has to be fixed beforehand, or the loop would chase its own
    // growing size.
    c += c;  // adding a hand to itself doubles it, each card reported once
    EXPECT_EQ(c.GetSize(), 14);
    EXPECT_EQ(CountAsserts("!ContainsCard(pcAdd) || IsPokerBugOrWildByte(byte)"), 7);

    const PokerHand d = HandOf("2c 3d 4h 5s 6c");
    // Taking out 3d puts 6c in its place; taking out 6c then puts 5s there, which gives 2c 5s 4h.
    EXPECT_EQ(TextOf(d - HandOf("3d Qs 6c")), "2c 5s 4h");
    PokerHand e = d;
    e -= HandOf("Qs 2c");
    EXPECT_EQ(TextOf(e), "6c 3d 4h 5s");
    // RemoveCard reports a card that is not held, so the differences must pass over Qs without
    // calling it.
    EXPECT_EQ(CountAsserts("nIndex < shSize"), 0);
}

TEST_F(PokerHandTest, LargestSuitCountAndStraightGaps) {
    EXPECT_EQ(PokerHand().GetLargestSuitCount(), 0);
    EXPECT_EQ(HandOf("2s 9s Kh W").GetLargestSuitCount(), 2);
    EXPECT_EQ(HandOf("2c 9c Kc Ac 3d").GetLargestSuitCount(), 4);
    EXPECT_EQ(CountInLog("Assert: "), 0);
    // A hand that is not empty but has no ordinary suit returns 0 and is reported; the empty hand
    // above returned 0 silently.
    EXPECT_EQ(HandOf("W BUG").GetLargestSuitCount(), 0);
    EXPECT_EQ(CountAsserts("(shSize == 0) || (shReturn > 0)"), 1);

    // Gaps are the ranks missing between neighbours: K 9 5 lacks Q J T and 8 7 6, six in all. In A
    // 2 9 the ace counts low, leaving 3 to 8. The runs A K Q J and A 2 3 4 have no inner gap but
    // still give 1.
    const struct {
        const char* hand;
        int gaps;
    } cases[] = {{"9c 8d 7h 6s 5c", 0},
                 {"9c 8d 6h 5s", 1},
                 {"Ac Kd Qh Js", 1},
                 {"Kc 9d 5h", 6},
                 {"Ac 2d 3h 4s", 1},
                 {"Ac 2d 9h", 6},
                 {"", 0}};
    for (const auto& c : cases) EXPECT_EQ(HandOf(c.hand).GetStraightGaps(), c.gaps) << c.hand;
}

}  // namespace pokerhand_tests
