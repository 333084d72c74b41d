// Four Free on the kit's table: the deal, the single-card rules, the blocked test, the
// winnable option before the first move and the save record.
#include "Card/solitaire/fourfree/freecell.h"

#include <gtest/gtest.h>

#include "tests/Card/solitaire/cellgames/celltest.h"
#include "tests/Card/solitaire/fourfree/fourfreekit.h"

namespace fourfree_tests {

using namespace fourfree_test;
using namespace cell_kit;
using sol_kit::SolKitTable;

// Tests a game that moves single cards between eight columns (piles 0 to 7), four cells (8 to 11)
// and four foundations (12 to 15). Rule and blocked cases are tables of small positions run by the
// shared cell-game helpers; the other tests lay, drag and save by hand on the fixture's table.
// Positions are built so that one rule alone decides the outcome, which is why the filler cards
// are chosen with care. The record test deals a prepared pack, so each saved byte can be worked
// out from the dealing order.
class FourFreeTest : public CellGameTest<FreeCell> {
protected:
    FourFreeTest() : CellGameTest(Variant()) {}
};

TEST_F(FourFreeTest, TheDealGoesRoundTheEightColumnsFaceUp) {
    std::vector<uint8_t> dealt;
    // Gives the 52 cards in a known order, 13 ranks for each suit in turn, so that every place on
    // the table has one expected card.
    for (int i = 0; i < 52; ++i) dealt.push_back(Packed(i % 13 + 1, i / 13));
    ASSERT_TRUE(m_table.Deal(cell_kit::OrderDealing(dealt)));
    for (int i = 0; i < 52; ++i) {
        // Card i goes to column i % 8 and row i / 8. The last, 51, lands in column 3 at row 6,
        // which is why columns 0 to 3 hold seven cards and the others six.
        SolCard* card = Pile(i % 8)->GetCard(i / 8);
        ASSERT_NE(card, nullptr) << i;
        EXPECT_EQ(card->GetPackedCard(), dealt[i]) << i;
        EXPECT_TRUE(card->IsFaceUp()) << i;
    }
    for (int c = 0; c < 8; ++c) {
        EXPECT_EQ(Pile(c)->Size(), c < 4 ? 7 : 6) << c;
        EXPECT_EQ(Pile(c)->GetNextY(), 115 + 18 * Pile(c)->Size()) << c;
    }
    for (int p = 8; p < 16; ++p) EXPECT_EQ(Pile(p)->Size(), 0) << p;
    EXPECT_EQ(Game().m_nScore, 0);
    EXPECT_FALSE(Game().m_bGameOver);
    EXPECT_EQ(m_table.Check(), "");
}

// Builds a column at its limit of 18: 17 filler cards and the given top. The eight of hearts is
// left out because the case lays it in a cell.
std::vector<uint8_t> EighteenUnder(uint8_t top) {
    std::vector<uint8_t> column = cell_kit::AllBut({top, Packed(8, H)});
    column.resize(17);
    column.push_back(top);
    return column;
}

TEST_F(FourFreeTest, OnlySingleCardsMoveAndEachPileTakesWhatItsRuleAllows) {
    const uint8_t nineS = Packed(9, S), eightH = Packed(8, H);
    // The refusals keep every other rule satisfied. The eight of hearts fits the nine of spades,
    // so only the 18 cards stop it; the nine of hearts fits the ten of clubs, but the eight of
    // spades lies on it.
    const DragCase cases[] = {
        {"a column takes one rank lower of the other colour",
         0,
         {{0, {nineS}}, {8, {eightH}}},
         eightH,
         0,
         true},
        {"but not of the same colour", 0, {{0, {nineS}}, {8, {Packed(8, C)}}}, Packed(8, C), 0, false},
        {"a column of 18 cards takes nothing",
         0,
         {{0, EighteenUnder(nineS)}, {8, {eightH}}},
         eightH,
         0,
         false},
        {"an empty column takes any card", 0, {{0, {nineS}}, {8, {eightH}}}, eightH, 1, true},
        {"an empty cell takes any card", 0, {{0, {nineS, Packed(13, D)}}}, Packed(13, D), 9, true},
        {"a cell never takes a second card",
         0,
         {{0, {nineS, Packed(2, C)}}, {8, {eightH}}},
         Packed(2, C),
         8,
         false},
        {"an empty foundation takes an ace", 0, {{0, {nineS, Packed(1, H)}}}, Packed(1, H), 12, true},
        {"and nothing else", 0, {{0, {nineS, Packed(2, H)}}}, Packed(2, H), 12, false},
        {"then the next of its suit", 0, {{12, {Packed(1, H)}}, {0, {Packed(2, H)}}}, Packed(2, H), 12, true},
        {"not another suit's", 0, {{12, {Packed(1, H)}}, {0, {Packed(2, D)}}}, Packed(2, D), 12, false},
        {"a card under an alternating run stays",
         0,
         {{0, {Packed(10, S), Packed(9, H), Packed(8, S)}}, {1, {Packed(10, C)}}},
         Packed(9, H),
         1,
         false},
        {"a foundation card never leaves", 0, {{12, {Packed(1, H)}}, {0, {nineS}}}, Packed(1, H), 1, false},
    };
    RunDragCases(cases);
}

TEST_F(FourFreeTest, TheBlockedTestFindsAnySingleCardMove) {
    // Kings in the cells fit no column that holds a card, so they fill the cells without adding a
    // move.
    const std::vector<uint8_t> kings = {Packed(13, S), Packed(13, C), Packed(13, D), Packed(13, H)};
    // Fives and sevens are two ranks apart, so no top fits another, and no foundation has been
    // started that would take one. Each case below then changes one thing.
    const std::vector<uint8_t> tops = {Packed(5, S), Packed(5, C), Packed(5, D), Packed(5, H),
                                       Packed(7, S), Packed(7, C), Packed(7, D), Packed(7, H)};
    // Works on a copy, so the blocked position stays as it was for the other cases.
    auto with = [](std::vector<uint8_t> cards, size_t at, uint8_t card) {
        cards[at] = card;
        return cards;
    };
    // The six of hearts makes a move from either place because the black sevens, in columns 4 and
    // 5, can take it. Leaving out one king opens a cell, and leaving out the last top empties a
    // column.
    const CellBlockCase cases[] = {
        {"full cells, nothing fits", 0, kings, tops, false},
        {"an empty cell with a card in a column", 0, {kings[0], kings[1], kings[2]}, tops, true},
        {"an empty column takes a cell's card", 0, kings, {tops.begin(), tops.end() - 1}, true},
        {"a column's top goes home", 0, kings, with(tops, 0, Packed(1, S)), true},
        {"a cell's card goes home", 0, with(kings, 3, Packed(1, H)), tops, true},
        {"a cell's card goes on a column", 0, with(kings, 3, Packed(6, H)), tops, true},
        {"a column's top goes on another", 0, kings, with(tops, 0, Packed(6, H)), true},
    };
    RunCellBlockCases(kFirstCell, cases);
}

TEST_F(FourFreeTest, ACardThatFitsOnlyAFullColumnIsNoMove) {
    // The six of hearts waits in the last cell. The seven of clubs is replaced by a nine, so the
    // seven of spades is the only card on the table that could take it.
    const std::vector<uint8_t> kings = {Packed(13, S), Packed(13, C), Packed(13, D), Packed(6, H)};
    const std::vector<uint8_t> tops = {Packed(5, S), Packed(5, C), Packed(5, D), Packed(5, H),
                                       Packed(7, S), Packed(9, C), Packed(7, D), Packed(7, H)};
    // The filler must avoid every card laid elsewhere, since there is one pack; the seven of
    // spades is among those left out and goes on top by hand.
    std::vector<uint8_t> used = kings;
    used.insert(used.end(), tops.begin(), tops.end());
    std::vector<uint8_t> full = cell_kit::AllBut(used);
    full.resize(17);
    full.push_back(Packed(7, S));
    ASSERT_TRUE(m_table.Deal());
    std::vector<LaidPile> table;
    for (int i = 0; i < 4; ++i) table.push_back({8 + i, {kings[i]}});
    for (int i = 0; i < 8; ++i)
        if (i != 4) table.push_back({i, {tops[i]}});
    // Column 4 has to be added last, because table.back() is used below to replace it with the
    // shorter column.
    table.push_back({4, full});
    cell_kit::LayTable(Game(), table);
    EXPECT_FALSE(Game().HasMovesLeft());
    // With room on the column the six of hearts goes there.
    full.erase(full.begin());
    table.back() = {4, full};
    cell_kit::LayTable(Game(), table);
    EXPECT_TRUE(Game().HasMovesLeft());
}

TEST_F(FourFreeTest, AMoveIntoABlockedPositionEndsTheGameAsLost) {
    ASSERT_TRUE(m_table.Deal());
    // The last free cell takes the two of clubs; then nothing moves.
    cell_kit::LayTable(Game(), {{8, {Packed(13, S)}},
                                {9, {Packed(13, C)}},
                                {10, {Packed(13, D)}},
                                {0, {Packed(5, S), Packed(2, C)}},
                                {1, {Packed(5, C)}},
                                {2, {Packed(5, D)}},
                                {3, {Packed(5, H)}},
                                {4, {Packed(7, S)}},
                                {5, {Packed(7, C)}},
                                {6, {Packed(7, D)}},
                                {7, {Packed(7, H)}}});
    // Shows that the position is still open before the drag, so the end of the game must come from
    // the move itself.
    ASSERT_TRUE(Game().HasMovesLeft());
    // The two of clubs fills the last cell and uncovers the five of spades. The tops are then
    // fives and sevens again, and neither the kings nor the two can leave the cells.
    ASSERT_TRUE(m_table.Drag(Find(Packed(2, C)), Pile(11)));
    EXPECT_TRUE(Game().m_bGameOver);
    EXPECT_FALSE(Game().IsWon());
}

TEST_F(FourFreeTest, TheWinnableOptionRedealsOnlyBeforeTheFirstMove) {
    for (bool moved : {false, true}) {
        SCOPED_TRACE(moved ? "after a move" : "before play");
        // The round before leaves the winnable option on, so it is cleared to deal both rounds
        // alike.
        m_table.SetOptions(0);
        ASSERT_TRUE(m_table.Deal());
        if (moved) {
            ASSERT_TRUE(m_table.Drag(Pile(0)->GetTopCard(), Pile(8)));
        }
        m_table.SetOptions(kWinnable);
        // Clears what the host has noted so far; a new deal seen below was then asked for by
        // ApplyOptions and not by the first deal.
        m_table.Host().m_states.clear();
        m_table.Host().m_nNextState = -1;
        Game().ApplyOptions();
        EXPECT_EQ(m_table.Host().m_nNextState == SOL_STATE_NEW_DEAL, !moved);
        // After a move the option is set but the running game is kept, so the game must not ask
        // for a winnable deal either.
        EXPECT_EQ(Game().WantsWinnableDeal(), !moved);
    }
}

TEST_F(FourFreeTest, TheRecordPutsEachPartAtItsOffsetAndRestoresTheTable) {
    // The ace and two of spades dealt as the tops of columns 0 and 1.
    std::vector<uint8_t> dealt = cell_kit::AllBut({Packed(1, S), Packed(2, S)});
    // Numbers 48 and 49 of the deal start the seventh row, so they become the tops of columns 0
    // and 1.
    dealt.insert(dealt.begin() + 48, {Packed(1, S), Packed(2, S)});
    const std::vector<uint8_t> order = cell_kit::OrderDealing(dealt);
    ASSERT_TRUE(m_table.Deal(order));
    ASSERT_TRUE(m_table.Drag(Pile(0)->GetTopCard(), Pile(12)));
    ASSERT_TRUE(m_table.Drag(Pile(1)->GetTopCard(), Pile(12)));
    // With two cards home and one in a cell, each kind of pile has something in the record.
    ASSERT_TRUE(m_table.Drag(Pile(2)->GetTopCard(), Pile(8)));
    const std::vector<uint8_t> record = m_table.Save();
    ASSERT_EQ(record.size(), 1692u);
    // Column c's card of row r is the deck's card 51 - (8r + c).
    for (int c = 0; c < 8; ++c)
        for (int r = 0; r < 18; ++r) {
            // Reads the size after the moves: columns 0 to 2 have lost their seventh card, and its
            // byte must be 0xFF again.
            const bool held = r < Pile(c)->Size();
            EXPECT_EQ(record[18 * c + r], held ? 51 - (8 * r + c) : 0xFF) << c << " " << r;
        }
    // Eight columns of 18 bytes end at 144, where the cells begin. The card from column 2 was
    // dealt as number 50, so it is deck card 51 - 50 = 1.
    EXPECT_EQ(record[144], 1);
    EXPECT_EQ(record[145], 0xFF);
    // The first foundation holds the ace, 51 - 48 = 3, then the two, 51 - 49 = 2. The second
    // begins 13 bytes on, at 161, and is empty.
    EXPECT_EQ(record[148], 3);
    EXPECT_EQ(record[149], 2);
    EXPECT_EQ(record[150], 0xFF);
    EXPECT_EQ(record[161], 0xFF);
    EXPECT_EQ(At32(record, 200), 85);
    EXPECT_EQ(At32(record, 200 + 4 * 7), 633);
    // The next card's y in each column: column 0 is down to six cards and gives 223, column 3
    // still has seven and gives 241.
    EXPECT_EQ(At32(record, 264), 115 + 18 * 6);
    EXPECT_EQ(At32(record, 264 + 4 * 3), 115 + 18 * 7);
    // Pile 8 holds a card and pile 9 does not, which shows as 18 more in its saved value.
    EXPECT_EQ(At32(record, 264 + 4 * 8), 3 + 18);
    EXPECT_EQ(At32(record, 264 + 4 * 9), 3);
    EXPECT_EQ(record[328], order[0]);
    EXPECT_EQ(m_table.SaveAndRestore(), "");

    SolKitTable restored(Variant());
    restored.Restore(record);
    EXPECT_EQ(restored.Layout(), m_table.Layout());
    EXPECT_EQ(restored.Game().m_nScore, 2);
    EXPECT_EQ(restored.Check(), "");
    // Saving again from the restored table must give the same bytes, so nothing is lost or altered
    // on the way through a restore.
    EXPECT_EQ(restored.Save(), record);
}

}  // namespace fourfree_tests
