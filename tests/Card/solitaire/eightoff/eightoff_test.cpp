// Eight Off on the kit's table: the two deal shapes, the in-suit single-card rules, kings only,
// the blocked test, options before the first move, the buttons' places and the save record.
#include "Card/solitaire/eightoff/eight.h"

#include <gtest/gtest.h>

#include "kivlib/kivbutton.h"
#include "tests/Card/solitaire/cellgames/celltest.h"
#include "tests/Card/solitaire/eightoff/eightoffkit.h"

namespace eightoff_tests {

using namespace eightoff_test;
using namespace cell_kit;
using sol_kit::SolKitTable;

// Checks Eight Off on the fixture's table, where piles 0 to 7 are the columns, 8 to 15 the reserve
// cells and 16 onwards the foundations. Rules for moving and for a blocked game are written as
// tables of small laid positions that the shared cell-game helpers run. Tests of the deal, the
// options and the record set the options first, then deal, then read the piles or the saved bytes.
class EightOffTest : public CellGameTest<Eight> {
protected:
    EightOffTest() : CellGameTest(Variant()) {}
};

TEST_F(EightOffTest, TheDealFillsTheColumnsAndWithTheOptionFourCells) {
    std::vector<uint8_t> dealt;
    // The pack is written suit by suit in rank order, so each card's place in the deal can be
    // worked out from its index.
    for (int i = 0; i < 52; ++i) dealt.push_back(Packed(i % 13 + 1, i / 13));
    for (bool four : {false, true}) {
        SCOPED_TRACE(four ? "four to the reserves" : "all to the columns");
        m_table.SetOptions(four ? kFourToReserves : 0);
        ASSERT_TRUE(m_table.Deal(cell_kit::OrderDealing(dealt)));
        const int columnCards = four ? 48 : 52;
        for (int i = 0; i < columnCards; ++i) {
            // Cards go round the columns in rows of eight: card 17 is column 1, row 2.
            SolCard* card = Pile(i % 8)->GetCard(i / 8);
            ASSERT_NE(card, nullptr) << i;
            EXPECT_EQ(card->GetPackedCard(), dealt[i]) << i;
            EXPECT_TRUE(card->IsFaceUp()) << i;
        }
        // All 52 cards make six rows and four over, so columns 0 to 3 hold seven; with four held
        // back, 48 cards make six in every column.
        for (int c = 0; c < 8; ++c) EXPECT_EQ(Pile(c)->Size(), four ? 6 : c < 4 ? 7 : 6) << c;
        for (int cell = 0; cell < 8; ++cell) {
            const bool held = four && cell < 4;
            ASSERT_EQ(Pile(kFirstCell + cell)->Size(), held ? 1 : 0) << cell;
            if (held) {
                // The last four cards dealt, 48 to 51, go to the first four cells in order.
                EXPECT_EQ(Pile(kFirstCell + cell)->GetTopCard()->GetPackedCard(), dealt[48 + cell]);
            }
        }
        for (int f = kFirstFoundation; f < kFirstFoundation + 4; ++f) EXPECT_EQ(Pile(f)->Size(), 0);
        EXPECT_EQ(Game().GetUndoButton()->GetY(), 533);
        EXPECT_EQ(Game().GetNewGameButton()->GetY(), 547);
        EXPECT_EQ(Game().GetNewGameButton()->GetX(), 700);
        EXPECT_EQ(m_table.Check(), "");
    }
}

TEST_F(EightOffTest, OnlySingleCardsMoveDownInSuit) {
    const uint8_t nineS = Packed(9, S), eightS = Packed(8, S);
    // The eleven-card column ends in the nine of spades, which the eight would fit by suit and
    // rank, so only the column's length can refuse it. The eight is left out of the filler because
    // it is laid in a cell.
    std::vector<uint8_t> eleven = cell_kit::AllBut({nineS, eightS});
    eleven.resize(10);
    eleven.push_back(nineS);
    // Each case gives the options, the piles with their bottom card first, the card dragged, the
    // pile it is dragged to and whether the drag succeeds.
    const DragCase cases[] = {
        {"a column takes one rank lower in suit", 0, {{0, {nineS}}, {8, {eightS}}}, eightS, 0, true},
        {"but not of another suit", 0, {{0, {nineS}}, {8, {Packed(8, C)}}}, Packed(8, C), 0, false},
        {"a column of 11 cards takes nothing", 0, {{0, eleven}, {8, {eightS}}}, eightS, 0, false},
        {"an empty column takes any card", 0, {{0, {nineS}}, {8, {eightS}}}, eightS, 1, true},
        {"with kings only, not an eight", kOnlyKings, {{0, {nineS}}, {8, {eightS}}}, eightS, 1, false},
        {"with kings only, a king", kOnlyKings, {{0, {nineS}}, {8, {Packed(13, D)}}}, Packed(13, D), 1, true},
        {"an empty cell takes any card", 0, {{0, {nineS, Packed(2, D)}}}, Packed(2, D), 15, true},
        {"a cell never takes a second card",
         0,
         {{0, {nineS, Packed(2, D)}}, {8, {eightS}}},
         Packed(2, D),
         8,
         false},
        {"an empty foundation takes an ace", 0, {{0, {nineS, Packed(1, H)}}}, Packed(1, H), 16, true},
        {"and nothing else", 0, {{0, {nineS, Packed(2, H)}}}, Packed(2, H), 16, false},
        {"a card under a run in suit stays",
         0,
         {{0, {Packed(10, S), nineS, eightS}}, {2, {Packed(4, D)}}},
         nineS,
         1,
         false},
        {"a foundation card never leaves", 0, {{16, {Packed(1, H)}}, {0, {nineS}}}, Packed(1, H), 1, false},
    };
    RunDragCases(cases);
}

TEST_F(EightOffTest, TheBlockedTestFindsAnySingleCardMove) {
    // Eight cells of cards that fit nowhere; column tops that take nothing from each other.
    const std::vector<uint8_t> cells = {Packed(13, S), Packed(13, C), Packed(13, D), Packed(13, H),
                                        Packed(3, S),  Packed(3, C),  Packed(3, D),  Packed(3, H)};
    // A card needs the next higher rank of its suit beneath it. Kings, threes, fives and nines
    // never differ by one, and no ace is showing, so nothing moves.
    const std::vector<uint8_t> tops = {Packed(5, S), Packed(5, C), Packed(5, D), Packed(5, H),
                                       Packed(9, S), Packed(9, C), Packed(9, D), Packed(9, H)};
    // Only seven tops are listed, which leaves a column empty; the one case using this list
    // replaces the queen with a king.
    const std::vector<uint8_t> queenAtop = {Packed(12, S), Packed(5, C), Packed(5, D), Packed(5, H),
                                            Packed(9, S),  Packed(9, C), Packed(9, D)};
    // Sevens and threes fit nothing among the tops either, and with no king present an empty
    // column is of no use under kings only.
    const std::vector<uint8_t> noKings = {Packed(7, S), Packed(7, C), Packed(7, D), Packed(7, H),
                                          Packed(3, S), Packed(3, C), Packed(3, D), Packed(3, H)};
    // The list is taken by value, so changing one card leaves the shared lists as they were for
    // the other cases.
    auto with = [](std::vector<uint8_t> cards, size_t at, uint8_t card) {
        cards[at] = card;
        return cards;
    };
    // The last field says whether a move is left. Index 4 of the cells becomes the eight of spades
    // in one case because column 4 shows the nine of spades.
    const CellBlockCase cases[] = {
        {"full cells, nothing fits", 0, cells, tops, false},
        {"an empty cell with a card in a column", 0, {cells.begin(), cells.end() - 1}, tops, true},
        {"an empty column takes a cell's card", 0, noKings, {tops.begin(), tops.end() - 1}, true},
        {"a column's top goes home", 0, cells, with(tops, 0, Packed(1, S)), true},
        {"a cell's card goes on a column in suit", 0, with(cells, 4, Packed(8, S)), tops, true},
        {"a column's top goes on another in suit", 0, cells, with(tops, 0, Packed(8, S)), true},
    };
    RunCellBlockCases(kFirstCell, cases);
    // A card that fits a column of 11 cards is no move: the column takes nothing more.
    std::vector<uint8_t> used = cells;
    // Every card already in play, and the eight to be tried, is kept out of the filler, so no card
    // is laid twice. Ten filler cards and the nine of spades then make the full column.
    used.insert(used.end(), tops.begin(), tops.end());
    used.push_back(Packed(8, S));
    std::vector<uint8_t> full = cell_kit::AllBut(used);
    full.resize(10);
    full.push_back(Packed(9, S));
    for (bool fromCell : {true, false}) {
        SCOPED_TRACE(fromCell ? "from a cell onto a full column" : "from a column onto a full column");
        m_table.SetOptions(0);
        ASSERT_TRUE(m_table.Deal());
        std::vector<LaidPile> table;
        const std::vector<uint8_t> laidCells = fromCell ? with(cells, 4, Packed(8, S)) : cells;
        const std::vector<uint8_t> laidTops = fromCell ? tops : with(tops, 0, Packed(8, S));
        for (size_t i = 0; i < 8; ++i) table.push_back({8 + static_cast<int>(i), {laidCells[i]}});
        // Column 4 is skipped because its nine of spades now tops the full column laid below.
        for (size_t i = 0; i < 8; ++i)
            if (i != 4) table.push_back({static_cast<int>(i), {laidTops[i]}});
        table.push_back({4, full});
        cell_kit::LayTable(Game(), table);
        // The eight matches the nine in suit and rank, so a test that looked at the top card alone
        // would wrongly report a move.
        EXPECT_FALSE(Game().HasMovesLeft());
    }
    // Kings only: an empty column counts only for a king, from a cell or a column.
    const CellBlockCase kings[] = {
        {"no king to fill the empty column", kOnlyKings, noKings, {tops.begin(), tops.end() - 1}, false},
        {"a cell's king fills it", kOnlyKings, cells, {tops.begin(), tops.end() - 1}, true},
        {"a column's king fills it", kOnlyKings, noKings, with(queenAtop, 0, Packed(13, S)), true},
    };
    RunCellBlockCases(kFirstCell, kings);
}

struct OptionCase {
    const char* name;
    int from;
    int to;
    bool moved;
    // True when applying the options asks the host for a new deal.
    bool redeals;
    // The columns' rule for an empty pile: 2 admits kings only, 4 admits any card.
    int emptyRule;
};

TEST_F(EightOffTest, OptionsChangedBeforePlayTakeEffectAtOnce) {
    const OptionCase cases[] = {
        {"kings only at once, no new deal", 0, kOnlyKings, false, false, 2},
        {"kings only off at once", kOnlyKings, 0, false, false, 4},
        {"four to the reserves deals anew", 0, kFourToReserves, false, true, 4},
        {"winnable deals anew", 0, kWinnable, false, true, 4},
        {"after a move nothing changes", 0, kOnlyKings | kFourToReserves, true, false, 4},
    };
    for (const OptionCase& c : cases) {
        SCOPED_TRACE(c.name);
        m_table.SetOptions(c.from);
        ASSERT_TRUE(m_table.Deal());
        if (c.moved) {
            // One card to the last cell is enough to count as play begun, after which neither
            // option may take effect.
            ASSERT_TRUE(m_table.Drag(Pile(0)->GetTopCard(), Pile(15)));
        }
        const std::vector<int> layout = m_table.Layout();
        m_table.SetOptions(c.to);
        // The state is set to a marker first, so a new-deal request can only come from
        // ApplyOptions.
        m_table.Host().m_nNextState = -1;
        Game().ApplyOptions();
        EXPECT_EQ(m_table.Host().m_nNextState == SOL_STATE_NEW_DEAL, c.redeals);
        // The layout stays the same even where a new deal is asked for, because the call only
        // posts the request to the host and moves no cards itself.
        EXPECT_EQ(m_table.Layout(), layout);
        for (int col = 0; col < 8; ++col) EXPECT_EQ(Pile(col)->m_nEmptyRule, c.emptyRule) << col;
        EXPECT_EQ(Game().GetRuleFlag(0), c.emptyRule == 2);
    }
}

TEST_F(EightOffTest, TheRecordPutsEachPartAtItsOffsetAndRestoresTheTable) {
    // The ace of spades dealt to the first reserve cell.
    std::vector<uint8_t> dealt = cell_kit::AllBut({Packed(1, S)});
    // Position 48 is the first card dealt after the 48 for the columns, so the ace lands in pile
    // 8.
    dealt.insert(dealt.begin() + 48, Packed(1, S));
    const std::vector<uint8_t> order = cell_kit::OrderDealing(dealt);
    m_table.SetOptions(kFourToReserves | kOnlyKings);
    ASSERT_TRUE(m_table.Deal(order));
    ASSERT_TRUE(m_table.Drag(Pile(8)->GetTopCard(), Pile(16)));
    // Column 2 now holds five cards, and its former top, card 8 * 5 + 2 = 42 of the deal, is in
    // the last cell.
    ASSERT_TRUE(m_table.Drag(Pile(2)->GetTopCard(), Pile(15)));
    const std::vector<uint8_t> record = m_table.Save();
    ASSERT_EQ(record.size(), 1672u);
    for (int c = 0; c < 8; ++c)
        for (int r = 0; r < 11; ++r) {
            const bool held = r < Pile(c)->Size();
            // Each column has 11 bytes, filled with 0xFF past its last card. A card is stored as
            // 51 less its place in the deal: column 1, row 2 is card 17, so byte 13 holds 34.
            EXPECT_EQ(record[11 * c + r], held ? 51 - (8 * r + c) : 0xFF) << c << " " << r;
        }
    // The eight cells follow the 88 column bytes. Cell 0 gave its ace to the foundation and reads
    // empty, while cell 7 at byte 95 has the card from column 2.
    EXPECT_EQ(record[88], 0xFF);
    EXPECT_EQ(record[89], 51 - 49);
    EXPECT_EQ(record[91], 51 - 51);
    EXPECT_EQ(record[92], 0xFF);
    EXPECT_EQ(record[95], 51 - 42);
    EXPECT_EQ(record[96], 51 - 48);
    EXPECT_EQ(record[97], 0xFF);
    // Two tables of twenty 32-bit values, one for each pile, start at 148 and 228, and the deck
    // order follows at 308.
    EXPECT_EQ(At32(record, 148), 20);
    EXPECT_EQ(At32(record, 148 + 4 * 7), 615);
    EXPECT_EQ(At32(record, 148 + 4 * 14), 530);
    // In the second table a column's value grows by 18 a card: column 0 with six cards gives 113,
    // and column 2 with five gives 95.
    EXPECT_EQ(At32(record, 228), 5 + 18 * 6);
    EXPECT_EQ(At32(record, 228 + 4 * 2), 5 + 18 * 5);
    EXPECT_EQ(At32(record, 228 + 4 * 9), 425);
    EXPECT_EQ(record[308], order[0]);
    EXPECT_EQ(m_table.SaveAndRestore(), "");

    SolKitTable restored(Variant());
    restored.SetOptions(kFourToReserves | kOnlyKings);
    // This table is never dealt, so its cards, score and button places must come from restoring
    // the record; saving it again must give the same bytes.
    restored.Restore(record);
    EXPECT_EQ(restored.Layout(), m_table.Layout());
    EXPECT_EQ(restored.Game().m_nScore, 1);
    EXPECT_EQ(restored.Game().GetUndoButton()->GetY(), 533);
    EXPECT_EQ(restored.Check(), "");
    EXPECT_EQ(restored.Save(), record);
}

}  // namespace eightoff_tests
