// Scorpion on the kit's table: the deal and its options, the three-card stock, wrapping suit
// builds, empty columns, the win, the sequence score, the save record with a column longer than
// its slots, and the seeded player.
#include "Card/solitaire/scorpion/scorpion.h"

#include <gtest/gtest.h>

#include "tests/Card/solitaire/columngames/columnkit.h"
#include "tests/support/apptestfixture.h"

namespace scorpion_tests {

using namespace column_kit;
using sol_kit::SolKitTable;

// Option bits for SetOptions. The play tests below pass them to the kit as a list of separate
// bits.
constexpr int kThreeFaceDown = 1 << 0;
constexpr int kOnlyKings = 1 << 1;

class ScorpionTest : public dravo_test::AppSandboxTest {
protected:
    ScorpionTest() : m_table(ScorpionVariant()) {}
    Scorpion& Game() { return static_cast<Scorpion&>(m_table.Game()); }
    SolHand* Pile(int index) { return Game().GetHand(index); }
    SolCard* Card(uint8_t packed) { return Find(Game(), packed); }

    SolKitTable m_table;
};

TEST_F(ScorpionTest, TheDealLaysItsFaceDownCardsByTheOptionAndLeavesThreeInTheStock) {
    for (int options : {0, kThreeFaceDown}) {
        SCOPED_TRACE(options);
        m_table.SetOptions(options);
        ASSERT_TRUE(m_table.Deal());
        // The option raises the face-down cards from two to three, and only in columns 0 to 3;
        // columns 4 to 6 lie wholly face up. Seven columns of seven make 49 cards, which leaves
        // three for the stock.
        const int down = options ? 3 : 2;
        for (int c = 0; c < 7; ++c) {
            ASSERT_EQ(Pile(c)->Size(), 7) << c;
            for (int i = 0; i < 7; ++i)
                EXPECT_EQ(Pile(c)->GetCard(i)->IsFaceUp(), c >= 4 || i >= down) << c << i;
        }
        EXPECT_EQ(Game().GetStock()->GetCount(), 3);
        EXPECT_EQ(Game().GetScore(), 0);
        EXPECT_EQ(m_table.Check(), "");
    }
}

TEST_F(ScorpionTest, OneStockClickPutsACardOnEachOfTheFirstThreeColumns) {
    ASSERT_TRUE(m_table.Deal());
    ASSERT_TRUE(m_table.ClickStock());
    for (int c = 0; c < 7; ++c) EXPECT_EQ(Pile(c)->Size(), c < 3 ? 8 : 7) << c;
    EXPECT_EQ(Game().GetStock()->GetCount(), 0);
    EXPECT_EQ(m_table.Check(), "");
    // The click moved three cards, yet a single Undo has to bring all three back to the stock.
    m_table.Undo();
    for (int c = 0; c < 7; ++c) EXPECT_EQ(Pile(c)->Size(), 7) << c;
    EXPECT_EQ(Game().GetStock()->GetCount(), 3);
}

// One drag on a laid table: card is dragged onto column target, and taken says whether the move
// must succeed.
struct RuleCase {
    const char* name;
    int options;
    std::vector<LaidPile> table;
    uint8_t card;
    int target;
    bool taken;
};

TEST_F(ScorpionTest, ColumnsBuildDownInSuitWrappingAndEmptyOnesFollowTheOption) {
    const uint8_t aceS = Packed(1, S), kingS = Packed(13, S), queenH = Packed(12, H);
    // In the first case the king of spades is dragged from the middle of its column with a 4 of
    // clubs on it, so the cards carried along need not be in sequence. The last case does the same
    // into an empty column.
    const RuleCase cases[] = {
        {"the king of spades on its ace",
         0,
         {{0, {aceS}}, {1, {Packed(5, D), kingS, Packed(4, C)}}},
         kingS,
         0,
         true},
        {"not another suit's king", 0, {{0, {aceS}}, {1, {Packed(13, H)}}}, Packed(13, H), 0, false},
        {"any card fills an empty column", 0, {{0, {aceS, queenH}}}, queenH, 3, true},
        {"with kings only a queen does not", kOnlyKings, {{0, {aceS, queenH}}}, queenH, 3, false},
        {"but a king with its cards does", kOnlyKings, {{0, {aceS, kingS, Packed(2, H)}}}, kingS, 3, true},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.name);
        m_table.SetOptions(0);
        ASSERT_TRUE(m_table.Deal());
        // The options change only after a plain deal, so ApplyOptions has to bring them into a
        // game that is already on the table. Lay then replaces the dealt cards with those of the
        // case.
        m_table.SetOptions(c.options);
        Game().ApplyOptions();
        Lay(Game(), c.table);
        EXPECT_EQ(m_table.Drag(Card(c.card), Pile(c.target)), c.taken);
    }
}

