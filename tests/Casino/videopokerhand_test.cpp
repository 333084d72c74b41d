/*
 * These tests check how a poker hand is recognized and which cards each check leaves as the
 * winning ones. A check such as IsTwoPair or FindPair both answers and fills the winning cards,
 * which later calls read. ClearWinningCards therefore comes first where a test wants to start from
 * an empty list, and the order of the cards left is part of what is tested.
 */
#include "Casino/videopokerhand.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/card/cardcode.h"

namespace videopokerhand_tests {

// Cards as text ("10S JS QS KS AS"), in the framework's card text.
VideoPokerHand HandOf(const char* text) {
    std::vector<CardCode> codes;
    for (int n = 0;; n++) {
        // Both start at 0 for each card, and a rank still 0 after parsing marks the end of the
        // text.
        int rank = 0, suit = 0;
        ParseCardText(text, n, &rank, &suit);
        if (rank == 0) break;
        codes.push_back(MakeCard(rank, suit));
    }
    VideoPokerHand hand;
    hand.SetCards(codes.data(), static_cast<int>(codes.size()));
    return hand;
}

// Dropping the suits lets a test fix the order of ranks without fixing the order of cards within a
// pair.
std::vector<int> RanksOf(const std::vector<CardCode>& cards) {
    std::vector<int> ranks;
    for (CardCode card : cards) ranks.push_back(GetRank(card));
    return ranks;
}

TEST(VideoPokerHand, FlushesAndStraights) {
    VideoPokerHand royal = HandOf("AS KS QS JS 10S");
    EXPECT_TRUE(royal.IsRoyalFlush());
    VideoPokerHand nineHigh = HandOf("9H 10H JH QH KH");
    EXPECT_TRUE(nineHigh.IsStraightFlush());
    EXPECT_FALSE(nineHigh.IsRoyalFlush());

    VideoPokerHand wheel = HandOf("AS 2H 3D 4C 5S");
    EXPECT_TRUE(wheel.IsStraight());
    // The ace of spades, code 1, stays last in the list although it counts low here, so the
    // highest winning card is the five.
    EXPECT_EQ(wheel.GetWinningCards(), (std::vector<CardCode>{MakeCard(2, HEARTS), MakeCard(3, DIAMONDS),
                                                              MakeCard(4, CLUBS), MakeCard(5, SPADES), 1}));
    EXPECT_EQ(wheel.GetHighestWinningCard(), MakeCard(5, SPADES));

    VideoPokerHand repeated = HandOf("2H 3D 3C 4S 5H");
    EXPECT_FALSE(repeated.IsStraight()) << "five cards cannot skip the repeated three";
    // With seven cards the second two can be passed over, since five ranks in a row remain; just
    // one two is kept.
    VideoPokerHand seven = HandOf("2H 2D 3C 4S 5H 6D 9C");
    EXPECT_TRUE(seven.IsStraight());
    EXPECT_EQ(RanksOf(seven.GetWinningCards()), (std::vector<int>{2, 3, 4, 5, 6}));

    EXPECT_FALSE(HandOf("2H 3H 4H 5H 7D").IsFlush());
}

TEST(VideoPokerHand, GroupsLeaveTheirWinningCards) {
    VideoPokerHand full = HandOf("3S 5H 3D 5C 3H");
    int rank = 0;
    EXPECT_EQ(full.GetLargestRankGroup(&rank), 3);
    EXPECT_EQ(rank, 3);
    EXPECT_TRUE(full.IsFullHouse());
    // The pair comes before the three of a kind, even when its rank is the higher one. In two pair
    // below, the higher pair leads.
    EXPECT_EQ(RanksOf(full.GetWinningCards()), (std::vector<int>{5, 5, 3, 3, 3}));

    VideoPokerHand twoPair = HandOf("7S 9H 7D KC 9S");
    twoPair.ClearWinningCards();
    EXPECT_TRUE(twoPair.IsTwoPair());
    EXPECT_EQ(RanksOf(twoPair.GetWinningCards()), (std::vector<int>{9, 9, 7, 7}));
    // The king outranks both pairs but belongs to neither, so it is the highest card left over.
    EXPECT_EQ(twoPair.GetHighestOtherCard(), MakeCard(KING, CLUBS));

    VideoPokerHand deuces = HandOf("2S 2H 2D 2C KS");
    EXPECT_TRUE(deuces.IsFourDeuces());
    EXPECT_TRUE(deuces.IsFourOfAKind());
    EXPECT_EQ(deuces.GetLargestRankGroup(&rank), 4);
    EXPECT_EQ(rank, 2);
}

TEST(VideoPokerHand, AJokerMatchesNoNaturalRank) {
    VideoPokerHand hand;
    const CardCode codes[] = {MakeCard(JOKER, 0), MakeCard(8, HEARTS), MakeCard(8, SPADES),
                              MakeCard(4, CLUBS), MakeCard(10, DIAMONDS)};
    hand.SetCards(codes, 5);
    EXPECT_EQ(hand.CountJokers(), 1);
    EXPECT_EQ(VideoPokerHand::GetRankValue(MakeCard(JOKER, 0)), 20);
    hand.ClearWinningCards();
    // The joker is not wild in these checks: beside two eights it makes no third, and the pair
    // found is the natural one, returned as its rank.
    EXPECT_FALSE(hand.IsThreeOfAKind());
    EXPECT_EQ(hand.FindPair(), 8);
}

TEST(VideoPokerHand, CompareWinningCardsIsPositiveWhenTheFirstRanksHigher) {
    VideoPokerHand kings = HandOf("KS KH 4D 7C 9S");
    VideoPokerHand queens = HandOf("QS QH 4D 7C 9S");
    kings.ClearWinningCards();
    queens.ClearWinningCards();
    // The comparison reads the winning cards, so each hand must find its pair first; the other
    // three cards are the same in both.
    kings.FindPair();
    queens.FindPair();
    EXPECT_GT(VideoPokerHand::CompareWinningCards(kings, queens), 0);
    EXPECT_LT(VideoPokerHand::CompareWinningCards(queens, kings), 0);
    EXPECT_EQ(VideoPokerHand::CompareWinningCards(kings, kings), 0);

    VideoPokerHand three = HandOf("KS KH KD 7C 9S");
    three.ClearWinningCards();
    three.IsThreeOfAKind();
    // The kings still hold the pair found above, so three winning cards meet two of equal rank and
    // the count decides.
    EXPECT_EQ(VideoPokerHand::CompareWinningCards(three, kings), 1) << "more winning cards";
}

}  // namespace videopokerhand_tests
