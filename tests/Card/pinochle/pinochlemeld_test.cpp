// The Pinochle decks, card power, hand searches and the meld model: classes, values, the run
// over a royal marriage, the double pack's counts, two-hand's one new card and the human's pick.
#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "Card/pinochle/pinochlegame.h"
#include "tests/Card/pinochle/pinochletesthooks.h"

namespace pinochlemeld_tests {

using pinochle_test::DriverHooks;
using pinochle_test::GiveHand;
using pinochle_test::SetUpTable;

TEST(PinochleDeckTest, TheSingleAndDoublePacksHoldTheirCardsWithTheDealIndexAtTheLast) {
    struct Case {
        bool doublePack;
        int size;
        int copies;
        int lowRank;
    };
    // The single pack has six ranks in four suits, 24 different cards twice over, which makes 48.
    // The double pack drops the nines: 20 different cards four times over make 80. The deal index
    // starts at the last card because dealing runs down towards index 0.
    for (const Case& c : {Case{false, 48, 2, NINE}, Case{true, 80, 4, TEN}}) {
        PinochleDeck deck(c.doublePack);
        ASSERT_EQ(deck.Size(), c.size);
        EXPECT_EQ(deck.GetDealIndex(), c.size - 1);
        std::map<std::pair<int, int>, int> counts;
        for (int i = 0; i < deck.Size(); ++i) ++counts[{deck.CardAt(i)->rank, deck.CardAt(i)->suit}];
        EXPECT_EQ(counts.size(), static_cast<size_t>(4 * (ACEHIGH - c.lowRank + 1)));
        for (const auto& [card, n] : counts) {
            EXPECT_EQ(n, c.copies);
            EXPECT_GE(card.first, c.lowRank);
        }
    }
}

TEST(PinochleDeckTest, PowerOrdersAceTenKingQueenJackNineAndTheHandSortsBySuitThenPower) {
    // Listed from weakest to strongest, so the power is the place plus one. The ten gets 5, above
    // the king's 4, although its rank number is lower; comparing ranks instead of powers would
    // lose tens to kings.
    const int ranks[] = {NINE, JACK, QUEEN, KING, TEN, ACEHIGH};
    for (int i = 0; i < 6; ++i) {
        PinochleCard card;
        card.Setup(ranks[i], HEARTS);
        EXPECT_EQ(card.GetPower(), i + 1);
    }
    DriverHooks hooks(PGT_TEAMAUCTION);
    PinochleGame game(&hooks);
    SetUpTable(game, HEARTS);
    GiveHand(game, 0, "AS 9D 10C KH JD AC");
    const PinochleHand& hand = *game.GetPlayer(0)->hand;
    // Diamonds, clubs, hearts, spades; low to high within a suit.
    const int suits[] = {DIAMONDS, DIAMONDS, CLUBS, CLUBS, HEARTS, SPADES};
    const int order[] = {NINE, JACK, TEN, ACEHIGH, KING, ACEHIGH};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(hand.GetSuitAt(i), suits[i]) << i;
        EXPECT_EQ(hand.GetRankAt(i), order[i]) << i;
    }
}

TEST(PinochleDeckTest, TheCardOrderOptionReversesOnlyTheDisplay) {
    DriverHooks hooks(PGT_TEAMAUCTION);
    PinochleGame game(&hooks);
    SetUpTable(game, HEARTS);
    GiveHand(game, 0, "AS 9D KH");
    const PinochleHand& hand = *game.GetPlayer(0)->hand;
    SetPinochleCardOrderAscending(hooks.m_block, false);
    const bool ascending = IsPinochleCardOrderAscending(hooks.m_block);
    // The sorted list is 9D KH AS. Descending display counts from the far end, so place 0 shows
    // index 2, the ace, and place 2 shows index 0, the nine.
    EXPECT_EQ(hand.GetDisplayCard(0, ascending)->rank, ACEHIGH);
    EXPECT_EQ(hand.GetDisplayCard(2, ascending)->rank, NINE);
    EXPECT_EQ(hand.GetDisplayCard(0, true)->rank, NINE);
    EXPECT_EQ(hand.GetRankAt(0), NINE);  // the list stays sorted
}

