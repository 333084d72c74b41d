// Spider on the kit's table: the two-pack deal, the ten-card stock, both copies of a card,
// clearing columns with its undo, the win after eight clears, the save record, and the seeded
// players.
#include "Card/solitaire/spider/twopkspider.h"

#include <gtest/gtest.h>

#include "kivlib/kivbutton.h"
#include "tests/Card/solitaire/columngames/columnkit.h"
#include "tests/support/apptestfixture.h"

namespace spider_tests {

using namespace column_kit;
using sol_kit::SolKitTable;

// Plays a two-pack Spider game through the kit's table and checks the piles, score, stock and
// saved bytes after each step. The SpiderTest cases share one table per test: they deal first, may
// then lay chosen columns over that deal, and go on to drag, click or undo. Check runs the kit's
// invariants on the result. SpiderPlayTest holds no table and hands ranges of seeds to the column
// kit's player instead.
class SpiderTest : public dravo_test::AppSandboxTest {
protected:
    SpiderTest() : m_table(SpiderVariant()) {}
    // The cast is unchecked, so SpiderVariant() has to create a TwoPkSpider.
    TwoPkSpider& Game() { return static_cast<TwoPkSpider&>(m_table.Game()); }
    SolHand* Pile(int index) { return Game().GetHand(index); }

