// Yukon on the kit's table: the deal, group moves and the build option, empty columns, the
// blocked test's column limit, the save record with a column longer than its slots, and the
// seeded player.
#include "Card/solitaire/yukon/yukon.h"

#include <gtest/gtest.h>

#include "tests/Card/solitaire/columngames/columnkit.h"
#include "tests/support/apptestfixture.h"

namespace yukon_tests {

using namespace column_kit;
using sol_kit::SolKitTable;

// Lays chosen columns on a kit table, drags a card to a pile and compares the piles, the answer of
// the blocked test or the bytes of the record. Piles 0 to 6 are the columns, and pile 7 is a
// foundation. YukonTest keeps one table for the whole of a test, while YukonPlayTest has none and
// hands seeded games to the kit's random player. The constant is the option bit under which a
// column asks for the other colour and not just for another suit.
constexpr int kAlternatingColours = 1 << 0;

// The table is built here but not dealt, so the tests begin with Deal. The cast in Game holds
// because the table is made from YukonVariant.
class YukonTest : public dravo_test::AppSandboxTest {
protected:
    YukonTest() : m_table(YukonVariant()) {}
    Yukon& Game() { return static_cast<Yukon&>(m_table.Game()); }
    SolHand* Pile(int index) { return Game().GetHand(index); }
    SolCard* Card(uint8_t packed) { return Find(Game(), packed); }

