// The hand value's encoding and ordering.
#include <gtest/gtest.h>

#include "Card/poker/pokerhandvalue.h"
#include "tests/support/apptestfixture.h"

namespace pokerhandvalue_tests {

// Pins down the packed form of a poker hand value, a byte for category and strength beside a
// 16-bit word of kickers, and checks that comparing the packed numbers ranks hands. The tests
// build values, read their parts back and compare them, then count assert entries in the sandbox
// log. An unset value must be reported there.
class PokerHandValueTest : public dravo_test::AppSandboxTest {};

TEST_F(PokerHandValueTest, CategoryStrengthAndKickersPackIntoThreeBytes) {
    const PokerHandValue v(OnePair, KingValue, AceHighValue, QueenValue, SevenValue, EmptyValue);
    // The category fills the high four bits and the strength the low four: 0x20 for one pair plus
    // 13 (D) for the king.
    EXPECT_EQ(v.ucCategoryAndStrength, 0x2D);
    // Four bits a kicker, Kicker1 on top: ace E, queen C, seven 7, and 0 for the empty fourth.
    EXPECT_EQ(v.usKickers, 0xEC70);
    EXPECT_EQ(v.GetCategory(), OnePair);
    EXPECT_EQ(v.GetDisplayCategory(), OnePair);
    EXPECT_EQ(v.GetStrength(), KingValue);
    EXPECT_EQ(v.GetKicker1(), AceHighValue);
    EXPECT_EQ(v.GetKicker2(), QueenValue);
    EXPECT_EQ(v.GetKicker3(), SevenValue);
    EXPECT_EQ(v.GetKicker4(), EmptyValue);

    const PokerHandValue royal(StraightFlush, AceHighValue);
    EXPECT_EQ(royal.ucCategoryAndStrength, 0xCE);
    EXPECT_EQ(royal.GetCategory(), StraightFlush);
    // The byte keeps the straight flush category; the royal flush is derived from the ace-high
    // strength, as the king-high hand below shows.
    EXPECT_EQ(royal.GetDisplayCategory(), RoyalFlush);
    EXPECT_TRUE(royal.IsRoyalFlush());
    const PokerHandValue kingHigh(StraightFlush, KingValue);
    EXPECT_EQ(kingHigh.GetDisplayCategory(), StraightFlush);
    EXPECT_FALSE(kingHigh.IsRoyalFlush());

    EXPECT_EQ(LowestHighPokerHandValue().ucCategoryAndStrength, 0x10);
    EXPECT_EQ(WorstLowPokerHandValue().ucCategoryAndStrength, 0xFE);
    EXPECT_EQ(WorstLowPokerHandValue().usKickers, 0);
    EXPECT_EQ(CountInLog("Assert: "), 0);
}

TEST_F(PokerHandValueTest, ValuesOrderAsHands) {
    // Any two pair beats any four flush, whatever the kickers.
    const PokerHandValue twoPair(TwoPair, ThreeValue, TwoValue, FourValue);
    const PokerHandValue fourFlush(FourFlush, AceHighValue, KingValue, QueenValue, JackValue, AceHighValue);
    EXPECT_TRUE(twoPair > fourFlush);
    EXPECT_TRUE(fourFlush < twoPair);
    EXPECT_TRUE(twoPair >= fourFlush && fourFlush <= twoPair && twoPair != fourFlush);
    // Same pair: Kicker1 first.
    const PokerHandValue pairAce(OnePair, NineValue, AceHighValue, TwoValue, TwoValue);
    // The kicker words are 0xE220 and 0xDCB0, so the ace decides before the lower kickers count.
    const PokerHandValue pairKing(OnePair, NineValue, KingValue, QueenValue, JackValue);
    EXPECT_TRUE(pairAce > pairKing);
    // The kicker word is unsigned.
    PokerHandValue high(NoPair, NineValue), low(NoPair, NineValue);
    high.usKickers = 0x8000;
    low.usKickers = 0x7FFF;
    EXPECT_TRUE(high > low);
    EXPECT_FALSE(low > high);
    EXPECT_TRUE(high == PokerHandValue(high));
    EXPECT_TRUE(high >= high && high <= high);
    // The royal flush byte sits between the straight flush and the dog flush.
    EXPECT_TRUE(RoyalFlush < DogFlush);
    EXPECT_TRUE(RoyalFlush > StraightFlush);
    EXPECT_TRUE(Dog > Straight && Dog < Tiger && Tiger < Flush && FourFlush > OnePair && FourFlush < TwoPair);
    EXPECT_EQ(CountInLog("Assert: "), 0);
}

TEST_F(PokerHandValueTest, NoValueIsReportedWhenReadOrCompared) {
    const PokerHandValue none;
    EXPECT_EQ(none.ucCategoryAndStrength, 0);
    none.GetCategory();
    EXPECT_EQ(CountAsserts("ucCategoryAndStrength != 0u"), 1);
    // The unset value stands on the right here, so the report names phRHS, and a nonzero byte
    // still compares above 0.
    EXPECT_TRUE(PokerHandValue(NoPair, TwoValue) > none) << "goes on with the bytes it has";
    EXPECT_EQ(CountAsserts("phRHS.ucCategoryAndStrength != 0u"), 1);
}

}  // namespace pokerhandvalue_tests
