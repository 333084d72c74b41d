// Beleaguered Castle on the kit's table: the aces dealt first, the row and foundation rules, the
// blocked test, the in-suit option, the save record and random play.
#include "Card/solitaire/beleaguered/belcastle.h"

#include <gtest/gtest.h>

#include "tests/Card/solitaire/beleaguered/belcastlekit.h"
#include "tests/Card/solitaire/cellgames/celltest.h"
#include "tests/support/apptestfixture.h"

namespace belcastle_tests {

using namespace belcastle_test;
using namespace builders_kit;
using cell_kit::LaidPile;
using cell_kit::Packed;
using sol_kit::SolKitTable;

class BelCastleTest : public cell_kit::CellGameTest<BelCastle> {
protected:
    BelCastleTest() : CellGameTest(Variant()) {}
    // The game uses one pack, so a packed value names exactly one card, wherever it lies at the
    // moment.
    SolCard* Card(uint8_t packed) { return Find(packed); }
};

// Four aces and eight rows of six account for all 52 cards, so nothing is left to deal later.
TEST_F(BelCastleTest, TheAcesGoHomeFirstAndEveryRowGetsSixFaceUpCards) {
    ASSERT_TRUE(m_table.Deal());
    // The foundations are piles 8 to 11 in suit order, so pile 8 + suit must show that suit's ace.
    for (int suit = S; suit <= H; ++suit) {
        ASSERT_EQ(Pile(8 + suit)->Size(), 1);
        EXPECT_EQ(Pile(8 + suit)->GetTopCard()->GetPackedCard(), Packed(1, suit));
    }
    for (int r = 0; r < 8; ++r) {
        ASSERT_EQ(Pile(r)->Size(), 6) << r;
        for (int k = 0; k < 6; ++k) EXPECT_TRUE(Pile(r)->GetCard(k)->IsFaceUp());
        // Rows fan 17 pixels to the right.
        EXPECT_EQ(Pile(r)->GetCard(5)->GetX(), Pile(r)->m_nBaseX + 5 * 17);
    }
    // The score counts cards on the foundations, and the four aces are there from the start.
    EXPECT_EQ(Game().GetScore(), 4);
    EXPECT_EQ(m_table.Check(), "");
}

// Builds a full row of 13 that ends in the given card. The cards left out are top itself, so it is
// not laid twice, and cards the cases lay on other piles. The rest is cut to twelve before top
// goes on.
std::vector<uint8_t> ThirteenUnder(uint8_t top) {
    std::vector<uint8_t> row =
        cell_kit::AllBut({top, Packed(8, H), Packed(1, S), Packed(1, C), Packed(13, C)});
    row.resize(12);
    row.push_back(top);
    return row;
}

struct RuleCase {
    const char* name;
    int options;
    std::vector<LaidPile> table;
    uint8_t card;
    int target;
    bool taken;
};

TEST_F(BelCastleTest, RowsBuildDownInAnySuitAndFoundationsFollowTheOption) {
    const uint8_t nineS = Packed(9, S), eightH = Packed(8, H), kingC = Packed(13, C);
    const uint8_t fourS = Packed(4, S), fiveH = Packed(5, H);
    const std::vector<uint8_t> spadesToFour = {Packed(1, S), Packed(2, S), Packed(3, S), fourS};
    // Some cases come in pairs that differ in one thing. The full row refuses the same eight on
    // nine that the first case allows, and the red five goes on the black four until the in-suit
    // option is set.
    const RuleCase cases[] = {
        {"one rank lower of any suit", 0, {{0, {nineS}}, {1, {eightH}}}, eightH, 0, true},
        {"an empty row takes a king", 0, {{0, {nineS}}, {1, {kingC}}}, kingC, 2, true},
        {"and nothing else", 0, {{0, {nineS}}, {1, {eightH}}}, eightH, 2, false},
        {"a row of 13 takes nothing", 0, {{0, ThirteenUnder(nineS)}, {1, {eightH}}}, eightH, 0, false},
        {"a red five on a black four", 0, {{8, spadesToFour}, {0, {fiveH}}}, fiveH, 8, true},
        {"not with in-suit", kInSuit, {{8, spadesToFour}, {0, {fiveH}}}, fiveH, 8, false},
        {"a foundation card stays", 0, {{8, {Packed(1, S)}}, {0, {Packed(2, H)}}}, Packed(1, S), 1, false},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The option is set before the deal so that the foundations already have their rule when
        // the case is played. LayTable then replaces the dealt cards with the case's own.
        m_table.SetOptions(c.options);
        ASSERT_TRUE(m_table.Deal());
        cell_kit::LayTable(Game(), c.table);
        SolCard* card = Card(c.card);
        // Remembered before the drag, because a refused card must be back on the pile it came
        // from, not just absent from the target.
        SolHand* from = card->GetPile();
        EXPECT_EQ(m_table.Drag(card, Pile(c.target)), c.taken);
        EXPECT_EQ(card->GetPile(), c.taken ? Pile(c.target) : from);
    }
}

TEST_F(BelCastleTest, TheBlockedTestFindsRowAndFoundationMoves) {
    struct Case {
        const char* name;
        int options;
        std::vector<LaidPile> table;
        bool movesLeft;
    };
    const uint8_t aceS = Packed(1, S), fiveS = Packed(5, S), nineC = Packed(9, C);
    // The two of hearts on the ace of spades is the one move on its table, so turning on the
    // in-suit option turns the answer from true to false. The last case offers an eight for a nine
    // whose row is already full.
    const Case cases[] = {
        {"nothing fits", 0, {{8, {aceS}}, {0, {fiveS}}, {1, {nineC}}}, false},
        {"a two of another suit goes home", 0, {{8, {aceS}}, {0, {Packed(2, H)}}, {1, {nineC}}}, true},
        {"not in suit", kInSuit, {{8, {aceS}}, {0, {Packed(2, H)}}, {1, {nineC}}}, false},
        {"a king into an empty row", 0, {{8, {aceS}}, {0, {Packed(13, H)}}, {1, {nineC}}}, true},
        {"one rank lower", 0, {{8, {aceS}}, {0, {Packed(8, H)}}, {1, {nineC}}}, true},
        {"but not onto a row of 13",
         0,
         {{8, {aceS}}, {0, ThirteenUnder(Packed(9, D))}, {1, {Packed(8, H)}}},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_table.SetOptions(c.options);
        ASSERT_TRUE(m_table.Deal());
        std::vector<LaidPile> table = c.table;
        // The other rows full of nothing that moves: left empty would take a king.
        cell_kit::LayTable(Game(), table);
        // Rows 2 to 7 are empty in each case, so a king on top of a row would be a move. The
        // blocked cases therefore end their rows in other ranks.
        for (int r = 2; r < 8; ++r) ASSERT_EQ(Pile(r)->Size(), 0);
        EXPECT_EQ(Game().HasMovesLeft(), c.movesLeft);
    }
}

// Played twice: on an untouched deal the new rule must take hold at once, and after a move the
// deal must keep the rule it began with.
TEST_F(BelCastleTest, InSuitAppliesAtOnceBeforeTheFirstMoveWithoutARedeal) {
    for (bool moved : {false, true}) {
        SCOPED_TRACE(moved ? "after a move" : "before play");
        m_table.SetOptions(0);
        ASSERT_TRUE(m_table.Deal());
        if (moved) {
            cell_kit::LayTable(Game(),
                               {{8, {Packed(1, S)}}, {0, {Packed(9, S)}}, {1, {Packed(8, H), Packed(2, S)}}});
            // The two of spades on its ace is legal under either rule, so it counts as a first
            // move without depending on the option.
            ASSERT_TRUE(m_table.Drag(Card(Packed(2, S)), Pile(8)));
        }
        m_table.SetOptions(kInSuit);
        // Cleared to a value that is no state request, so a new deal asked for by ApplyOptions
        // would be seen.
        m_table.Host().m_nNextState = -1;
        Game().ApplyOptions();
        EXPECT_NE(m_table.Host().m_nNextState, SOL_STATE_NEW_DEAL);
        // The foundations' build rule is 1 without the option and 4 with it. Before play it
        // becomes 4; after a move it stays 1.
        for (int f = 8; f < 12; ++f) EXPECT_EQ(Pile(f)->m_nBuildRule, moved ? 1 : 4);
    }
}

TEST_F(BelCastleTest, TheRecordPutsEachPartAtItsOffsetAndRestoresTheTable) {
    ASSERT_TRUE(m_table.Deal());
    cell_kit::LayTable(Game(), {{8, {Packed(1, S)}}, {9, {Packed(1, C)}}, {0, {Packed(9, S), Packed(2, H)}}});
    ASSERT_TRUE(m_table.Drag(Card(Packed(2, H)), Pile(8)));
    const std::vector<uint8_t> record = m_table.Save();
    ASSERT_EQ(record.size(), 1616u);
    // The piles are saved as positions in the deck, not as packed values, so expected bytes go
    // through IndexOf.
    auto index = [&](uint8_t packed) { return Game().GetDeck()->IndexOf(Card(packed)); };
    EXPECT_EQ(record[0], index(Packed(1, S)));
    EXPECT_EQ(record[1], index(Packed(2, H)));
    EXPECT_EQ(record[2], 0xFF);
    // Each pile has 13 byte slots and the foundations come first: the second starts at 13, and row
    // 0 follows the four of them at 4 * 13 = 52. A slot after the last card holds 0xFF.
    EXPECT_EQ(record[13], index(Packed(1, C)));
    EXPECT_EQ(record[52], index(Packed(9, S)));
    EXPECT_EQ(record[53], 0xFF);
    // The twelve piles end at 12 * 13 = 156. The tables of 32-bit numbers start there and at 204,
    // which is 48 bytes or twelve entries further on.
    EXPECT_EQ(At32(record, 156), 55 + 17);
    EXPECT_EQ(At32(record, 156 + 4 * 4), 473);
    EXPECT_EQ(At32(record, 204 + 4 * 4), 48);
    // From 252 the deck itself is stored as packed values, which gives the saved positions their
    // meaning on another table.
    EXPECT_EQ(record[252], Game().GetDeck()->GetCard(0)->GetPackedCard());
    EXPECT_EQ(m_table.SaveAndRestore(), "");

    SolKitTable restored(Variant());
    restored.Restore(record);
    EXPECT_EQ(restored.Layout(), m_table.Layout());
    // Ace and two on the first foundation and the ace on the second make three. Saving the
    // restored table must then give the same bytes again.
    EXPECT_EQ(restored.Game().m_nScore, 3);
    EXPECT_EQ(restored.Save(), record);
}

// The option sets for random play, without and with in-suit; the invariant check compares suits on
// a foundation just in the second.
constexpr int kMixes[] = {0, kInSuit};

TEST_F(BelCastleTest, RandomPlayKeepsTheKitsInvariants) {
    PlayMixes(Variant(), kMixes, 1, 40);
}

TEST_F(BelCastleTest, SlowAThousandDeals) {
    // 500 deals under each of the two option sets make the thousand.
    PlayMixes(Variant(), kMixes, 1000, 500);
}

}  // namespace belcastle_tests
