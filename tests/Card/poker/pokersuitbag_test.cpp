// Suit bags and the k-of-n enumerator that the exhaustive counts walk with.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "Card/poker/combinationenumerator.h"
#include "Card/poker/pokersuitbag.h"
#include "tests/Card/poker/pokertesthand.h"
#include "tests/support/apptestfixture.h"

namespace pokersuitbag_tests {

using namespace poker_test;

class PokerSuitBagTest : public dravo_test::AppSandboxTest {};

// Empties the bag it is given, which it takes by reference: a caller that needs the cards
// afterwards passes a copy.
std::vector<uint8_t> TakeAll(PokerSuitBag& bag) {
    std::vector<uint8_t> taken;
    PokerCard card;
    while (bag.TakeCard(card)) taken.push_back(card.GetSuitAndRank());
    return taken;
}

TEST_F(PokerSuitBagTest, AFilledBagGivesSpadesFirstTwoUpThenBugsThenWildCards) {
    PokerSuitBag bag;
    bag.FillDeck();
    bag.AddCard(CardOf("BUG"));
    bag.AddCard(CardOf("W"));
    const std::vector<uint8_t> taken = TakeAll(bag);
    ASSERT_EQ(taken.size(), 54u);
    // The high half of a byte is the suit, clubs 1 to spades 4, and the low half the rank, two 0
    // to ace C. So 0x4C is the ace of spades and 0x30 the two of hearts.
    EXPECT_EQ(taken.front(), 0x40);  // two of spades
    EXPECT_EQ(taken[12], 0x4C);
    EXPECT_EQ(taken[13], 0x30);
    EXPECT_EQ(taken[51], 0x1C);  // ace of clubs
    EXPECT_EQ(taken[52], 0x5D);
    EXPECT_EQ(taken[53], 0x6E);
    EXPECT_EQ(std::set<uint8_t>(taken.begin(), taken.end()).size(), 54u);

    // Clear must come before use: a newly built bag is marked as unset, and asking it for a card
    // is reported, as BrokenUsesAreReported shows.
    PokerSuitBag empty;
    empty.Clear();
    PokerCard card;
    EXPECT_FALSE(empty.TakeCard(card));
    EXPECT_EQ(CountInLog("Assert: "), 0);
}

TEST_F(PokerSuitBagTest, RemovedCardsNeverComeOutAndCopiesGiveEachPairOnce) {
    const PokerHand known = HandOf("As 7d 2c Kh Th");
    PokerSuitBag bag;
    bag.FillDeck();
    bag.RemoveHand(known);
    for (int16_t i = 0; i < known.GetSize(); ++i) EXPECT_FALSE(bag.ContainsCard(known.GetCard(i)));
    EXPECT_TRUE(bag.ContainsCard(CardOf("Ks")));
    PokerSuitBag copy = bag;
    const std::vector<uint8_t> unseen = TakeAll(copy);
    EXPECT_EQ(unseen.size(), 47u);
    for (uint8_t byte : unseen) {
        PokerCard card;
        card.SetSuitAndRank(byte);
        EXPECT_FALSE(known.ContainsCard(card));
    }

    std::set<std::pair<uint8_t, uint8_t>> pairs;
    int count = 0;
    PokerCard outer, inner;
    // The inner loop walks a copy of what the outer one has left after taking its card, so no card
    // meets itself and a pair comes up once: 47 * 46 / 2 = 1081.
    for (PokerSuitBag a = bag; a.TakeCard(outer);) {
        for (PokerSuitBag b = a; b.TakeCard(inner);) {
            ++count;
            // Putting the smaller byte first makes a pair and its reverse the same entry, so a
            // pair met both ways would leave the set smaller than the count.
            pairs.insert({std::min(outer.GetSuitAndRank(), inner.GetSuitAndRank()),
                          std::max(outer.GetSuitAndRank(), inner.GetSuitAndRank())});
        }
    }
    EXPECT_EQ(count, 47 * 46 / 2);
    EXPECT_EQ(pairs.size(), static_cast<size_t>(count));

    bag.AddHand(known);
    EXPECT_EQ(TakeAll(bag).size(), 52u);
    EXPECT_EQ(CountInLog("Assert: "), 0);
}

TEST_F(PokerSuitBagTest, BrokenUsesAreReported) {
    PokerSuitBag unset;
    EXPECT_EQ(unset.usSpades, 0xFFFF);
    unset.ContainsCard(CardOf("2s"));
    EXPECT_EQ(CountAsserts("usSpades != 0xFFFFu"), 1);

    PokerSuitBag bag;
    bag.Clear();
    bag.AddCard(CardOf("BUG"));
    bag.AddCard(CardOf("BUG"));
    // The one report so far is the unset bag's. The second bug passes because the limit is tested
    // against the count before the add, so the third is the first to be reported.
    EXPECT_EQ(CountInLog("Assert: "), 1);
    bag.AddCard(CardOf("BUG"));
    EXPECT_EQ(CountAsserts("ucBugs <= 0x1u"), 1);
    bag.RemoveCard(CardOf("W"));
    EXPECT_EQ(CountAsserts("ucWilds"), 1);
    EXPECT_EQ(bag.ucWilds, 0);
    uint16_t mask = 0;
    PokerCard card(TwoRank, ClubsSuit);
    // With no bit set the call is reported and the card stays as it came, the two of clubs, 0x10.
    PokerSuitBag::TakeLowestRank(mask, card);
    EXPECT_EQ(CountAsserts("usSuitBag != 0x0000u"), 1);
    EXPECT_EQ(card.GetSuitAndRank(), 0x10);
}

// Every combination the enumerator gives, as index lists.
std::vector<std::vector<int32_t>> Combinations(int32_t n, int32_t k) {
    std::vector<std::vector<int32_t>> all;
    CombinationEnumerator e(n, k);
    while (e.Next()) {
        std::vector<int32_t> c;
        for (int32_t i = 0; i < k; ++i) c.push_back(e.GetIndex(i));
        all.push_back(c);
    }
    EXPECT_FALSE(e.Next()) << "stays exhausted";
    return all;
}

TEST_F(PokerSuitBagTest, CombinationsComeInLexicographicOrder) {
    EXPECT_EQ(Combinations(5, 5), (std::vector<std::vector<int32_t>>{{0, 1, 2, 3, 4}}));
    const auto thirteenFour = Combinations(13, 4);
    EXPECT_EQ(thirteenFour.size(), 715u);
    const auto sevenFive = Combinations(7, 5);
    ASSERT_EQ(sevenFive.size(), 21u);
    EXPECT_EQ(sevenFive.front(), (std::vector<int32_t>{0, 1, 2, 3, 4}));
    EXPECT_EQ(sevenFive.back(), (std::vector<int32_t>{2, 3, 4, 5, 6}));
    // Being strictly greater than the one before also rules out repeats, so the 715 and 21
    // combinations are distinct and make up the full counts for 4 of 13 and 5 of 7.
    for (const auto* all : {&thirteenFour, &sevenFive})
        for (size_t i = 1; i < all->size(); ++i) EXPECT_LT((*all)[i - 1], (*all)[i]);
    // Past the inline store.
    EXPECT_EQ(Combinations(12, 10).size(), 66u);
    EXPECT_EQ(CountInLog("Assert: "), 0);
}

TEST_F(PokerSuitBagTest, ABrokenEnumeratorReportsAndYieldsNothing) {
    CombinationEnumerator e(7, 5);
    // No combination exists until the first Next(), so reading an index early is reported and
    // gives -1.
    EXPECT_EQ(e.GetIndex(0), -1);
    EXPECT_EQ(CountAsserts("plIndices[0] != -1L"), 1);
    ASSERT_TRUE(e.Next());
    EXPECT_EQ(e.GetIndex(5), -1);
    EXPECT_EQ(e.GetIndex(-1), -1);
    EXPECT_EQ(CountAsserts("lIndex < lGetHowMany"), 1);
    EXPECT_EQ(CountAsserts("lIndex >= 0"), 1);

    const struct {
        int32_t n, k;
        const char* report;
    } broken[] = {{0, 1, "lObjectsAvailableIn > 0"},
                  {3, 0, "lGetHowManyIn > 0"},
                  {3, 5, "lObjectsAvailableIn >= lGetHowManyIn"},
                  {-2, -1, "lGetHowManyIn > 0"}};
    for (const auto& b : broken) {
        // The log keeps earlier reports and two rows expect the same text, so the check is for one
        // more than before.
        const int before = CountAsserts(b.report);
        CombinationEnumerator bad(b.n, b.k);
        EXPECT_EQ(CountAsserts(b.report), before + 1) << b.report;
        EXPECT_FALSE(bad.Next());
        EXPECT_EQ(bad.GetIndex(0), -1);
    }
}

}  // namespace pokersuitbag_tests
