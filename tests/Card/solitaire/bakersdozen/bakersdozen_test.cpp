// Baker's Dozen on the kit's table: the deal with its face-down cards and kings moved down, the
// column rules, the blocked test, the option before the first move, the save record and random
// play.
#include "Card/solitaire/bakersdozen/bakersdozen.h"

#include <gtest/gtest.h>

#include "tests/Card/solitaire/bakersdozen/bakersdozenkit.h"
#include "tests/Card/solitaire/cellgames/celltest.h"
#include "tests/support/apptestfixture.h"

namespace bakersdozen_tests {

using namespace bakersdozen_test;
using namespace builders_kit;
using cell_kit::LaidPile;
using cell_kit::Packed;
using sol_kit::SolKitTable;

// Each test sets options on the shared table, deals a known order or lays chosen piles over a
// fresh deal, then acts by drag or option change and compares piles, host state or record bytes
// with worked values. Piles 0 to 12 are the columns and 13 to 16 the foundations. Options go in
// before the deal because the number of face-down cards is fixed there. The last two tests leave
// the chosen tables behind and hand the variant to the kit's random player under both option
// settings.
class BakersDozenTest : public cell_kit::CellGameTest<BakersDozen> {
protected:
    BakersDozenTest() : CellGameTest(Variant()) {}
    SolCard* Card(uint8_t packed) { return Find(packed); }
};

TEST_F(BakersDozenTest, EveryColumnGetsFourCardsTheBottomOnesFaceDown) {
    for (int option : {0, kTwoFaceDown}) {
        SCOPED_TRACE(option);
        m_table.SetOptions(option);
        // Dealt in pack order: column c gets rank c + 1 of each suit, column 12 the kings.
        ASSERT_TRUE(m_table.Deal(cell_kit::OrderDealing({})));
        // The hidden cards are the lowest rows: with the option set, rows 0 and 1 are face down
        // and rows 2 and 3 face up.
        const int faceDown = option ? 2 : 1;
        for (int c = 0; c < 12; ++c) {
            ASSERT_EQ(Pile(c)->Size(), 4) << c;
            for (int k = 0; k < 4; ++k)
                EXPECT_EQ(Pile(c)->GetCard(k)->IsFaceUp(), k >= faceDown) << c << " " << k;
        }
        // The face-up kings went under the face-down ones, which are turned up once on top.
        EXPECT_TRUE(Pile(12)->GetTopCard()->IsFaceUp());
        for (int f = 13; f < 17; ++f) EXPECT_EQ(Pile(f)->Size(), 0);
        EXPECT_EQ(m_table.Check(), "");
    }
}

TEST_F(BakersDozenTest, FaceUpKingsGoToTheBottomTheLaterOneLowest) {
    const uint8_t hidden = Packed(2, D), kingS = Packed(13, S), queenS = Packed(12, S), kingH = Packed(13, H);
    const uint8_t kingC = Packed(13, C), kingD = Packed(13, D);
    // 0xFF marks a place still to fill. The index is 13 * row + column, so 0, 13, 26 and 39 are
    // column 0 from bottom to top.
    std::vector<uint8_t> dealt(52, 0xFF);
    dealt[0] = hidden, dealt[13] = kingS, dealt[26] = queenS, dealt[39] = kingH;
    dealt[1] = kingC;  // face down, so it stays
    // Row 0 of column 5 is face down as well; with it all four kings have fixed places and none
    // turns up among the filler cards.
    dealt[5] = kingD;
    std::vector<uint8_t> rest = cell_kit::AllBut({hidden, kingS, queenS, kingH, kingC, kingD});
    for (uint8_t& card : dealt)
        if (card == 0xFF) card = rest.front(), rest.erase(rest.begin());
    ASSERT_TRUE(m_table.Deal(cell_kit::OrderDealing(dealt)));
    // Column 0 is dealt 2D, KS, QS, KH. KS goes under the 2, then KH goes under KS, while the 2
    // and the queen keep their order.
    EXPECT_EQ(cell_kit::Cards(Game(), 0), (std::vector<uint8_t>{kingH, kingS, hidden, queenS}));
    EXPECT_FALSE(Card(hidden)->IsFaceUp());
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(Pile(0)->GetCard(k)->GetY(), 3 + 17 * k);
        EXPECT_EQ(Pile(0)->GetCard(k)->GetX(), 73);
        EXPECT_EQ(Pile(0)->GetCard(k)->GetPriority(), k + 5);
    }
    EXPECT_EQ(Pile(1)->GetCard(0), Card(kingC));
    EXPECT_FALSE(Card(kingC)->IsFaceUp());
    EXPECT_EQ(m_table.Check(), "");
}

