// Seahaven Towers on the kit's table: the deal, the in-suit single-card rules with kings filling
// empty columns, the blocked test, the winnable option before the first move and the record.
#include "Card/solitaire/seahaven/seahaven.h"

#include <gtest/gtest.h>

#include "tests/Card/solitaire/cellgames/celltest.h"
#include "tests/Card/solitaire/seahaven/seahavenkit.h"

namespace seahaven_tests {

using namespace seahaven_test;
using namespace cell_kit;
using sol_kit::SolKitTable;

class SeaHavenTest : public CellGameTest<SeaHaven> {
protected:
    SeaHavenTest() : CellGameTest(Variant()) {}
};

TEST_F(SeaHavenTest, TheDealGivesTenColumnsOfFiveAndTwoCells) {
    std::vector<uint8_t> dealt;
    // A pack in plain order, so that each position of the deal has a known card. OrderDealing
    // turns this wanted sequence into the deck order that deals it.
    for (int i = 0; i < 52; ++i) dealt.push_back(Packed(i % 13 + 1, i / 13));
    ASSERT_TRUE(m_table.Deal(cell_kit::OrderDealing(dealt)));
    // The deal goes row by row: card 23 lands in column 3 as its third card. Fifty cards fill the
    // columns, and the last two go to the first two cells, hands 10 and 11.
    for (int i = 0; i < 50; ++i) {
        SolCard* card = Pile(i % 10)->GetCard(i / 10);
        ASSERT_NE(card, nullptr) << i;
        EXPECT_EQ(card->GetPackedCard(), dealt[i]) << i;
        EXPECT_TRUE(card->IsFaceUp()) << i;
    }
    for (int c = 0; c < 10; ++c) {
        EXPECT_EQ(Pile(c)->Size(), 5) << c;
        // The next free y starts at 130 and moves 17 for each card, so five cards give 215.
        EXPECT_EQ(Pile(c)->GetNextY(), 130 + 17 * 5) << c;
    }
    EXPECT_EQ(cell_kit::Cards(Game(), 10), std::vector<uint8_t>{dealt[50]});
    EXPECT_EQ(cell_kit::Cards(Game(), 11), std::vector<uint8_t>{dealt[51]});
    for (int p = 12; p < 18; ++p) EXPECT_EQ(Pile(p)->Size(), 0) << p;
    EXPECT_EQ(m_table.Check(), "");
}

TEST_F(SeaHavenTest, OnlySingleCardsMoveDownInSuitAndOnlyKingsFillColumns) {
    const uint8_t nineS = Packed(9, S), eightS = Packed(8, S);
    // Seventeen other cards with the 9 of spades on top make 18. The 8 of spades would fit that
    // nine in rank and suit, so only the column's length can refuse it.
    std::vector<uint8_t> eighteen = cell_kit::AllBut({nineS, eightS});
    eighteen.resize(17);
    eighteen.push_back(nineS);
    // Each case gives the options, the laid hands, the dragged card, the target hand and whether
    // it is taken. Hands 0 to 9 are columns, 10 to 13 cells and 14 to 17 foundations. In the case
    // of the card under a run, the 9 of spades would fit the 10, and is refused only because the 8
    // lies on it.
    const DragCase cases[] = {
        {"a column takes one rank lower in suit", 0, {{0, {nineS}}, {10, {eightS}}}, eightS, 0, true},
        {"but not of another suit", 0, {{0, {nineS}}, {10, {Packed(8, C)}}}, Packed(8, C), 0, false},
        {"a column of 18 cards takes nothing", 0, {{0, eighteen}, {10, {eightS}}}, eightS, 0, false},
        {"an empty column refuses an eight", 0, {{0, {nineS}}, {10, {eightS}}}, eightS, 1, false},
        {"but takes a king", 0, {{0, {nineS}}, {10, {Packed(13, D)}}}, Packed(13, D), 1, true},
        {"an empty cell takes any card", 0, {{0, {nineS, Packed(2, D)}}}, Packed(2, D), 13, true},
        {"a cell never takes a second card",
         0,
         {{0, {nineS, Packed(2, D)}}, {10, {eightS}}},
         Packed(2, D),
         10,
         false},
        {"an empty foundation takes an ace", 0, {{0, {nineS, Packed(1, H)}}}, Packed(1, H), 14, true},
        {"and nothing else", 0, {{0, {nineS, Packed(2, H)}}}, Packed(2, H), 17, false},
        {"a card under a run in suit stays",
         0,
         {{0, {Packed(13, H), nineS, eightS}}, {2, {Packed(10, S)}}},
         nineS,
         2,
         false},
        {"a foundation card never leaves",
         0,
         {{14, {Packed(1, H)}}, {0, {Packed(2, S)}}},
         Packed(1, H),
         12,
         false},
    };
    RunDragCases(cases);
}

TEST_F(SeaHavenTest, TheBlockedTestCountsAnEmptyColumnOnlyForAKing) {
    // The ranks 3, 5, 9 and 12 are at least two apart and there is no ace or king, so no card can
    // go on another or go home. Each case below changes one thing in this dead position.
    const std::vector<uint8_t> cells = {Packed(3, S), Packed(3, C), Packed(3, D), Packed(3, H)};
    const std::vector<uint8_t> tops = {Packed(5, S),  Packed(5, C), Packed(5, D), Packed(5, H),
                                       Packed(9, S),  Packed(9, C), Packed(9, D), Packed(9, H),
                                       Packed(12, S), Packed(12, C)};
    // Takes its list by value and returns the changed copy, so one case cannot alter the cards of
    // the next.
    auto with = [](std::vector<uint8_t> cards, size_t at, uint8_t card) {
        cards[at] = card;
        return cards;
    };
    // One top fewer leaves the tenth column empty.
    const std::vector<uint8_t> nine(tops.begin(), tops.end() - 1);
    // The last field is true when a move is left. The swapped cards each open just one: the 8 of
    // spades fits the 9, the jack of spades fits the queen.
    const CellBlockCase cases[] = {
        {"full cells, nothing fits", 0, cells, tops, false},
        {"an empty cell with a card in a column", 0, {cells.begin(), cells.end() - 1}, tops, true},
        {"an empty column and no king", 0, cells, nine, false},
        {"a cell's king fills it", 0, with(cells, 0, Packed(13, S)), nine, true},
        {"a column's king fills it", 0, cells, with(nine, 0, Packed(13, D)), true},
        {"a column's top goes home", 0, cells, with(tops, 0, Packed(1, S)), true},
        {"a cell's card goes on a column in suit", 0, with(cells, 0, Packed(8, S)), tops, true},
        {"a column's top goes on another in suit", 0, cells, with(tops, 0, Packed(11, S)), true},
    };
    RunCellBlockCases(kFirstCell, cases);
}

TEST_F(SeaHavenTest, TheWinnableOptionRedealsOnlyBeforeTheFirstMove) {
    for (bool moved : {false, true}) {
        SCOPED_TRACE(moved ? "after a move" : "before play");
        m_table.SetOptions(0);
        ASSERT_TRUE(m_table.Deal());
        if (moved) {
            // Hand 12 is a cell that is empty after every deal and takes any card, so this first
            // move works whatever was dealt.
            ASSERT_TRUE(m_table.Drag(Pile(0)->GetTopCard(), Pile(12)));
        }
        m_table.SetOptions(kWinnable);
        // Cleared to a value that is not a request, so that the state seen afterwards can only
        // come from ApplyOptions.
        m_table.Host().m_nNextState = -1;
        Game().ApplyOptions();
        EXPECT_EQ(m_table.Host().m_nNextState == SOL_STATE_NEW_DEAL, !moved);
    }
}

TEST_F(SeaHavenTest, TheRecordPutsEachPartAtItsOffsetAndRestoresTheTable) {
    // The ace of spades dealt to the first cell.
    std::vector<uint8_t> dealt = cell_kit::AllBut({Packed(1, S)});
    // Position 50 of the deal is the first cell, and the card after it goes to the second.
    dealt.insert(dealt.begin() + 50, Packed(1, S));
    const std::vector<uint8_t> order = cell_kit::OrderDealing(dealt);
    ASSERT_TRUE(m_table.Deal(order));
    // The ace goes home from cell 10, then column 3 gives its top card to cell 13. This leaves
    // cells both empty and full, and columns of different lengths, for the record to show.
    ASSERT_TRUE(m_table.Drag(Pile(10)->GetTopCard(), Pile(14)));
    ASSERT_TRUE(m_table.Drag(Pile(3)->GetTopCard(), Pile(13)));
    const std::vector<uint8_t> record = m_table.Save();
    ASSERT_EQ(record.size(), 1744u);
    for (int c = 0; c < 10; ++c)
        for (int r = 0; r < 18; ++r) {
            const bool held = r < Pile(c)->Size();
            // Cards are dealt from the end of the deck, so the card dealt as number n has index 51
            // - n. The first card of column 0 is 51 and the last of column 9 is 51 - 49 = 2.
            EXPECT_EQ(record[18 * c + r], held ? 51 - (10 * r + c) : 0xFF) << c << " " << r;
        }
    // One byte for each cell: 10 was emptied, 11 holds the last card dealt, 12 was never used, and
    // 13 holds the card dealt as number 43, the fifth of column 3.
    EXPECT_EQ(record[180], 0xFF);
    EXPECT_EQ(record[181], 0);
    EXPECT_EQ(record[182], 0xFF);
    EXPECT_EQ(record[183], 51 - 43);
    // The ace was dealt as number 50, so its index is 1. The four foundations fill bytes 184 to
    // 235, thirteen each.
    EXPECT_EQ(record[184], 1);
    EXPECT_EQ(record[185], 0xFF);
    // Eighteen 32-bit x positions, one for each hand, then eighteen next free y positions from
    // 308.
    EXPECT_EQ(At32(record, 236), 10);
    EXPECT_EQ(At32(record, 236 + 4 * 9), 714);
    EXPECT_EQ(At32(record, 236 + 4 * 12), 401);
    EXPECT_EQ(At32(record, 308), 130 + 17 * 5);
    // Column 3 lost a card, so its y stands at four cards. An empty cell keeps its start of 10,
    // and a filled one stands 17 lower.
    EXPECT_EQ(At32(record, 308 + 4 * 3), 130 + 17 * 4);
    EXPECT_EQ(At32(record, 308 + 4 * 10), 10);
    EXPECT_EQ(At32(record, 308 + 4 * 11), 10 + 17);
    EXPECT_EQ(record[380], order[0]);
    EXPECT_EQ(m_table.SaveAndRestore(), "");

    SolKitTable restored(Variant());
    restored.Restore(record);
    EXPECT_EQ(restored.Layout(), m_table.Layout());
    // The ace sent home is worth one point, which the restored game must still have.
    EXPECT_EQ(restored.Game().m_nScore, 1);
    EXPECT_EQ(restored.Check(), "");
    // Saving the restored table gives the same bytes, so a round trip loses nothing that the
    // record holds.
    EXPECT_EQ(restored.Save(), record);
}

}  // namespace seahaven_tests
