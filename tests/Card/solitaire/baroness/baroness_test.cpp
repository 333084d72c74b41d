// Baroness on the kit's table: the deal and the stock, the clicks, undo, the end of the game and
// the save record; the random player.
#include <gtest/gtest.h>

#include "Card/solitaire/baroness/baroness.h"
#include "Card/solitaire/baroness/baronesshand.h"
#include "Card/solitaire/baronsearchstate.h"
#include "Card/solitaire/solstock.h"
#include "tests/Card/solitaire/baroness/baronesskit.h"
#include "tests/Card/solitaire/cellgames/cellkit.h"
#include "tests/Card/solitaire/cellgames/celltest.h"
#include "tests/Card/solitaire/kit/solkit.h"
#include "tests/support/apptestfixture.h"

namespace baroness_tests {

using cell_kit::Packed;
using cell_kit::SameCard;
using sol_kit::SolKitTable;

using namespace baroness_test;

// The tests deal a chosen order, click cards or the stock, and compare the piles, the selection,
// the stock count and the saved bytes. Deal fixes the leading cards, so a test knows which card
// tops each of the five columns, and Click finds a card wherever it lies, even buried or
// discarded. A pair takes two clicks joined by the game's selected card, while a king needs one.
// The random player at the end runs on separate tables, one for each seed.
class BaronessTest : public cell_kit::CellGameTest<Baroness> {
protected:
    BaronessTest() : CellGameTest(Variant()) {}
    void Deal(std::vector<uint8_t> dealt) {
        m_table.SetOptions(0);
        ASSERT_TRUE(m_table.Deal(cell_kit::OrderDealing(dealt)));
    }
    void Click(uint8_t packed) { m_table.Click(Find(packed)); }
};

// The deal takes 5 cards and leaves 47. Nine clicks use 45 of them and the tenth has only 2, which
// go to the extra piles, so column 0 ends with 1 + 9 = 10 cards.
TEST_F(BaronessTest, EachStockClickDealsFiveAndTheTenthPutsTheLastTwoOnTheExtras) {
    const std::vector<uint8_t> dealt = cell_kit::AllBut({});
    Deal(dealt);
    for (int c = 0; c < 5; ++c) ASSERT_EQ(Pile(c)->GetTopCard()->GetPackedCard(), dealt[c]);
    EXPECT_EQ(Game().GetStock()->GetCount(), 47);
    for (int click = 1; click <= 10; ++click) {
        ASSERT_TRUE(m_table.ClickStock()) << click;
        if (click < 10) {
            for (int c = 0; c < 5; ++c)
                EXPECT_EQ(Pile(c)->GetTopCard()->GetPackedCard(), dealt[5 * click + c]) << click;
        }
    }
    EXPECT_EQ(Game().GetStock()->GetCount(), 0);
    ASSERT_EQ(Pile(kBaronessFirstExtra)->Size(), 1);
    EXPECT_EQ(Pile(kBaronessFirstExtra)->GetTopCard()->GetPackedCard(), dealt[50]);
    EXPECT_EQ(Pile(kBaronessLastExtra)->GetTopCard()->GetPackedCard(), dealt[51]);
    EXPECT_EQ(Pile(0)->Size(), 10);
    EXPECT_EQ(m_table.Check(), "");
    // One undo takes a whole click back.
    m_table.Undo();
    // The tenth click's two cards are back in the stock. GetStockCardsLeft reads one higher than
    // GetCount here, 3 against 2.
    EXPECT_EQ(Game().GetStock()->GetCount(), 2);
    EXPECT_EQ(Pile(kBaronessFirstExtra)->Size(), 0);
    EXPECT_EQ(Game().GetStockCardsLeft(), 3);
    m_table.Undo();
    EXPECT_EQ(Pile(0)->Size(), 9);
    EXPECT_EQ(m_table.Check(), "");
}

// The five named cards are dealt first and so top one column each. Queen and ace make 12 + 1 = 13
// and leave in either order; queen and six make 18, so the six becomes the selected card and
// nothing is discarded.
TEST_F(BaronessTest, ClicksDiscardKingsAndPairsAndTheStockClearsTheSelection) {
    const uint8_t king = Packed(13, S), queen = Packed(12, H), ace = Packed(1, D), six = Packed(6, C),
                  seven = Packed(7, D);
    struct Case {
        const char* name;
        std::vector<uint8_t> clicks;
        bool stockClick;
        int home;
        int selected;
    };
    const Case cases[] = {
        {"a king goes in one click", {king}, false, 1, -1},
        {"queen and ace in one order", {queen, ace}, false, 2, -1},
        {"ace and queen in the other", {ace, queen}, false, 2, -1},
        {"six and seven pair", {six, seven}, false, 2, -1},
        {"a non-pair moves the selection", {queen, six}, false, 0, six},
        {"the selected card deselects", {queen, queen}, false, 0, -1},
        {"a stock click clears the selection", {queen}, true, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Deal({king, queen, ace, six, seven});
        for (uint8_t card : c.clicks) Click(card);
        if (c.stockClick) {
            ASSERT_TRUE(m_table.ClickStock());
        }
        EXPECT_EQ(Pile(kBaronessDiscards)->Size(), c.home);
        SolCard* selected = Game().m_pSelectedCard;
        // Packed cards are unsigned bytes, so -1 can stand for no selection without matching a
        // card.
        EXPECT_EQ(selected ? selected->GetPackedCard() : -1, c.selected);
        EXPECT_EQ(m_table.Check(), "");
    }
}

TEST_F(BaronessTest, BuriedAndDiscardedCardsDoNothingAndOneUndoReturnsAPairOrAKing) {
    // The second five cover the first: six on king, seven on queen, five on ace, nine on two, ten
    // on three. Only the six and seven then make a pair.
    Deal({Packed(13, S), Packed(12, H), Packed(1, D), Packed(2, C), Packed(3, D), Packed(6, C), Packed(7, D),
          Packed(5, S), Packed(9, H), Packed(10, H)});
    ASSERT_TRUE(m_table.ClickStock());
    Click(Packed(13, S));  // buried under the six of clubs now
    EXPECT_EQ(Pile(kBaronessDiscards)->Size(), 0);
    EXPECT_EQ(Game().m_pSelectedCard, nullptr);
    // Taken after the stock click, so the single undo below must bring back both cards of the pair
    // and leave the click in place.
    const sol_kit::SolKitLayout before = m_table.Layout();
    Click(Packed(6, C));
    Click(Packed(7, D));
    Click(Packed(6, C));  // on the discard pile
    EXPECT_EQ(Game().m_pSelectedCard, nullptr);
    m_table.Undo();
    EXPECT_EQ(m_table.Layout(), before);
    EXPECT_EQ(m_table.Check(), "");
}

// Clicking the king is the last move in both cases. It either completes the 52 discards or
// uncovers the two of clubs, which with the three makes 5 and not 13, so the game is lost.
TEST_F(BaronessTest, TheGameEndsWhenTheStockIsSpentWonEmptyOrLostBlocked) {
    struct Case {
        const char* name;
        std::vector<cell_kit::LaidPile> table;
        bool won;
    };
    std::vector<uint8_t> home = cell_kit::AllBut({Packed(13, S)});
    std::vector<uint8_t> some = cell_kit::AllBut({Packed(13, S), Packed(2, C), Packed(3, C)});
    const Case cases[] = {
        {"every card discarded", {{kBaronessDiscards, home}, {0, {Packed(13, S)}}}, true},
        {"no pair left",
         {{kBaronessDiscards, some}, {0, {Packed(2, C), Packed(13, S)}}, {6, {Packed(3, C)}}},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_table.SetOptions(0);
        ASSERT_TRUE(m_table.Deal());
        cell_kit::LayTable(Game(), c.table);
        // The fresh deal left 47 in the stock although every card has now been laid on a pile.
        // With cards still to deal the game would not be over.
        Game().GetStock()->SetCount(0);
        Click(Packed(13, S));
        EXPECT_TRUE(Game().m_bGameOver);
        EXPECT_EQ(Game().IsWon(), c.won);
    }
}

// Discarding the six and seven empties columns 0 and 1, so after the stock click they hold one
// card each and column 2 holds two. Columns take 13 bytes each, which puts column 2 at 26 and the
// discards at 65, in the order they were clicked.
TEST_F(BaronessTest, TheRecordHoldsThePilesAndTheStockCountAtTheirOffsets) {
    Deal({Packed(6, C), Packed(7, D)});
    Click(Packed(6, C));
    Click(Packed(7, D));
    ASSERT_TRUE(m_table.ClickStock());
    const std::vector<uint8_t> record = m_table.Save();
    ASSERT_EQ(record.size(), 1576u);
    Solitaire_Deck& deck = *Game().GetDeck();
    EXPECT_EQ(record[0], deck.IndexOf(Pile(0)->GetCard(0)));
    EXPECT_EQ(record[1], 0xFF);
    EXPECT_EQ(record[26], deck.IndexOf(Pile(2)->GetCard(0)));
    EXPECT_EQ(record[27], deck.IndexOf(Pile(2)->GetCard(1)));
    EXPECT_EQ(record[65], deck.IndexOf(Find(Packed(6, C))));
    EXPECT_EQ(record[66], deck.IndexOf(Find(Packed(7, D))));
    EXPECT_EQ(record[117], 0xFF);
    // One more than the 42 cards in the stock: 52 less the 5 dealt and the 5 from the click.
    EXPECT_EQ(record[208], 43);
    EXPECT_EQ(m_table.SaveAndRestore(), "");
    // Play has begun, so changing this option must not ask for a new deal.
    m_table.SetOptions(kWinnable);
    Game().ApplyOptions();
    EXPECT_NE(m_table.Host().TakeNextState(), SOL_STATE_NEW_DEAL);
}

class BaronessPlayTest : public dravo_test::AppSandboxTest {};

// The seed sets both the shuffle and the player's choices, and odd seeds turn on the show-playable
// option. Each game has to end won or lost.
void PlaySeeds(uint32_t first, uint32_t seeds) {
    for (uint32_t seed = first; seed < first + seeds; ++seed) {
        SolKitTable table(Variant());
        table.SetOptions(seed & 1 ? kShowPlayable : 0);
        ASSERT_TRUE(table.Deal(sol_kit::ShuffledOrder(table.Game(), seed)));
        const sol_kit::SolKitOutcome outcome = sol_kit::SolKitPlayer(table, seed).Play();
        // Stops at the first seed with a failed check during play, so the message names the game
        // to run again.
        ASSERT_FALSE(testing::Test::HasFailure()) << "seed " << seed;
        EXPECT_TRUE(outcome.bWon || outcome.bLost) << "seed " << seed;
    }
}

TEST_F(BaronessPlayTest, RandomPlayKeepsTheKitsInvariants) {
    PlaySeeds(1, 64);
}

TEST_F(BaronessPlayTest, SlowAThousandDeals) {
    PlaySeeds(1000, 1000);
}

}  // namespace baroness_tests