// Builds a full column: the list is cut to ten cards and the wanted top makes eleven. The eight of
// hearts is left out because the rule case lays it on column 1 and drags it from there.
std::vector<uint8_t> ElevenUnder(uint8_t top) {
    std::vector<uint8_t> column = cell_kit::AllBut({top, Packed(8, H), Packed(13, C)});
    column.resize(10);
    column.push_back(top);
    return column;
}

struct RuleCase {
    const char* name;
    std::vector<LaidPile> table;
    uint8_t card;
    int target;
    bool taken;
};

// The first and fourth cases drag the same eight onto the same nine, so only the column's size, 1
// against 11 cards, can explain the different results.
TEST_F(BakersDozenTest, ColumnsBuildDownInAnySuitAndAnEmptiedColumnTakesNothing) {
    const uint8_t nineS = Packed(9, S), eightH = Packed(8, H), kingC = Packed(13, C);
    const RuleCase cases[] = {
        {"one rank lower of any suit", {{0, {nineS}}, {1, {eightH}}}, eightH, 0, true},
        {"not two ranks lower", {{0, {nineS}}, {1, {Packed(7, H)}}}, Packed(7, H), 0, false},
        {"an emptied column takes no king", {{0, {nineS}}, {1, {kingC}}}, kingC, 2, false},
        {"a column of 11 takes nothing", {{0, ElevenUnder(nineS)}, {1, {eightH}}}, eightH, 0, false},
        {"a foundation takes an ace", {{0, {nineS, Packed(1, H)}}}, Packed(1, H), 13, true},
        {"then its suit's two", {{13, {Packed(1, H)}}, {0, {Packed(2, H)}}}, Packed(2, H), 13, true},
        {"not another suit's", {{13, {Packed(1, H)}}, {0, {Packed(2, D)}}}, Packed(2, D), 13, false},
        {"a card under the top stays", {{0, {eightH, nineS}}, {1, {Packed(9, D)}}}, eightH, 1, false},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(m_table.Deal());
        cell_kit::LayTable(Game(), c.table);
        SolCard* card = Card(c.card);
        // Taken before the drag, since a successful move changes the card's pile; a refused card
        // must still belong to this one.
        SolHand* from = card->GetPile();
        EXPECT_EQ(m_table.Drag(card, Pile(c.target)), c.taken);
        EXPECT_EQ(card->GetPile(), c.taken ? Pile(c.target) : from);
    }
}