    SolKitTable m_table;
};

TEST_F(YukonTest, TheDealFillsTheColumnsWithTheirFaceDownCardsUnderFiveFaceUp) {
    ASSERT_TRUE(m_table.Deal());
    int down = 0, up = 0;
    for (int c = 0; c < 7; ++c) {
        SolHand* column = Pile(c);
        ASSERT_EQ(column->Size(), c == 0 ? 1 : c + 5) << c;
        for (int i = 0; i < column->Size(); ++i) {
            // Column c has its first c cards face down: 0 + 1 + ... + 6 = 21 in all. One face-up
            // card in column 0 and five in each of the other six make 31.
            EXPECT_EQ(column->GetCard(i)->IsFaceUp(), i >= c) << c << " " << i;
            column->GetCard(i)->IsFaceUp() ? ++up : ++down;
        }
    }
    EXPECT_EQ(down, 21);
    EXPECT_EQ(up, 31);
    EXPECT_EQ(Game().GetStock(), nullptr);
    EXPECT_EQ(m_table.Check(), "");
}

TEST_F(YukonTest, ABuriedFaceUpCardMovesWithEveryCardAboveIt) {
    ASSERT_TRUE(m_table.Deal());
    // The cards above the 8 are in no sequence. Only the grabbed card has to fit the target, here
    // an 8 of hearts on a 9 of another suit.
    Lay(Game(), {{0, {Packed(13, C), Packed(8, H), Packed(3, S), Packed(11, D)}}, {1, {Packed(9, S)}}});
    ASSERT_TRUE(m_table.Drag(Card(Packed(8, H)), Pile(1)));
    EXPECT_EQ(cell_kit::Cards(Game(), 1),
              (std::vector<uint8_t>{Packed(9, S), Packed(8, H), Packed(3, S), Packed(11, D)}));
    EXPECT_EQ(cell_kit::Cards(Game(), 0), std::vector<uint8_t>{Packed(13, C)});
    EXPECT_EQ(m_table.Check(), "");
    m_table.Undo();
    EXPECT_EQ(cell_kit::Cards(Game(), 0).size(), 4u);
    EXPECT_EQ(cell_kit::Cards(Game(), 1), std::vector<uint8_t>{Packed(9, S)});
}

// The packed card is dragged with whatever lies on it to the pile numbered target, and taken is
// the answer expected from Drag.
struct RuleCase {
    const char* name;
    int options;
    std::vector<LaidPile> table;
    uint8_t card;
    int target;
    bool taken;
};

TEST_F(YukonTest, ColumnsTakeTheirRuleAndTheOptionAppliesAtOnce) {
    const uint8_t sevenD = Packed(7, D), sixH = Packed(6, H);
    // The first two rows differ in the option: 6 of hearts on 7 of diamonds is another suit but
    // the same colour, so it is taken without the bit and refused with it. The last two show that
    // a foundation accepts the ace alone but not with a card on top.
    const RuleCase cases[] = {
        {"another suit of the same colour", 0, {{0, {sevenD}}, {1, {Packed(2, C), sixH}}}, sixH, 0, true},
        {"not with alternating colours", kAlternatingColours, {{0, {sevenD}}, {1, {sixH}}}, sixH, 0, false},
        {"the other colour with them",
         kAlternatingColours,
         {{0, {sevenD}}, {1, {Packed(6, S)}}},
         Packed(6, S),
         0,
         true},
        {"never the same suit", 0, {{0, {sevenD}}, {1, {Packed(6, D)}}}, Packed(6, D), 0, false},
        {"an empty column refuses a queen", 0, {{0, {sevenD, Packed(12, S)}}}, Packed(12, S), 2, false},
        {"and takes a king with its cards",
         0,
         {{0, {sevenD, Packed(13, S), Packed(2, H)}}},
         Packed(13, S),
         2,
         true},
        {"a foundation takes an ace", 0, {{0, {sevenD, Packed(1, S)}}}, Packed(1, S), 7, true},
        {"but no group", 0, {{0, {Packed(1, S), sevenD}}}, Packed(1, S), 7, false},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The options go back to 0 before the deal, so the bit from an earlier row cannot leak
        // into this one and a changed rule must come from ApplyOptions.
        m_table.SetOptions(0);
        ASSERT_TRUE(m_table.Deal());
        // The option changed on the untouched deal.
        m_table.SetOptions(c.options);
        Game().ApplyOptions();
        Lay(Game(), c.table);
        EXPECT_EQ(m_table.Drag(Card(c.card), Pile(c.target)), c.taken);
    }
}

TEST_F(YukonTest, TheBlockedTestIgnoresAMoveThatWouldPassTwentyTwoCards) {
    const uint8_t nineS = Packed(9, S), eightH = Packed(8, H);
    // These five tops fill columns 2 to 6, so no column is empty for a king. None of them fits on
    // another top, which leaves the 8 of hearts onto the 9 of spades as the only possible move.
    const std::vector<uint8_t> tops = {Packed(13, D), Packed(6, C), Packed(2, D), Packed(11, S),
                                       Packed(13, H)};
    std::vector<uint8_t> used = tops;
    used.insert(used.end(), {nineS, eightH, Packed(4, C)});
    for (int suit = 0; suit < 4; ++suit) used.push_back(Packed(1, suit));
    // With 20 cards under the 9 the column holds 21, and the 8 with its 4 would make 23, over the
    // limit. With 19 it comes to exactly 22, which still counts as a move.
    for (int under : {20, 19}) {
        SCOPED_TRACE(under);
        std::vector<uint8_t> column = cell_kit::AllBut(used);
        column.resize(static_cast<size_t>(under));
        const std::vector<uint8_t> faceDown = column;
        column.push_back(nineS);
        std::vector<LaidPile> table = {{0, column}, {1, {eightH, Packed(4, C)}}};
        for (size_t i = 0; i < tops.size(); ++i) table.push_back({2 + static_cast<int>(i), {tops[i]}});
        ASSERT_TRUE(m_table.Deal());
        // The cards under the 9 are laid face down, so none of them can offer a move of its own.
        Lay(Game(), table, faceDown);
        EXPECT_EQ(Game().HasMovesLeft(), under == 19);
    }
}

TEST_F(YukonTest, TheRecordPutsEachPartAtItsOffsetAndALongColumnComesBackWhole) {
    ASSERT_TRUE(m_table.Deal());
    std::vector<uint8_t> longColumn = RunDown(S, 2);
    for (uint8_t card : RunDown(H, 2)) longColumn.push_back(card);
    longColumn.push_back(Packed(2, D));
    // Two runs of twelve cards and the 2 of diamonds make 25, three more than the 22 slots of a
    // column in the record.
    ASSERT_EQ(longColumn.size(), 25u);
    Lay(Game(), {{7, {Packed(1, C)}}, {0, longColumn}, {3, {Packed(7, C), Packed(13, D)}}}, {Packed(7, C)});
    const std::vector<uint8_t> record = m_table.Save();
    ASSERT_EQ(record.size(), 1660u);
    EXPECT_EQ(record[0], Game().GetDeck()->IndexOf(Card(Packed(1, C))));
    EXPECT_EQ(record[1], 0xFF);
    // The foundations take 4 * 13 = 52 bytes and the columns follow, 22 bytes apart. Only the
    // first 22 cards of the long column fit here; the other three are checked through the restored
    // table.
    for (int i = 0; i < 22; ++i)
        EXPECT_EQ(record[52 + i], Game().GetDeck()->IndexOf(Card(longColumn[i]))) << i;
    EXPECT_EQ(record[52 + 22 * 3 + 1], Game().GetDeck()->IndexOf(Card(Packed(13, D))));
    EXPECT_EQ(record[52 + 22 * 3 + 2], 0xFF);
    EXPECT_EQ(At32(record, 208), 67);
    EXPECT_EQ(At32(record, 208 + 4 * 8), 703);
    // Eleven four-byte x values separate 208 from 252, where the next-y values begin. Each card
    // adds 17 to a base of 6, and column 3 shows that a face-down card counts the same.
    EXPECT_EQ(At32(record, 252), 6 + 17 * 25);
    EXPECT_EQ(At32(record, 252 + 4 * 3), 6 + 17 * 2);
    EXPECT_EQ(record[296], Game().GetDeck()->GetCard(0)->GetPackedCard());
    EXPECT_EQ(m_table.SaveAndRestore(), "");

    SolKitTable restored(YukonVariant());
    restored.Restore(record);
    EXPECT_EQ(restored.Layout(), m_table.Layout());
    // The whole column must return in order, including the three cards beyond its slots.
    EXPECT_EQ(cell_kit::Cards(restored.Game(), 0), longColumn);
    EXPECT_FALSE(restored.Game().GetHand(3)->GetCard(0)->IsFaceUp());
    EXPECT_EQ(restored.Check(), "");
}

class YukonPlayTest : public dravo_test::AppSandboxTest {
protected:
    // The kit's function is called by its qualified name because this method hides it; the bare
    // name would call this method itself.
    void PlaySeeds(uint32_t first, uint32_t seeds, int actionCap = 400) {
        column_kit::PlaySeeds(YukonVariant(), first, seeds,
                              {kAlternatingColours, kShowPlayable, kRolloverHelp}, false, actionCap);
    }
};

TEST_F(YukonPlayTest, RandomPlayKeepsTheKitsInvariants) {
    PlaySeeds(1, 20);
}

// A thousand deals in two halves, each in a process of its own.
TEST_F(YukonPlayTest, SlowDealsOneThousandOn) {
    // Seeds 1000 to 1499; the next test starts at 1500, so the halves do not overlap. The cap of
    // 150 actions replaces the default of 400.
    PlaySeeds(1000, 500, 150);
}

TEST_F(YukonPlayTest, SlowDealsOneThousandFiveHundredOn) {
    PlaySeeds(1500, 500, 150);
}

}  // namespace yukon_tests
