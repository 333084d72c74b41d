// Bristol on the kit's table: the deal, the stock's turns onto the reserves, the rules and the
// options that change them at once, the blocked test and the save record; the random player.
#include <gtest/gtest.h>

#include "Card/solitaire/bristol/bristol.h"
#include "Card/solitaire/bristol/bristolhand.h"
#include "Card/solitaire/bristolsearchstate.h"
#include "Card/solitaire/solstock.h"
#include "tests/Card/solitaire/bristol/bristolkit.h"
#include "tests/Card/solitaire/cellgames/cellkit.h"
#include "tests/Card/solitaire/cellgames/celltest.h"
#include "tests/Card/solitaire/kit/solkit.h"
#include "tests/support/apptestfixture.h"

namespace bristol_tests {

using cell_kit::LaidPile;
using cell_kit::Packed;
using cell_kit::SameCard;
using sol_kit::SolKitTable;

using namespace bristol_test;

// The base class gets Bristol's variant row, so the table creates a Bristol game and its checks
// include the foundation rules of CheckBristol.
class BristolTest : public cell_kit::CellGameTest<Bristol> {
protected:
    BristolTest() : CellGameTest(Variant()) {}
};

TEST_F(BristolTest, TheDealIsEightColumnsOfThreeAndEachTurnPutsOneCardOnEachReserve) {
    m_table.SetOptions(0);
    const std::vector<uint8_t> dealt = cell_kit::AllBut({});
    ASSERT_TRUE(m_table.Deal(cell_kit::OrderDealing(dealt)));
    // The columns fill a row at a time: dealt[10] lies in column 2 as its second card, since 10 %
    // 8 is 2 and 10 / 8 is 1.
    for (int i = 0; i < 24; ++i) EXPECT_EQ(Pile(i % 8)->GetCard(i / 8)->GetPackedCard(), dealt[i]);
    for (int r = kBristolFirstReserve; r <= kBristolLastReserve; ++r) EXPECT_EQ(Pile(r)->Size(), 0);
    EXPECT_EQ(Game().GetStock()->GetCount(), 28);
    // The 28 stock cards make nine full turns of three and a tenth of one. On turn 10 the first
    // reserve gets card 51 and grows to ten cards, while the indices 52 and 53 run past the deck,
    // so the other two reserves stay at nine.
    for (int turn = 1; turn <= 10; ++turn) {
        ASSERT_TRUE(m_table.ClickStock()) << turn;
        for (int r = 0; r < 3; ++r) {
            const int card = 24 + 3 * (turn - 1) + r;
            SolHand* reserve = Pile(kBristolFirstReserve + r);
            ASSERT_EQ(reserve->Size(), card < 52 ? turn : turn - 1) << turn;
            if (card < 52) {
                EXPECT_EQ(reserve->GetTopCard()->GetPackedCard(), dealt[card]) << turn;
            }
        }
    }
    EXPECT_EQ(Game().GetStock()->GetCount(), 0);
    EXPECT_EQ(m_table.Check(), "");
    // A new deal turns onto the first reserve again.
    ASSERT_TRUE(m_table.Deal(cell_kit::OrderDealing(dealt)));
    ASSERT_TRUE(m_table.ClickStock());
    EXPECT_EQ(Pile(kBristolFirstReserve)->GetTopCard()->GetPackedCard(), dealt[24]);
}

TEST_F(BristolTest, EachPileTakesWhatItsRuleAndTheOptionsAllow) {
    struct Case {
        const char* name;
        int options;
        std::vector<LaidPile> table;
        uint8_t card;
        int target;
        bool taken;
    };
    // The column gets 14 filler cards with the nine of spades on top. Both the nine and the eight
    // of hearts are kept out of the filler, so neither is laid twice, and the eight would fit the
    // nine by rank: only the column's size of 15 can refuse it.
    std::vector<uint8_t> full = cell_kit::AllBut({Packed(8, H), Packed(9, S)});
    full.resize(14);
    full.push_back(Packed(9, S));
    // Piles 0 to 7 are columns, 8 to 10 reserves, and 11 is a foundation. The tested card is laid
    // in a pile of its own because its position counts too: the two of diamonds would fit the
    // three of spades, but is refused while the eight covers it.
    const Case cases[] = {
        {"down in any suit", 0, {{0, {Packed(9, S)}}, {1, {Packed(8, S)}}}, Packed(8, S), 0, true},
        {"not up", 0, {{0, {Packed(9, S)}}, {1, {Packed(10, S)}}}, Packed(10, S), 0, false},
        {"a column of 15 takes nothing", 0, {{0, full}, {1, {Packed(8, H)}}}, Packed(8, H), 0, false},
        {"an empty column takes nothing", 0, {{1, {Packed(13, S)}}}, Packed(13, S), 0, false},
        {"with kings fill it takes a king", kKingsFill, {{1, {Packed(13, S)}}}, Packed(13, S), 0, true},
        {"but only a king", kKingsFill, {{1, {Packed(12, S)}}}, Packed(12, S), 0, false},
        {"a red four on a black three home",
         0,
         {{11, {Packed(1, S), Packed(2, S), Packed(3, C)}}, {1, {Packed(4, H)}}},
         Packed(4, H),
         11,
         true},
        {"not in suit with in-suit",
         kInSuit,
         {{11, {Packed(1, S), Packed(2, S), Packed(3, S)}}, {1, {Packed(4, H)}}},
         Packed(4, H),
         11,
         false},
        {"a reserve's top goes",
         0,
         {{0, {Packed(9, S)}}, {8, {Packed(2, D), Packed(8, D)}}},
         Packed(8, D),
         0,
         true},
        {"a card under a reserve's top never",
         0,
         {{0, {Packed(3, S)}}, {8, {Packed(2, D), Packed(8, D)}}},
         Packed(2, D),
         0,
         false},
        {"a reserve takes nothing", 0, {{0, {Packed(9, S)}}}, Packed(9, S), 8, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_table.SetOptions(c.options);
        // The options are set before the deal and no ApplyOptions call follows, so the rules
        // tested are those in force from the start of a game.
        ASSERT_TRUE(m_table.Deal());
        cell_kit::LayTable(Game(), c.table);
        EXPECT_EQ(Pile(c.target)->CanAccept(Find(c.card)), c.taken);
    }
}

TEST_F(BristolTest, KingsFillAndInSuitApplyAtOnceAndWinnableRedeals) {
    m_table.SetOptions(0);
    ASSERT_TRUE(m_table.Deal());
    // The state left by the deal is taken first, so that the next one read can only come from
    // ApplyOptions.
    m_table.Host().TakeNextState();
    m_table.SetOptions(kKingsFill | kInSuit);
    Game().ApplyOptions();
    EXPECT_NE(m_table.Host().TakeNextState(), SOL_STATE_NEW_DEAL);
    // Empty rule 2 lets only a king into an empty column, and build rule 4 keeps a foundation in
    // suit.
    EXPECT_EQ(Pile(0)->m_nEmptyRule, 2);
    EXPECT_EQ(Pile(kBristolFirstFoundation)->m_nBuildRule, 4);
    // This value drops the two earlier options as well, so the empty rule must be back at 0, where
    // an empty column takes nothing, even though the requested new deal has not been made yet.
    m_table.SetOptions(kWinnable);
    Game().ApplyOptions();
    EXPECT_EQ(m_table.Host().TakeNextState(), SOL_STATE_NEW_DEAL);
    EXPECT_EQ(Pile(0)->m_nEmptyRule, 0);
}

TEST_F(BristolTest, WithTheStockSpentAndNoMoveTheGameIsLost) {
    m_table.SetOptions(0);
    ASSERT_TRUE(m_table.Deal());
    cell_kit::LayTable(Game(),
                       {{0, {Packed(5, S), Packed(9, H)}}, {1, {Packed(10, D)}}, {8, {Packed(3, C)}}});
    // With no card left to turn, the nine of hearts onto the ten of diamonds is the only move.
    // Once it is made, the five, the nine and the reserve's three fit nowhere, and the drag itself
    // must end the game as lost, without another call.
    Game().GetStock()->SetCount(0);
    EXPECT_TRUE(Game().HasMovesLeft());
    ASSERT_TRUE(m_table.Drag(Find(Packed(9, H)), Pile(1)));
    EXPECT_TRUE(Game().m_bGameOver);
    EXPECT_FALSE(Game().IsWon());
}

TEST_F(BristolTest, TheRecordHoldsThePilesAtTheirOffsets) {
    m_table.SetOptions(0);
    ASSERT_TRUE(m_table.Deal());
    // One turn gives each reserve a card; before it they are empty and there would be no bottom
    // card to compare at 172 and 185.
    ASSERT_TRUE(m_table.ClickStock());
    const std::vector<uint8_t> record = m_table.Save();
    ASSERT_EQ(record.size(), 1696u);
    Solitaire_Deck& deck = *Game().GetDeck();
    EXPECT_EQ(record[0], 0xFF);
    // Each pile's slots start with its bottom card, stored as a deck index. Columns are 15 bytes
    // apart, so eight of them fill 52 to 171 and the reserves follow at 172, 13 bytes apart.
    EXPECT_EQ(record[52], deck.IndexOf(Pile(0)->GetCard(0)));
    EXPECT_EQ(record[52 + 15], deck.IndexOf(Pile(1)->GetCard(0)));
    EXPECT_EQ(record[172], deck.IndexOf(Pile(8)->GetCard(0)));
    EXPECT_EQ(record[172 + 13], deck.IndexOf(Pile(9)->GetCard(0)));
    EXPECT_EQ(m_table.SaveAndRestore(), "");
}

class BristolPlayTest : public dravo_test::AppSandboxTest {};

// Plays the seeds from first up to, but not including, first + seeds, each on a table of its own,
// so no state carries over and a failing seed can be replayed alone.
void PlaySeeds(uint32_t first, uint32_t seeds) {
    for (uint32_t seed = first; seed < first + seeds; ++seed) {
        SolKitTable table(Variant());
        // The seed's low two bits choose kings-fill and in-suit, and its third bit shows playable
        // cards: seed 5 gives kKingsFill | kShowPlayable. Any eight seeds in a row cover all eight
        // combinations; kWinnable is never set.
        table.SetOptions(static_cast<int>(seed % 4) | (seed & 4 ? kShowPlayable : 0));
        ASSERT_TRUE(table.Deal(sol_kit::ShuffledOrder(table.Game(), seed)));
        // Cards can move to and fro between columns: the cap stays below a card's undo history.
        sol_kit::SolKitPlayer(table, seed).Play(400);
        // Failures that do not return from this function, such as those inside the player, are
        // caught here, so the run stops at the first bad seed and names it.
        ASSERT_FALSE(testing::Test::HasFailure()) << "seed " << seed;
    }
}

TEST_F(BristolPlayTest, RandomPlayKeepsTheKitsInvariants) {
    // Seeds 1 to 48 go through the eight option combinations six times.
    PlaySeeds(1, 48);
}

TEST_F(BristolPlayTest, SlowTheFirstFiveHundredDeals) {
    PlaySeeds(1000, 500);
}

TEST_F(BristolPlayTest, SlowTheNextFiveHundredDeals) {
    // Starts at 1500 because the previous test ends with seed 1499, so the two share no deal.
    PlaySeeds(1500, 500);
}

}  // namespace bristol_tests
