// Eliminator on the kit's table: the deal, the up-or-down foundations, the reserve cell, the
// blocked test, the win bonus, the save record and random play.
#include "Card/solitaire/eliminator/eliminator.h"

#include <gtest/gtest.h>

#include "kivlib/kivview.h"
#include "tests/Card/solitaire/cellgames/celltest.h"
#include "tests/Card/solitaire/eliminator/eliminatorkit.h"
#include "tests/support/apptestfixture.h"

namespace eliminator_tests {

using namespace eliminator_test;
using namespace builders_kit;
using cell_kit::LaidPile;
using cell_kit::Packed;
using sol_kit::SolKitTable;

// Plays Eliminator on the kit's table, where piles 0 to 3 are the columns, 4 is the reserve cell
// and 5 to 12 are the foundations. The rule cases set the options, deal, lay a small table over
// that deal with LayTable, then drag one card or ask the game whether moves are left. The record
// case reads single offsets of a save and restores it into a second table. Random play hands
// PlayMixes the variant, which carries CheckEliminator.
class EliminatorTest : public cell_kit::CellGameTest<Eliminator> {
protected:
    EliminatorTest() : CellGameTest(Variant()) {}
    SolCard* Card(uint8_t packed) { return Find(packed); }
};

TEST_F(EliminatorTest, TheDealGivesFourColumnsOfThirteenAndTheCellItsOutlineByTheOption) {
    for (int option : {0, kReserve}) {
        SCOPED_TRACE(option);
        m_table.SetOptions(option);
        ASSERT_TRUE(m_table.Deal());
        for (int c = 0; c < 4; ++c) {
            ASSERT_EQ(Pile(c)->Size(), 13);
            for (int k = 0; k < 13; ++k) EXPECT_TRUE(Pile(c)->GetCard(k)->IsFaceUp());
        }
        for (int p = 4; p < 13; ++p) EXPECT_EQ(Pile(p)->Size(), 0);
        EXPECT_EQ(Pile(4)->GetOutline()->IsVisible(), option != 0);
        EXPECT_EQ(m_table.Check(), "");
    }
}

// One drag: each pile's cards are listed from the bottom up, and card is dragged to the pile
// numbered target. taken says whether it moves; a refused card must still be in the pile it came
// from.
struct RuleCase {
    const char* name;
    int options;
    std::vector<LaidPile> table;
    uint8_t card;
    int target;
    bool taken;
};

TEST_F(EliminatorTest, FoundationsGoUpOrDownWithKingAndAceNeighbours) {
    const uint8_t kingS = Packed(13, S), aceH = Packed(1, H), queenH = Packed(12, H), queenC = Packed(12, C);
    const uint8_t nine = Packed(9, D);
    // Ranks wrap, so a king has two neighbours: in CheckEliminator's step the ace gives (1 - 13 +
    // 13) % 13 = 1 and the queen gives 12. The jack gives 11 and is refused.
    const RuleCase cases[] = {
        {"an ace on a king", 0, {{5, {kingS}}, {0, {nine, aceH}}}, aceH, 5, true},
        {"a king on an ace", 0, {{5, {aceH}}, {0, {nine, kingS}}}, kingS, 5, true},
        {"an empty foundation takes any card", 0, {{0, {nine, queenC}}}, queenC, 6, true},
        {"two ranks apart", 0, {{5, {kingS}}, {0, {nine, Packed(11, H)}}}, Packed(11, H), 5, false},
        {"alternating: a red queen on a black king",
         kAlternate,
         {{5, {kingS}}, {0, {nine, queenH}}},
         queenH,
         5,
         true},
        {"but not a black one", kAlternate, {{5, {kingS}}, {0, {nine, queenC}}}, queenC, 5, false},
        {"a column takes nothing", 0, {{1, {kingS}}, {0, {nine, queenH}}}, queenH, 1, false},
        {"a card under the top stays", 0, {{0, {queenC, nine}}}, queenC, 5, false},
        {"the empty cell takes a card", kReserve, {{0, {nine, queenC}}}, queenC, 4, true},
        {"an occupied cell refuses", kReserve, {{4, {kingS}}, {0, {nine, queenC}}}, queenC, 4, false},
        {"a switched-off cell refuses", 0, {{0, {nine, queenC}}}, queenC, 4, false},
        {"a cell's card goes to a foundation", kReserve, {{4, {queenC}}, {5, {kingS}}}, queenC, 5, true},
        {"never back to a column", kReserve, {{4, {queenC}}, {0, {kingS}}}, queenC, 0, false},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.name);
        m_table.SetOptions(c.options);
        ASSERT_TRUE(m_table.Deal());
        cell_kit::LayTable(Game(), c.table);
        SolCard* card = Card(c.card);
        SolHand* from = card->GetPile();
        EXPECT_EQ(m_table.Drag(card, Pile(c.target)), c.taken);
        EXPECT_EQ(card->GetPile(), c.taken ? Pile(c.target) : from);
    }
}

