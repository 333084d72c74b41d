// Strategy on the kit's table: the aces dealt home and the first stock card turned, placing
// cards from the flip pile, the foundations held back until the stock is spent, six columns,
// the end test, the save record and random play.
#include "Card/solitaire/strategy/strategy.h"

#include <gtest/gtest.h>

#include "kivlib/kivbutton.h"
#include "kivlib/kivview.h"
#include "tests/Card/solitaire/cellgames/celltest.h"
#include "tests/Card/solitaire/strategy/strategykit.h"
#include "tests/support/apptestfixture.h"

namespace strategy_tests {

using namespace strategy_test;
using namespace builders_kit;
using cell_kit::LaidPile;
using cell_kit::Packed;
using sol_kit::SolKitTable;

// Plays Strategy on the kit's table and checks where cards may go, when the foundations open, how
// the game ends and what the record holds. The table, the game and the pile lookup come from the
// shared cell-game fixture. Tests either play on from a real deal or call Lay after it to set up
// chosen piles with a chosen stock count. Placing the flip card turns the next one from the stock,
// so many checks read the flip pile and the stock together.
class StrategyTest : public cell_kit::CellGameTest<Strategy> {
protected:
    StrategyTest() : CellGameTest(Variant()) {}
    SolCard* Card(uint8_t packed) { return Find(packed); }

    // The aces home and the given piles laid; the stock keeps `stock` cards.
    void Lay(std::vector<LaidPile> piles, int stock) {
        // The aces are added to the caller's piles, so a test must not place an ace itself. The
        // list is taken by value, which leaves the caller's cases unchanged.
        for (int suit = S; suit <= H; ++suit) piles.push_back({kFirstFoundation + suit, {Packed(1, suit)}});
        cell_kit::LayTable(Game(), piles);
        // Set last, so the count asked for stands whatever the laying did to the stock.
        Game().GetStock()->SetCount(stock);
    }
};

TEST_F(StrategyTest, TheAcesGoHomeAndTheFirstStockCardIsTurned) {
    ASSERT_TRUE(m_table.Deal());
    for (int suit = S; suit <= H; ++suit) {
        ASSERT_EQ(Pile(kFirstFoundation + suit)->Size(), 1);
        EXPECT_EQ(Pile(kFirstFoundation + suit)->GetTopCard()->GetPackedCard(), Packed(1, suit));
    }
    ASSERT_EQ(Pile(kFlip)->Size(), 1);
    EXPECT_TRUE(Pile(kFlip)->GetTopCard()->IsFaceUp());
    EXPECT_TRUE(Pile(kFlip)->GetTopCard()->IsVisible());
    EXPECT_EQ(Pile(kFlip)->GetTopCard()->GetX(), 365);
    // 52 cards less the four aces and the one turned leave 47. The score counts the four aces,
    // while the move counter shows that none of this was a move.
    EXPECT_EQ(Game().GetStock()->GetCount(), 47);
    EXPECT_EQ(Game().GetScore(), 4);
    EXPECT_EQ(Game().GetDeck()->m_nMoveCounter, 0);
    EXPECT_EQ(Game().GetNewGameButton()->GetY(), 547);
    EXPECT_EQ(m_table.Check(), "");
}

TEST_F(StrategyTest, PlacingTurnsTheNextCardAndOneUndoTakesBothBack) {
    ASSERT_TRUE(m_table.Deal());
    SolCard* first = Pile(kFlip)->GetTopCard();
    // Taken before the drag, so that the undo can be compared with the whole table and not just
    // the two cards that moved.
    const sol_kit::SolKitLayout dealt = m_table.Layout();
    ASSERT_TRUE(m_table.Drag(first, Pile(3)));
    EXPECT_EQ(Pile(3)->GetTopCard(), first);
    ASSERT_EQ(Pile(kFlip)->Size(), 1);
    EXPECT_NE(Pile(kFlip)->GetTopCard(), first);
    EXPECT_EQ(Game().GetStock()->GetCount(), 46);
    m_table.Undo();
    EXPECT_EQ(m_table.Layout(), dealt);
    EXPECT_EQ(Pile(kFlip)->GetTopCard(), first);
    EXPECT_EQ(Game().GetDeck()->m_nMoveCounter, 0);
}

// One drag to try after a fresh deal: stock is the count left in the stock, and target is a pile
// index, where 0 to 7 are columns and 9 is the spade foundation.
struct RuleCase {
    const char* name;
    int options;
    std::vector<LaidPile> table;
    int stock;
    uint8_t card;
    int target;
    bool taken;
};

TEST_F(StrategyTest, FoundationsWaitForTheStockAndTheFlipPileAndColumnsFeedNoColumn) {
    const uint8_t twoS = Packed(2, S), nineH = Packed(9, H);
    // Leaves out the cards that the cases lay elsewhere and the aces that Lay puts home, since a
    // card can lie in one place only. The first 13 of the remaining 46 fill a column to its limit.
    std::vector<uint8_t> full =
        cell_kit::AllBut({twoS, nineH, Packed(1, S), Packed(1, C), Packed(1, D), Packed(1, H)});
    full.resize(13);
    const RuleCase cases[] = {
        {"home once both are spent", 0, {{0, {twoS}}}, 0, twoS, 9, true},
        {"not with a card in the stock", 0, {{0, {twoS}}, {kFlip, {nineH}}}, 1, twoS, 9, false},
        {"nor on the flip pile", 0, {{0, {twoS}}, {kFlip, {nineH}}}, 0, twoS, 9, false},
        {"the flip card goes on any column", 0, {{0, {twoS}}, {kFlip, {nineH}}}, 0, nineH, 0, true},
        {"not on a column of 13", 0, {{0, full}, {kFlip, {nineH}}}, 0, nineH, 0, false},
        {"a column never feeds a column", 0, {{0, {twoS}}, {1, {nineH}}}, 0, twoS, 1, false},
        {"six columns: column 6 refuses", kSixColumns, {{kFlip, {nineH}}}, 0, nineH, 6, false},
        {"and column 7", kSixColumns, {{kFlip, {nineH}}}, 0, nineH, 7, false},
        {"column 5 takes it", kSixColumns, {{kFlip, {nineH}}}, 0, nineH, 5, true},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.name);
        m_table.SetOptions(c.options);
        ASSERT_TRUE(m_table.Deal());
        Lay(c.table, c.stock);
        SolCard* card = Card(c.card);
        // Read before the drag, because a refused card must end on the pile it came from.
        SolHand* from = card->GetPile();
        EXPECT_EQ(m_table.Drag(card, Pile(c.target)), c.taken);
        EXPECT_EQ(card->GetPile(), c.taken ? Pile(c.target) : from);
    }
}