TEST(PinochleDeckTest, HasCardFindsTheSecondCopyOnceTheFirstIsUsedInItsClass) {
    DriverHooks hooks(PGT_TEAMAUCTION);
    PinochleGame game(&hooks);
    SetUpTable(game, HEARTS);
    GiveHand(game, 0, "QS QS");
    PinochleHand& hand = *game.GetPlayer(0)->hand;
    // HasCard passes over copies already used in the class it is asked about. The mark belongs to
    // the single card object, which is how two identical queens are told apart.
    PinochleCard* first = hand.HasCard(QUEEN, SPADES, PIN_SPECIAL);
    ASSERT_NE(first, nullptr);
    first->SetUsedInClass(PIN_SPECIAL, true);
    PinochleCard* second = hand.HasCard(QUEEN, SPADES, PIN_SPECIAL);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    // Another class still finds the first.
    EXPECT_EQ(hand.HasCard(QUEEN, SPADES, PIN_AROUND), first);
    second->SetUsedInClass(PIN_SPECIAL, true);
    EXPECT_EQ(hand.HasCard(QUEEN, SPADES, PIN_SPECIAL), nullptr);
}

TEST(PinochleMeldTest, ValuesFollowTheTableByCount) {
    struct Case {
        int type;
        int count;
        int value;
    };
    // Values do not grow in proportion to the count: one pinochle is 40, two are 300 and four are
    // 2700. Royal marriages do, at 40 each. No meld type and a count of 0 are both worth 0.
    const Case cases[] = {{mtDix, 1, 10},          {mtPinochle, 1, 40},
                          {mtPinochle, 2, 300},    {mtPinochle, 4, 2700},
                          {mtAcesAround, 2, 1000}, {mtKingsAround, 1, 80},
                          {mtQueensAround, 1, 60}, {mtJacksAround, 1, 40},
                          {mtMarriage, 1, 20},     {mtRoyalMarriage, 2, 80},
                          {mtRun, 1, 150},         {mtRun, 2, 1500},
                          {mtNone, 1, 0},          {mtRun, 0, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(GetPinochleMeldValue(c.type, c.count, false), c.value) << c.type << "x" << c.count;
    EXPECT_EQ(GetPinochleMeldValue(mtRunOverMarriage, 1, true), 150);
}

class PinochleMeldFixture : public ::testing::Test {
protected:
    explicit PinochleMeldFixture(int type = PGT_TEAMAUCTION) : hooks(type), game(&hooks) {}
    // The variation goes into the profile block before the table is set up, so that the table is
    // built for it. Tests that deal twice rely on this starting the player's melds afresh.
    void Deal(int type, int trump, const char* hand) {
        SetPinochleGameType(hooks.m_block, type);
        SetUpTable(game, trump);
        GiveHand(game, 1, hand);
    }
    PinochlePlayer& P() { return *game.GetPlayer(1); }
    int Score() { return game.ScoreMeldListForPlayer(&P()); }

    // Declared before the game, which is given its address, so the hooks are built first and
    // destroyed last.
    DriverHooks hooks;
    PinochleGame game;
};

TEST_F(PinochleMeldFixture, ARunOverARoyalMarriageReplacesItUnlessASecondRemains) {
    Deal(PGT_TEAMAUCTION, HEARTS, "AH 10H KH QH JH");
    ASSERT_TRUE(P().TakeMeld(mtRoyalMarriage, HEARTS));
    EXPECT_EQ(Score(), 40);
    EXPECT_FALSE(P().CanMeldRun());  // king and queen are spent in their class
    ASSERT_TRUE(P().TakeMeld(mtRunOverMarriage, HEARTS));
    EXPECT_EQ(Score(), 150);

    // With two kings and two queens of trump, two royal marriages make 80. The run takes over only
    // one of them, so 150 and the remaining 40 make 190, and one royal marriage stays in the list.
    Deal(PGT_DOUBLEPACK, HEARTS, "AH 10H KH QH JH KH QH");
    ASSERT_TRUE(P().TakeMeld(mtRoyalMarriage, HEARTS));
    ASSERT_TRUE(P().TakeMeld(mtRoyalMarriage, HEARTS));
    EXPECT_EQ(Score(), 80);
    ASSERT_TRUE(P().TakeMeld(mtRunOverMarriage, HEARTS));
    EXPECT_EQ(Score(), 190);
    int at = -1;
    EXPECT_EQ(P().FindMeld(mtRoyalMarriage, HEARTS, &at), 1);
    EXPECT_EQ(P().FindMeld(mtRun, HEARTS, &at), 1);
}

TEST_F(PinochleMeldFixture, TheDoublePackReachesADoubleRunAndFourPinochles) {
    Deal(PGT_DOUBLEPACK, SPADES, "AS AS 10S 10S KS KS QS QS JS JS");
    pinochle_test::MeldAll(P());
    int at = -1;
    EXPECT_EQ(P().FindMeld(mtRun, SPADES, &at), 2);
    // The total is 1500 exactly, neither twice 150 nor 1500 with marriages on top: kings and
    // queens inside the runs leave no royal marriage scoring beside them.
    EXPECT_EQ(Score(), 1500);

    Deal(PGT_DOUBLEPACK, HEARTS, "QS QS QS QS JD JD JD JD");
    // The loop ends when TakeMeld refuses, which happens once all four queens and all four jacks
    // are used in the pinochle class.
    while (P().TakeMeld(mtPinochle, NOSUIT)) {
    }
    EXPECT_EQ(P().FindMeld(mtPinochle, NOSUIT, &at), 4);
    EXPECT_EQ(Score(), 2700);
}

TEST_F(PinochleMeldFixture, ARunCardAlsoServesAroundButNotInASecondRun) {
    Deal(PGT_TEAMAUCTION, HEARTS, "AH 10H KH QH JH AS AD AC");
    // The run and the aces belong to different classes, so the ace of hearts counts in both: 150
    // and 100 make 250. A second set of aces is refused because each ace is then spent in that
    // class.
    ASSERT_TRUE(P().TakeMeld(mtRun, HEARTS));
    EXPECT_FALSE(P().CanMeldRun());
    ASSERT_TRUE(P().TakeMeld(mtAcesAround, NOSUIT));
    EXPECT_EQ(Score(), 250);
    EXPECT_FALSE(P().TakeMeld(mtAcesAround, NOSUIT));
}

TEST_F(PinochleMeldFixture, TwoHandKingsAroundNeedsOneKingOutsideTheMarriages) {
    Deal(PGT_TWOHANDPINOCHLE, HEARTS, "KH QH KS QS KD QD KC QC");
    ASSERT_TRUE(P().TakeMeld(mtRoyalMarriage, HEARTS));
    for (int suit : {SPADES, DIAMONDS, CLUBS}) ASSERT_TRUE(P().TakeMeld(mtMarriage, suit));
    EXPECT_FALSE(P().CanMeldKingsAround());
    // This adds to the hand. The second king of clubs is in no marriage, and that one new card is
    // enough to let the three other suits' married kings serve again.
    GiveHand(game, 1, "KC");
    EXPECT_TRUE(P().CanMeldKingsAround());
    ASSERT_TRUE(P().TakeMeld(mtKingsAround, NOSUIT));
    // Outside two-hand the married kings serve again.
    Deal(PGT_TEAMAUCTION, HEARTS, "KH QH KS QS KD QD KC QC");
    for (int suit : {SPADES, DIAMONDS, CLUBS}) ASSERT_TRUE(P().TakeMeld(mtMarriage, suit));
    EXPECT_TRUE(P().CanMeldKingsAround());
}

TEST_F(PinochleMeldFixture, TwoHandAcesAroundHasNoNewCardRule) {
    Deal(PGT_TWOHANDPINOCHLE, HEARTS, "AH 10H KH QH JH AS AD AC");
    ASSERT_TRUE(P().TakeMeld(mtRun, HEARTS));
    EXPECT_TRUE(P().CanMeldAcesAround());
}

TEST_F(PinochleMeldFixture, AHumanPickMustBeWholeCopiesOfTheMeld) {
    hooks.m_bHumanSouth = true;
    Deal(PGT_TEAMAUCTION, HEARTS, "");
    GiveHand(game, 0, "QS JD JD KH QH 9H");
    PinochlePlayer& human = *game.GetPlayer(0);
    // For a human the meld checks look at the selected cards, not the whole hand. Clearing first
    // keeps an earlier pick from counting as an extra card.
    auto pick = [&](std::initializer_list<int> at) {
        human.ClearCardSelection();
        for (int i : at) human.hand->CardAt(i)->SetSelected(true);
    };
    // Sorted: JD JD 9H QH KH QS.
    ASSERT_EQ(human.hand->GetRankAt(0), JACK);
    ASSERT_EQ(human.hand->GetRankAt(5), QUEEN);
    // The indexes follow the sorted order above. Cards 0 and 5 are one jack of diamonds and the
    // queen of spades, exactly one pinochle; adding the second jack leaves a card that completes
    // no further copy, so the whole pick fails.
    pick({0, 5});
    EXPECT_TRUE(human.CanMeldPinochle());
    pick({0, 1, 5});
    EXPECT_FALSE(human.CanMeldPinochle());  // one extra card
    pick({3, 4});
    EXPECT_TRUE(human.CanMeldRoyalMarriage());
    pick({2, 3, 4});
    EXPECT_FALSE(human.CanMeldRoyalMarriage());
    pick({2});
    EXPECT_TRUE(human.CanMeldDix());
}

}  // namespace pinochlemeld_tests