    SolKitTable m_table;
};

TEST_F(SpiderTest, TheDealLeavesOnlyTheTopsFaceUpAndAClickDealsOneCardPerColumn) {
    ASSERT_TRUE(m_table.Deal());
    int down = 0;
    for (int c = 0; c < 10; ++c) {
        ASSERT_EQ(Pile(c)->Size(), c < 4 ? 6 : 5) << c;
        for (int i = 0; i < Pile(c)->Size(); ++i) {
            EXPECT_EQ(Pile(c)->GetCard(i)->IsFaceUp(), i == Pile(c)->Size() - 1) << c << i;
            down += Pile(c)->GetCard(i)->IsFaceUp() ? 0 : 1;
        }
    }
    // Four columns of six and six of five make 54 cards; less the ten tops, 44 lie face down. The
    // other 50 of the 104 are the stock, enough for five clicks of ten.
    EXPECT_EQ(down, 44);
    EXPECT_EQ(Game().GetStock()->GetCount(), 50);
    EXPECT_EQ(Game().GetUndoButton()->GetX(), 700);
    EXPECT_EQ(Game().GetUndoButton()->GetY(), 501);
    // New Game stands below Undo, clear of it, and ends above the rewards bar (from y 563).
    ASSERT_NE(Game().GetNewGameButton(), nullptr);
    EXPECT_EQ(Game().GetNewGameButton()->GetX(), 700);
    EXPECT_EQ(Game().GetNewGameButton()->GetY(), 531);
    // Undo may be at most 531 - 501 = 30 high, and New Game at most 563 - 531 = 32.
    EXPECT_LE(501 + Game().GetUndoButton()->GetHeight(), Game().GetNewGameButton()->GetY());
    EXPECT_LE(531 + Game().GetNewGameButton()->GetHeight(), 563);
    for (int click = 1; click <= 5; ++click) {
        ASSERT_TRUE(m_table.ClickStock()) << click;
        for (int c = 0; c < 10; ++c) EXPECT_EQ(Pile(c)->Size(), (c < 4 ? 6 : 5) + click) << c;
    }
    EXPECT_EQ(Game().GetStock()->GetCount(), 0);
    EXPECT_EQ(m_table.Check(), "");
}

TEST_F(SpiderTest, BothCopiesOfACardPlay) {
    ASSERT_TRUE(m_table.Deal());
    const uint8_t eightH = Packed(8, H);
    // The three and the four under the eights start no run with them, so each eight can be dragged
    // alone. The drags below take cards by pile, because the packed code names two cards here.
    Lay(Game(),
        {{0, {Packed(9, S)}}, {1, {Packed(9, C)}}, {2, {Packed(3, D), eightH}}, {3, {Packed(4, D), eightH}}});
    ASSERT_TRUE(m_table.Drag(Pile(2)->GetTopCard(), Pile(0)));
    ASSERT_TRUE(m_table.Drag(Pile(3)->GetTopCard(), Pile(1)));
    EXPECT_EQ(Pile(0)->GetTopCard()->GetPackedCard(), eightH);
    EXPECT_EQ(Pile(1)->GetTopCard()->GetPackedCard(), eightH);
    EXPECT_NE(Pile(0)->GetTopCard(), Pile(1)->GetTopCard());
    EXPECT_EQ(m_table.Check(), "");
}

TEST_F(SpiderTest, EightClearsWinAndEachClearsUndoBringsItBack) {
    ASSERT_TRUE(m_table.Deal());
    std::vector<LaidPile> table;
    for (int c = 0; c < 8; ++c) {
        std::vector<uint8_t> column = RunDown(c % 4, 2);
        // Index 3 of a run from the king is the ten. Passing it to the next suit around all eight
        // columns still uses each suit's ten twice, as two packs allow.
        column[3] = Packed(10, (c + 1) % 4);  // a mixed run clears too
        table.push_back({c, column});
    }
    for (int c = 8; c < 10; ++c)
        table.push_back({c, {Packed(1, S), Packed(1, C), Packed(1, D), Packed(1, H)}});
    Lay(Game(), table);
    for (int clear = 1; clear <= 8; ++clear) {
        SCOPED_TRACE(clear);
        EXPECT_FALSE(Game().m_bGameOver);
        // Pile 9 gives its four aces to columns 7 to 4, then pile 8 gives its four to columns 3 to
        // 0.
        SolHand* from = Pile(Pile(9)->Size() > 0 ? 9 : 8);
        SolCard* ace = from->GetTopCard();
        m_table.Drag(ace, Pile(8 - clear));
        EXPECT_EQ(Pile(8 - clear)->Size(), 0);
        EXPECT_EQ(ace->GetPile(), nullptr);
        EXPECT_EQ(Game().m_nScore, 13 * clear);
        EXPECT_EQ(m_table.Check(), "");
        if (clear == 8) break;
        // Undone, the column and the ace are back; made again, it clears again.
        m_table.Undo();
        EXPECT_EQ(Pile(8 - clear)->Size(), 12);
        EXPECT_EQ(from->GetTopCard(), ace);
        // A clear is worth 13, so undoing the third takes the score from 39 back to 26.
        EXPECT_EQ(Game().m_nScore, 13 * (clear - 1));
        m_table.Drag(ace, Pile(8 - clear));
        ASSERT_EQ(Game().m_nScore, 13 * clear);
    }
    EXPECT_TRUE(Game().m_bGameOver);
    EXPECT_TRUE(Game().IsWon());
    EXPECT_EQ(ClearedCards(Game()).size(), 104u);
}

TEST_F(SpiderTest, TheRecordPutsEachPartAtItsOffsetAndRestoresTheTable) {
    ASSERT_TRUE(m_table.Deal());
    ASSERT_TRUE(m_table.ClickStock());
    const std::vector<uint8_t> record = m_table.Save();
    ASSERT_EQ(record.size(), 1696u);
    for (int c = 0; c < 10; ++c) {
        // A column has 25 slots, and those past its top card hold 0xFF. Ten columns fill bytes 0
        // to 249; the x's begin at 252 and the y's at 292.
        for (int i = 0; i < 25; ++i) {
            SolCard* card = Pile(c)->GetCard(i);
            EXPECT_EQ(record[25 * c + i], card ? Game().GetDeck()->IndexOf(card) : 0xFF) << c << " " << i;
        }
        EXPECT_EQ(At32(record, 252 + 4 * c), 11 + 78 * c);
        // The saved y is where the next card would go: column 0 has seven cards after the click,
        // so 9 + 17 * 7 = 128.
        EXPECT_EQ(At32(record, 292 + 4 * c), 9 + 17 * Pile(c)->Size());
    }
    EXPECT_EQ(record[332], Game().GetDeck()->GetCard(0)->GetPackedCard());
    EXPECT_EQ(m_table.SaveAndRestore(), "");
    SolKitTable restored(SpiderVariant());
    restored.Restore(record);
    EXPECT_EQ(restored.Layout(), m_table.Layout());
    EXPECT_EQ(restored.Game().GetStock()->GetCount(), 40);
}

class SpiderPlayTest : public dravo_test::AppSandboxTest {
protected:
    void PlaySeeds(uint32_t first, uint32_t seeds, bool building, int actionCap = 400) {
        const int clears =
            column_kit::PlaySeeds(SpiderVariant(), first, seeds, {kShowPlayable}, building, actionCap);
        // Zero clears is a fault only when the player was building runs, and it is not reported on
        // top of an earlier failure.
        if (building && !HasFailure()) {
            EXPECT_GT(clears, 0);
        }
    }
};

TEST_F(SpiderPlayTest, RandomPlayKeepsTheKitsInvariants) {
    PlaySeeds(1, 10, false);
}

TEST_F(SpiderPlayTest, PlayThatBuildsRunsClearsColumnsAndUndoesTheClears) {
    PlaySeeds(1, 15, true);
}

// A thousand deals: five hundred by the kit's player, five hundred building runs.
TEST_F(SpiderPlayTest, SlowDealsByTheKitsPlayer) {
    PlaySeeds(1000, 500, false, 150);
}

TEST_F(SpiderPlayTest, SlowDealsBuildingRuns) {
    PlaySeeds(2000, 500, true, 150);
}

}  // namespace spider_tests