TEST_F(EliminatorTest, TheBlockedTestSeesEmptyFoundationsAndTheCell) {
    struct Case {
        const char* name;
        int options;
        bool fillFoundations;
        std::vector<LaidPile> table;
        bool movesLeft;
    };
    const Case cases[] = {
        {"an empty foundation", 0, false, {{0, {Packed(5, S)}}}, true},
        {"every foundation used, nothing fits", 0, true, {{0, {Packed(5, S)}}}, false},
        {"a card one rank off", 0, true, {{0, {Packed(8, S)}}}, true},
        {"an empty cell with the option", kReserve, true, {{0, {Packed(5, S)}}}, true},
        {"alternating refuses the same colour", kAlternate, true, {{0, {Packed(8, H)}}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_table.SetOptions(c.options);
        ASSERT_TRUE(m_table.Deal());
        // The case is const, so the foundations go into a copy. f / 2 and f % 2 give two each of
        // nine, ten, jack and queen, all red: an eight fits a nine by rank, but a red eight fails
        // once colours must alternate.
        std::vector<LaidPile> table = c.table;
        // Red nines to queens, which a five never fits.
        if (c.fillFoundations)
            for (int f = 0; f < 8; ++f) table.push_back({5 + f, {Packed(9 + f / 2, f % 2 ? H : D)}});
        cell_kit::LayTable(Game(), table);
        EXPECT_EQ(Game().HasMovesLeft(), c.movesLeft);
    }
}

TEST_F(EliminatorTest, AWinWithThreeEmptyFoundationsScores82AndAnUndoTakesTheBonusBack) {
    ASSERT_TRUE(m_table.Deal());
    // Five foundations each a suit's run from the ace, the last card of the fifth in a column.
    std::vector<LaidPile> table;
    // Three suits give 13 cards each and hearts stop at the jack, so with the king of hearts on
    // pile 9 there are 3 * 13 + 11 + 1 = 51 cards home. Piles 10 to 12 stay empty.
    for (int suit = S; suit <= H; ++suit) {
        table.push_back({5 + suit, {}});
        for (int rank = 1; rank <= 13; ++rank)
            if (suit < 3 || rank <= 11) table.back().cards.push_back(Packed(rank, suit));
    }
    table.push_back({9, {Packed(13, H)}});
    table.push_back({0, {Packed(12, H)}});
    cell_kit::LayTable(Game(), table);
    ASSERT_EQ(Game().m_nScore, 51);
    // The queen steps down from the king on pile 9. It is the 52nd card home, and the three empty
    // foundations add 10 each: 52 + 30 = 82.
    ASSERT_TRUE(m_table.Drag(Card(Packed(12, H)), Pile(9)));
    EXPECT_TRUE(Game().m_bGameOver);
    EXPECT_TRUE(Game().IsWon());
    EXPECT_EQ(Game().GetScore(), 82);
    // Asked again, the bonus is not added twice.
    EXPECT_TRUE(Game().IsWon());
    EXPECT_EQ(Game().GetScore(), 82);
    // The undo has to take off both the last card's point and the 30, and clear the game-over
    // flag, for the score to match the 51 cards home again.
    Game().PressUndo();
    m_table.Settle();
    EXPECT_FALSE(Game().m_bGameOver);
    EXPECT_EQ(Game().GetScore(), 51);
}

TEST_F(EliminatorTest, TheRecordPutsEachPartAtItsOffsetAndRestoresTheTable) {
    m_table.SetOptions(kReserve);
    const std::vector<uint8_t> order = cell_kit::OrderDealing({});
    ASSERT_TRUE(m_table.Deal(order));
    // Column c's row r is the deck's card 51 - (4r + c).
    ASSERT_TRUE(m_table.Drag(Pile(0)->GetTopCard(), Pile(5)));
    ASSERT_TRUE(m_table.Drag(Pile(1)->GetTopCard(), Pile(4)));
    const std::vector<uint8_t> record = m_table.Save();
    ASSERT_EQ(record.size(), 1940u);
    // Both drags are in these bytes: each column has 13 slots of deck indices, and 0xFF marks a
    // slot without a card, here the last one of columns 0 and 1.
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 13; ++r)
            EXPECT_EQ(record[13 * c + r], r < 12 || c > 1 ? 51 - (4 * r + c) : 0xFF) << c << " " << r;
    EXPECT_EQ(record[52], 51 - 49);
    // The cell's single byte is at 52. Each foundation then has 52 slots, so the second one starts
    // at 53 + 52 = 105.
    EXPECT_EQ(record[53], 51 - 48);
    EXPECT_EQ(record[54], 0xFF);
    EXPECT_EQ(record[53 + 52], 0xFF);
    EXPECT_EQ(At32(record, 472 + 4 * 3), 447);
    // A column's 32-bit value here grows by 25 with each card: column 0 with 12 cards gives 320,
    // column 2 with 13 gives 345.
    EXPECT_EQ(At32(record, 524), 20 + 12 * 25);
    EXPECT_EQ(At32(record, 524 + 4 * 2), 20 + 13 * 25);
    EXPECT_EQ(record[576], order[0]);
    EXPECT_EQ(m_table.SaveAndRestore(), "");

    SolKitTable restored(Variant());
    restored.SetOptions(kReserve);
    restored.Restore(record);
    EXPECT_EQ(restored.Layout(), m_table.Layout());
    // Only the card on the foundation scores; the one in the cell is not home.
    EXPECT_EQ(restored.Game().m_nScore, 1);
    EXPECT_EQ(restored.Save(), record);
}

// Neither option, each one alone, and both together.
constexpr int kMixes[] = {0, kAlternate, kReserve, kAlternate | kReserve};

TEST_F(EliminatorTest, RandomPlayKeepsTheKitsInvariants) {
    PlayMixes(Variant(), kMixes, 1, 20);
}

// Four mixes of 250 deals make the thousand.
TEST_F(EliminatorTest, SlowAThousandDeals) {
    PlayMixes(Variant(), kMixes, 1000, 250);
}

}  // namespace eliminator_tests