TEST_F(StrategyTest, SixColumnsHideTheLastTwoOutlinesAndTheOptionRedealsBeforePlay) {
    for (int option : {0, kSixColumns}) {
        SCOPED_TRACE(option);
        m_table.SetOptions(option);
        ASSERT_TRUE(m_table.Deal());
        for (int c = 0; c < 8; ++c) EXPECT_EQ(Pile(c)->GetOutline()->IsVisible(), option == 0 || c < 6) << c;
        // The exclusive or flips the option bit, so the loop tests turning six columns on and
        // turning it off.
        m_table.SetOptions(option ^ kSixColumns);
        // A value the deal did not leave there, so the state checked below must have been set by
        // ApplyOptions.
        m_table.Host().m_nNextState = -1;
        Game().ApplyOptions();
        EXPECT_EQ(m_table.Host().m_nNextState, SOL_STATE_NEW_DEAL);
    }
}

TEST_F(StrategyTest, WithTheStockSpentAndNoTopGoingHomeTheGameIsLost) {
    ASSERT_TRUE(m_table.Deal());
    // The two of spades could go home on its ace, but the seven on the flip pile has to be placed
    // first. Put on column 1 instead, it would have left the two free.
    Lay({{0, {Packed(5, S), Packed(2, S)}}, {1, {Packed(9, H)}}, {kFlip, {Packed(7, C)}}}, 0);
    EXPECT_TRUE(Game().HasMovesLeft());
    // Placed on the two of spades, the seven of clubs leaves no top that goes home.
    ASSERT_TRUE(m_table.Drag(Card(Packed(7, C)), Pile(0)));
    EXPECT_TRUE(Game().m_bGameOver);
    EXPECT_FALSE(Game().IsWon());
}

TEST_F(StrategyTest, TheRecordPutsEachPartAtItsOffsetAndRestoresTheTable) {
    const std::vector<uint8_t> order = cell_kit::OrderDealing({});
    ASSERT_TRUE(m_table.Deal(order));
    // The aces came from the end of the deck; the first card turned is the deck's card 47.
    SolCard* first = Pile(kFlip)->GetTopCard();
    ASSERT_TRUE(m_table.Drag(first, Pile(2)));
    const std::vector<uint8_t> record = m_table.Save();
    ASSERT_EQ(record.size(), 1628u);
    auto index = [&](SolCard* card) { return Game().GetDeck()->IndexOf(card); };
    // Columns have 13 slots each, so column 2 starts at byte 26. Eight columns end at 104, the
    // flip pile's single slot, and the foundations follow from 105.
    EXPECT_EQ(record[26], index(first));
    EXPECT_EQ(record[27], 0xFF);
    EXPECT_EQ(record[0], 0xFF);
    EXPECT_EQ(record[104], index(Pile(kFlip)->GetTopCard()));
    EXPECT_EQ(record[105], index(Card(Packed(1, S))));
    EXPECT_EQ(record[106], 0xFF);
    EXPECT_EQ(record[105 + 13 * 3], index(Card(Packed(1, H))));
    // The thirteen x's start at 160 and the y's at 160 + 13 * 4 = 212; index 7 is the last column.
    EXPECT_EQ(At32(record, 160 + 4 * 7), 648);
    // Column 2 holds one card, so its next y is 17 below the base of 10.
    EXPECT_EQ(At32(record, 212 + 4 * 2), 10 + 17);
    EXPECT_EQ(record[264], Game().GetDeck()->GetCard(0)->GetPackedCard());
    EXPECT_EQ(m_table.SaveAndRestore(), "");

    SolKitTable restored(Variant());
    restored.Restore(record);
    EXPECT_EQ(restored.Layout(), m_table.Layout());
    EXPECT_EQ(restored.Game().m_nScore, 4);
    // Saving the restored game must give the same bytes, which also covers parts of the record not
    // read one by one above.
    EXPECT_EQ(restored.Save(), record);
}

constexpr int kMixes[] = {0, kSixColumns};

TEST_F(StrategyTest, RandomPlayKeepsTheKitsInvariants) {
    PlayMixes(Variant(), kMixes, 1, 30);
}

// Two option mixes of 500 seeds each make the thousand.
TEST_F(StrategyTest, SlowAThousandDeals) {
    PlayMixes(Variant(), kMixes, 1000, 500);
}

}  // namespace strategy_tests