// In each case the unlisted columns are empty, so the first two would wrongly report a move if an
// empty column counted as a target. Five on six is a move at one card and none at eleven.
TEST_F(BakersDozenTest, TheBlockedTestCountsNoEmptyOrFullColumn) {
    struct Case {
        const char* name;
        std::vector<LaidPile> table;
        bool movesLeft;
    };
    const uint8_t fiveS = Packed(5, S), nineC = Packed(9, C);
    const Case cases[] = {
        {"nothing fits", {{0, {fiveS}}, {1, {nineC}}}, false},
        {"an empty column is no move for a king", {{0, {Packed(13, S)}}, {1, {nineC}}}, false},
        {"a card one rank lower", {{0, {fiveS}}, {1, {Packed(6, H)}}}, true},
        {"but not onto a column of 11", {{0, ElevenUnder(Packed(6, H))}, {1, {fiveS}}}, false},
        {"an ace goes home", {{0, {fiveS}}, {1, {Packed(1, C)}}}, true},
        {"the next of a foundation's suit", {{13, {Packed(1, S), Packed(2, S)}}, {0, {Packed(3, S)}}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(m_table.Deal());
        cell_kit::LayTable(Game(), c.table);
        EXPECT_EQ(Game().HasMovesLeft(), c.movesLeft);
    }
}

TEST_F(BakersDozenTest, TheFaceDownOptionRedealsOnlyBeforeTheFirstMove) {
    for (bool moved : {false, true}) {
        SCOPED_TRACE(moved ? "after a move" : "before play");
        m_table.SetOptions(0);
        ASSERT_TRUE(m_table.Deal());
        if (moved) {
            // The ace of clubs can still go home after the eight is dragged, so the table is not
            // blocked when the options are applied.
            cell_kit::LayTable(Game(), {{0, {Packed(9, S)}}, {1, {Packed(8, H)}}, {2, {Packed(1, C)}}});
            ASSERT_TRUE(m_table.Drag(Card(Packed(8, H)), Pile(0)));
        }
        m_table.SetOptions(kTwoFaceDown);
        // Clears whatever state was asked for earlier, so that a new deal seen below can only come
        // from ApplyOptions.
        m_table.Host().m_nNextState = -1;
        Game().ApplyOptions();
        EXPECT_EQ(m_table.Host().m_nNextState == SOL_STATE_NEW_DEAL, !moved);
        EXPECT_EQ(Game().m_bTwoFaceDown, moved ? 0 : 1);
    }
}

// The record starts with 13 bytes for each of four foundations, then 11 for each column from byte
// 52, with 0xFF for an empty slot. The four-byte x positions start at 196, the y positions at 264
// and the deck order at 332.
TEST_F(BakersDozenTest, TheRecordPutsEachPartAtItsOffsetAndRestoresTheTable) {
    // Column 0 gets the aces (the spades ace on top), column 1 the twos.
    const std::vector<uint8_t> order = cell_kit::OrderDealing({});
    ASSERT_TRUE(m_table.Deal(order));
    ASSERT_TRUE(m_table.Drag(Pile(0)->GetTopCard(), Pile(13)));
    const std::vector<uint8_t> record = m_table.Save();
    ASSERT_EQ(record.size(), 1696u);
    // The ace dragged home was dealt at index 3 * 13 + 0 = 39, hence deck card 12. Column 12 is
    // left out of the loop below because the deal rearranges its kings.
    EXPECT_EQ(record[0], 51 - 39);
    EXPECT_EQ(record[1], 0xFF);
    // Column c's card of row r is the deck's card 51 - (13r + c).
    for (int c = 1; c < 12; ++c)
        for (int r = 0; r < 11; ++r) EXPECT_EQ(record[52 + 11 * c + r], r < 4 ? 51 - (13 * r + c) : 0xFF);
    // Column 0's fourth slot, emptied by the drag.
    EXPECT_EQ(record[52 + 3], 0xFF);
    EXPECT_EQ(At32(record, 196), 73);
    EXPECT_EQ(At32(record, 196 + 4 * 7), 97);
    // The y value is where the next card would lie: column 0 has three cards left, so 3 + 51 = 54,
    // and column 8 has four, so 293 + 68 = 361.
    EXPECT_EQ(At32(record, 264), 3 + 17 * 3);
    EXPECT_EQ(At32(record, 264 + 4 * 8), 293 + 17 * 4);
    EXPECT_EQ(At32(record, 264 + 4 * 16), 399);
    EXPECT_EQ(record[332], order[0]);
    EXPECT_EQ(m_table.SaveAndRestore(), "");

    // A second table that was never dealt has only the record to rebuild from, and saving it again
    // must give the same bytes.
    SolKitTable restored(Variant());
    restored.Restore(record);
    EXPECT_EQ(restored.Layout(), m_table.Layout());
    EXPECT_EQ(restored.Game().m_nScore, 1);
    EXPECT_EQ(restored.Save(), record);
}

constexpr int kMixes[] = {0, kTwoFaceDown};

TEST_F(BakersDozenTest, RandomPlayKeepsTheKitsInvariants) {
    PlayMixes(Variant(), kMixes, 1, 40);
}

TEST_F(BakersDozenTest, SlowAThousandDeals) {
    PlayMixes(Variant(), kMixes, 1000, 500);
}

}  // namespace bakersdozen_tests