TEST_F(ScorpionTest, FourWholeSuitsWinButNotWithACardAboveAnAce) {
    ASSERT_TRUE(m_table.Deal());
    Lay(Game(), {{0, RunDown(S, 1)}, {2, RunDown(C, 1)}, {3, RunDown(D, 1)}, {6, RunDown(H, 1)}});
    EXPECT_TRUE(Game().IsWon());
    // The ace of hearts leaves its own run and goes on top of the ace of spades: 14, 13, 13 and 12
    // cards, still the whole pack. Every spade is in order, but the extra card must stop the win.
    std::vector<uint8_t> carrying = RunDown(S, 1);
    carrying.push_back(Packed(1, H));
    Lay(Game(), {{0, carrying}, {2, RunDown(C, 1)}, {3, RunDown(D, 1)}, {6, RunDown(H, 2)}});
    EXPECT_FALSE(Game().IsWon());
}

TEST_F(ScorpionTest, TheScoreCountsTheCardsInSuitSequences) {
    ASSERT_TRUE(m_table.Deal());
    EXPECT_EQ(Game().GetScore(), 0);
    // The spades 9 8 7 6 are already in sequence, but laying cards does not count them, so the
    // score stays 0 until a move is made. The drag adds the 5, and 9 8 7 6 5 give five points; the
    // 2 of hearts below them and the 9 of clubs on a 10 of diamonds give none.
    Lay(Game(), {{0, {Packed(2, H), Packed(9, S), Packed(8, S), Packed(7, S), Packed(6, S)}},
                 {1, {Packed(5, S)}},
                 {2, {Packed(10, D), Packed(9, C)}}});
    EXPECT_EQ(Game().GetScore(), 0);
    ASSERT_TRUE(m_table.Drag(Card(Packed(5, S)), Pile(0)));
    EXPECT_EQ(Game().GetScore(), 5);
}

TEST_F(ScorpionTest, TheRecordPutsEachPartAtItsOffsetAndALongColumnComesBackWhole) {
    ASSERT_TRUE(m_table.Deal());
    // King down to 2 in two suits makes 24 cards, two more than the 22 slots a column has in the
    // record.
    std::vector<uint8_t> longColumn = RunDown(S, 2);
    for (uint8_t card : RunDown(H, 2)) longColumn.push_back(card);
    ASSERT_EQ(longColumn.size(), 24u);
    Lay(Game(), {{0, longColumn}, {5, {Packed(7, C), Packed(13, D)}}}, {Packed(7, C)});
    const std::vector<uint8_t> record = m_table.Save();
    ASSERT_EQ(record.size(), 1576u);
    // A slot holds the card's index in the deck, not its packed value. Column c starts at byte 22
    // * c, so column 5 starts at 110 and its first unused slot, 112, holds 0xFF.
    for (int i = 0; i < 22; ++i) EXPECT_EQ(record[i], Game().GetDeck()->IndexOf(Card(longColumn[i]))) << i;
    EXPECT_EQ(record[22 * 5 + 1], Game().GetDeck()->IndexOf(Card(Packed(13, D))));
    EXPECT_EQ(record[22 * 5 + 2], 0xFF);
    // Seven 32-bit x positions start at 156, 80 apart: 122 + 6 * 80 = 602.
    EXPECT_EQ(At32(record, 156), 122);
    EXPECT_EQ(At32(record, 156 + 4 * 6), 602);
    // The next free y grows by 17 for each card, so 3 + 17 * 24 = 411 still tells of all 24 cards,
    // though only 22 have slots.
    EXPECT_EQ(At32(record, 184), 3 + 17 * 24);
    EXPECT_EQ(At32(record, 184 + 4 * 5), 3 + 17 * 2);
    // The deck itself follows in packed form; the slot indices above refer to it.
    EXPECT_EQ(record[212], Game().GetDeck()->GetCard(0)->GetPackedCard());
    EXPECT_EQ(m_table.SaveAndRestore(), "");

    // A second table knows nothing but the bytes, so the two cards beyond the slots must come out
    // of the record alone.
    SolKitTable restored(ScorpionVariant());
    restored.Restore(record);
    EXPECT_EQ(restored.Layout(), m_table.Layout());
    EXPECT_EQ(cell_kit::Cards(restored.Game(), 0), longColumn);
    EXPECT_EQ(restored.Check(), "");
}

class ScorpionPlayTest : public dravo_test::AppSandboxTest {
protected:
    void PlaySeeds(uint32_t first, uint32_t seeds, int actionCap = 400) {
        // The namespace is needed: this method has the same name and would hide the kit's
        // function.
        column_kit::PlaySeeds(ScorpionVariant(), first, seeds, {kThreeFaceDown, kOnlyKings, kShowPlayable},
                              false, actionCap);
    }
};

TEST_F(ScorpionPlayTest, RandomPlayKeepsTheKitsInvariants) {
    PlaySeeds(1, 20);
}

// A thousand deals in two halves, each in a process of its own.
TEST_F(ScorpionPlayTest, SlowDealsOneThousandOn) {
    // Seeds start at 1000 here and at 1500 in the next test, so the halves share no deal. The cap
    // of 150 actions, against the default of 400, keeps so many games short.
    PlaySeeds(1000, 500, 150);
}

TEST_F(ScorpionPlayTest, SlowDealsOneThousandFiveHundredOn) {
    PlaySeeds(1500, 500, 150);
}

}  // namespace scorpion_tests
