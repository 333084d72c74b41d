// Nestor on the kit's table: the deal, the clicks, undo, the end of the game, the options before
// play and the save record; the random player.
#include <gtest/gtest.h>

#include "Card/solitaire/nestorsearchstate.h"
#include "kivlib/kivbutton.h"
#include "tests/Card/solitaire/cellgames/celltest.h"
#include "tests/Card/solitaire/nestor/nestorkit.h"
#include "tests/support/apptestfixture.h"

namespace nestor_tests {

using namespace nestor_test;
using cell_kit::Packed;
using cell_kit::SameCard;
using sol_kit::SolKitTable;

// Builds known tables, clicks cards by rank and suit, and compares the piles, selection, score and
// saved bytes that result. Most tests set the options first, then deal, because the deal reads how
// many reserves to lay out. ClickDeal supplies one fixed order that the click, undo and record
// tests share, so its card positions and their expectations must change together. A second fixture
// builds a new table for each seed and lets the random player run it to a win or a loss.
constexpr int S = 0, C = 1, D = 2, H = 3;

class NestorTest : public cell_kit::CellGameTest<Nestor> {
protected:
    NestorTest() : CellGameTest(Variant()) {}
    // Finds the card by its packed value wherever it now lies, so the same call also clicks a card
    // that has already gone to the foundation.
    void Click(uint8_t packed) { m_table.Click(Find(packed)); }
};

TEST_F(NestorTest, TheDealFillsTheColumnsRowByRowThenTheReserves) {
    struct Case {
        int options;
        int rows;
        int reserves;
    };
    // Both layouts use all 52 cards: 6 * 7 + 10 and 6 * 8 + 4.
    for (const Case& c : {Case{0, 7, 10}, Case{kFourReserve, 8, 4}}) {
        SCOPED_TRACE(c.options);
        m_table.SetOptions(c.options);
        std::vector<uint8_t> dealt = cell_kit::AllBut({});
        ASSERT_TRUE(m_table.Deal(cell_kit::OrderDealing(dealt)));
        // Card i belongs in column i % 6 at depth i / 6. Card 36 gives column 0, depth 6, so its y
        // is 15 + 30 * 6 = 195.
        for (int i = 0; i < 6 * c.rows; ++i) {
            SolCard* card = Pile(i % 6)->GetCard(i / 6);
            ASSERT_NE(card, nullptr);
            EXPECT_EQ(card->GetPackedCard(), dealt[i]);
            EXPECT_TRUE(card->IsFaceUp());
            EXPECT_EQ(card->GetY(), 15 + 30 * (i / 6));
        }
        // Walks all ten reserve piles in both layouts, so with four reserves the other six must
        // exist and stay empty.
        for (int r = 0; r < 10; ++r) {
            SolHand* reserve = Pile(kNestorFirstReserve + r);
            ASSERT_EQ(reserve->Size(), r < c.reserves ? 1 : 0) << r;
            if (r < c.reserves) {
                EXPECT_EQ(reserve->GetCard(0)->GetPackedCard(), dealt[6 * c.rows + r]);
            }
        }
        EXPECT_EQ(Game().GetNewGameButton()->GetY(), 547);
        EXPECT_EQ(Game().GetUndoButton()->GetY(), 533);
        EXPECT_EQ(m_table.Check(), "");
    }
}

// Column tops: 7 of spades, 7 of hearts, 8 of clubs; a 7 of clubs buried under column 0's top.
std::vector<uint8_t> ClickDeal() {
    // Only the 42 column slots exist at the start. Entries 42 to 51, the reserves, are appended,
    // so the loop has to run in ascending order.
    std::vector<uint8_t> dealt(42, 0);
    const std::vector<uint8_t> fixed = {Packed(7, S), Packed(7, H), Packed(8, C), Packed(7, C)};
    std::vector<uint8_t> rest = cell_kit::AllBut(fixed);
    size_t next = 0;
    for (int i = 0; i < 52; ++i) {
        // With seven rows the entries 36 to 41 are the column tops, and entry 30 is column 0 at
        // depth 5, directly under the 7 of spades at 36.
        if (i == 36)
            dealt[i] = Packed(7, S);
        else if (i == 37)
            dealt[i] = Packed(7, H);
        else if (i == 38)
            dealt[i] = Packed(8, C);
        else if (i == 30)
            dealt[i] = Packed(7, C);
        else if (i < 42)
            dealt[i] = rest[next++];
        else
            dealt.push_back(rest[next++]);
    }
    return dealt;
}

TEST_F(NestorTest, ClicksPairEqualRanksAndRefuseBuriedCards) {
    const uint8_t sevenS = Packed(7, S), sevenH = Packed(7, H), eightC = Packed(8, C), buried = Packed(7, C);
    struct Case {
        const char* name;
        std::vector<uint8_t> clicks;
        int home;
        int selected;
    };
    // Each row gives the clicks in order, the foundation's size afterwards and the packed card
    // still selected, with -1 for none. The buried 7 of clubs matches the selected seven in rank,
    // so only its position can refuse it.
    const Case cases[] = {
        {"a pair in one order", {sevenS, sevenH}, 2, -1},
        {"a pair in the other order", {sevenH, sevenS}, 2, -1},
        {"a non-pair moves the selection", {sevenS, eightC}, 0, eightC},
        {"the selected card deselects", {sevenS, sevenS}, 0, -1},
        {"a buried card does nothing", {sevenS, buried}, 0, sevenS},
        {"a foundation card does nothing", {sevenS, sevenH, sevenS}, 2, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_table.SetOptions(0);
        // Deals again for each case, so no selection or foundation card carries over from the one
        // before.
        ASSERT_TRUE(m_table.Deal(cell_kit::OrderDealing(ClickDeal())));
        for (uint8_t card : c.clicks) Click(card);
        EXPECT_EQ(Pile(kNestorFoundation)->Size(), c.home);
        SolCard* selected = Game().m_pSelectedCard;
        EXPECT_EQ(selected ? selected->GetPackedCard() : -1, c.selected);
        EXPECT_EQ(m_table.Check(), "");
    }
}

TEST_F(NestorTest, OneUndoReturnsThePair) {
    m_table.SetOptions(0);
    ASSERT_TRUE(m_table.Deal(cell_kit::OrderDealing(ClickDeal())));
    // The layout is taken before the first click, so the comparison after undo covers every pile
    // it records and not just the two that lost a card.
    const sol_kit::SolKitLayout dealt = m_table.Layout();
    Click(Packed(7, S));
    Click(Packed(7, H));
    ASSERT_EQ(Pile(kNestorFoundation)->Size(), 2);
    // Two cards moved but one undo must bring both back, along with the move counter and the
    // score.
    m_table.Undo();
    EXPECT_EQ(m_table.Layout(), dealt);
    EXPECT_EQ(Game().GetDeck()->m_nMoveCounter, 0);
    EXPECT_EQ(Game().m_nScore, 0);
}

TEST_F(NestorTest, TheLastPairWinsAndABlockedTableLoses) {
    struct Case {
        const char* name;
        std::vector<cell_kit::LaidPile> table;
        bool won;
        bool over;
    };
    const uint8_t a = Packed(4, S), b = Packed(4, D);
    std::vector<uint8_t> home = cell_kit::AllBut({a, b});
    // Leaving out the two fours, the nine and the ten makes room for them in the columns. The 46
    // cards kept plus the pair clicked below put 48 on the foundation, short of a win.
    std::vector<uint8_t> rest = cell_kit::AllBut({a, b, Packed(9, C), Packed(10, C)});
    rest.resize(46);
    // Both cases click the same two fours. In the second they uncover a 9 and a 10, which have
    // different ranks, so the game must end without being won.
    const Case cases[] = {
        {"the last pair", {{kNestorFoundation, home}, {0, {a}}, {kNestorFirstReserve, {b}}}, true, true},
        {"no pair left",
         {{kNestorFoundation, rest}, {0, {Packed(9, C), a}}, {1, {Packed(10, C), b}}},
         false,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_table.SetOptions(0);
        ASSERT_TRUE(m_table.Deal());
        cell_kit::LayTable(Game(), c.table);
        Click(a);
        Click(b);
        EXPECT_EQ(Game().m_bGameOver, c.over);
        EXPECT_EQ(Game().IsWon(), c.won);
    }
}

TEST_F(NestorTest, SwitchingAnOptionBeforePlayDealsAgain) {
    for (int option : {kFourReserve, kWinnable}) {
        m_table.SetOptions(0);
        ASSERT_TRUE(m_table.Deal());
        // Takes whatever state the deal left with the host, so the value compared below has to
        // come from ApplyOptions.
        m_table.Host().TakeNextState();
        m_table.SetOptions(option);
        Game().ApplyOptions();
        EXPECT_EQ(m_table.Host().TakeNextState(), SOL_STATE_NEW_DEAL);
    }
}

TEST_F(NestorTest, TheRecordHoldsThePilesAtTheirOffsets) {
    m_table.SetOptions(0);
    ASSERT_TRUE(m_table.Deal(cell_kit::OrderDealing(ClickDeal())));
    Click(Packed(7, S));
    Click(Packed(7, H));
    const std::vector<uint8_t> record = m_table.Save();
    ASSERT_EQ(record.size(), 1612u);
    Solitaire_Deck& deck = *Game().GetDeck();
    // The record stores deck indexes, not packed cards. The pair lies on the foundation in the
    // order it was clicked.
    EXPECT_EQ(record[0], deck.IndexOf(Find(Packed(7, S))));
    EXPECT_EQ(record[1], deck.IndexOf(Find(Packed(7, H))));
    EXPECT_EQ(record[2], 0xFF);
    // Columns start after the 52 foundation bytes and take eight slots each: 52 + 6 * 8 = 100,
    // where the reserves begin. Eight slots leave room for the longer columns of the four-reserve
    // deal.
    EXPECT_EQ(record[52], deck.IndexOf(Pile(0)->GetCard(0)));
    EXPECT_EQ(record[52 + 6], 0xFF);  // column 0 lost its seventh card
    EXPECT_EQ(record[100], deck.IndexOf(Pile(kNestorFirstReserve)->GetCard(0)));
    EXPECT_EQ(m_table.SaveAndRestore(), "");
}

class NestorPlayTest : public dravo_test::AppSandboxTest {
protected:
    void PlaySeeds(uint32_t first, uint32_t seeds) {
        for (uint32_t seed = first; seed < first + seeds; ++seed) {
            SolKitTable table(Variant());
            // The two low seed bits choose the options, so four seeds in a row cover every mix:
            // seed 1 has four reserves, 2 shows playable cards, 3 does both and 4 neither.
            table.SetOptions((seed & 1 ? kFourReserve : 0) | (seed & 2 ? kShowPlayable : 0));
            ASSERT_TRUE(table.Deal(sol_kit::ShuffledOrder(table.Game(), seed)));
            const sol_kit::SolKitOutcome outcome = sol_kit::SolKitPlayer(table, seed).Play();
            // Stops at the first seed with a failure, so the log ends at the deal to reproduce.
            ASSERT_FALSE(HasFailure()) << "seed " << seed;
            // No action cap is passed here, and an outcome that is neither won nor lost counts as
            // a failure.
            EXPECT_TRUE(outcome.bWon || outcome.bLost) << "seed " << seed;
        }
    }
};

TEST_F(NestorPlayTest, RandomPlayKeepsTheKitsInvariants) {
    PlaySeeds(1, 64);
}

TEST_F(NestorPlayTest, SlowAThousandDeals) {
    PlaySeeds(1000, 1000);
}

}  // namespace nestor_tests
