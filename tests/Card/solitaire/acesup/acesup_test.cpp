// Aces Up on the kit's table: the deal and the stock clicks, discards, the waste cell, empty
// piles, the win and its score, the blocked test, the save record and random play.
#include "Card/solitaire/acesup/acesup.h"

#include <gtest/gtest.h>

#include "Card/solitaire/solstock.h"
#include "kivlib/kivview.h"
#include "tests/Card/solitaire/acesup/acesupkit.h"
#include "tests/Card/solitaire/cellgames/celltest.h"
#include "tests/support/apptestfixture.h"

namespace acesup_tests {

using namespace acesup_test;
using namespace builders_kit;
using cell_kit::LaidPile;
using cell_kit::Packed;
using sol_kit::SolKitTable;

// Brings the kit's table for this game. The tests address the hands by number: 0 to 3 are the
// piles, 4 is the waste cell and 5 takes the discards.
class AcesUpTest : public cell_kit::CellGameTest<AcesUp> {
protected:
    AcesUpTest() : CellGameTest(Variant()) {}
    SolCard* Card(uint8_t packed) { return Find(packed); }
};

TEST_F(AcesUpTest, EveryStockClickGivesEachPileOneCard) {
    ASSERT_TRUE(m_table.Deal());
    for (int p = 0; p < 4; ++p) EXPECT_EQ(Pile(p)->Size(), 1);
    // The deal puts one card on each pile, 52 - 4 = 48. Twelve clicks of four cards then use up
    // the stock exactly, and each pile ends with 13.
    EXPECT_EQ(Game().GetStock()->GetCount(), 48);
    for (int click = 1; click <= 12; ++click) {
        ASSERT_TRUE(m_table.ClickStock());
        for (int p = 0; p < 4; ++p) ASSERT_EQ(Pile(p)->Size(), 1 + click) << click;
        EXPECT_EQ(Game().GetStock()->GetCount(), 48 - 4 * click);
        EXPECT_EQ(m_table.Check(), "");
    }
}

TEST_F(AcesUpTest, EveryDealStartsTheStockAtPileZero) {
    ASSERT_TRUE(m_table.Deal());
    // The value right after a deal is kept as the reference and not written as a number. Two
    // clicks and a new deal must bring it back.
    const int fresh = Game().GetNextWastePile();
    ASSERT_TRUE(m_table.ClickStock());
    ASSERT_TRUE(m_table.ClickStock());
    ASSERT_TRUE(m_table.Deal());
    EXPECT_EQ(Game().GetNextWastePile(), fresh);
    // So a second table deals its first click as the first table did.
    SolKitTable other(Variant());
    const std::vector<uint8_t> order = sol_kit::ShuffledOrder(Game(), 5);
    // The first table has been played on and the second is new. With the same order, a pile index
    // left over from earlier play would send the first click's cards to other piles.
    ASSERT_TRUE(m_table.Deal(order));
    ASSERT_TRUE(other.Deal(order));
    ASSERT_TRUE(m_table.ClickStock());
    ASSERT_TRUE(other.ClickStock());
    EXPECT_EQ(m_table.Layout(), other.Layout());
}

// One drag on a laid table: the options, the cards by hand, the card to move, the hand it is
// dropped on, and whether it is taken.
struct RuleCase {
    const char* name;
    int options;
    std::vector<LaidPile> table;
    uint8_t card;
    int target;
    bool taken;
};

TEST_F(AcesUpTest, DiscardsWasteCellAndEmptyPilesTakeWhatTheRulesAllow) {
    // Aces are high here, so rank 14 is written for them. An ace cannot be discarded even when the
    // king of its suit is on top of another pile.
    const uint8_t twoH = Packed(2, H), kingH = Packed(13, H), aceH = Packed(14, H), fiveC = Packed(5, C);
    const std::vector<uint8_t> fourInCell = {Packed(3, D), Packed(4, D), Packed(5, D), Packed(6, D)};
    // A card is discarded when another pile's top has its suit and a higher rank. The cell holds
    // five cards at most and refuses aces. In the last case pile 0 is empty and would take a top
    // card from a pile, so the refusal comes from where the card lies and not from the target.
    const RuleCase cases[] = {
        {"a two under a king of its suit", 0, {{0, {twoH}}, {1, {kingH}}}, twoH, 5, true},
        {"not under a king of another suit", 0, {{0, {twoH}}, {1, {Packed(13, S)}}}, twoH, 5, false},
        {"an ace never", 0, {{0, {aceH}}, {1, {kingH}}}, aceH, 5, false},
        {"the cell takes a non-ace", 0, {{0, {fiveC}}}, fiveC, 4, true},
        {"up to five", 0, {{4, fourInCell}, {0, {fiveC}}}, fiveC, 4, true},
        {"and no more",
         0,
         {{4, {fourInCell[0], fourInCell[1], fourInCell[2], fourInCell[3], twoH}}, {0, {fiveC}}},
         fiveC,
         4,
         false},
        {"never an ace", 0, {{0, {aceH}}}, aceH, 4, false},
        {"nothing without the cell", kNoWaste, {{0, {fiveC}}}, fiveC, 4, false},
        {"an empty pile takes any top card", 0, {{0, {twoH, fiveC}}}, fiveC, 1, true},
        {"a pile with cards takes nothing", 0, {{0, {twoH}}, {1, {fiveC}}}, fiveC, 0, false},
        {"a card under the top stays", 0, {{0, {twoH, fiveC}}, {1, {kingH}}}, twoH, 5, false},
        {"a cell card never leaves", 0, {{4, {fiveC}}}, fiveC, 0, false},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The options are set before the deal, so that the new game starts with them.
        m_table.SetOptions(c.options);
        ASSERT_TRUE(m_table.Deal());
        cell_kit::LayTable(Game(), c.table);
        SolCard* card = Card(c.card);
        // The pile is remembered before the drag, since a refused card must go back to exactly
        // that pile.
        SolHand* from = card->GetPile();
        EXPECT_EQ(m_table.Drag(card, Pile(c.target)), c.taken);
        EXPECT_EQ(card->GetPile(), c.taken ? Pile(c.target) : from);
    }
}

TEST_F(AcesUpTest, TheCellsOutlineFollowsTheOption) {
    for (int option : {0, kNoWaste}) {
        m_table.SetOptions(option);
        ASSERT_TRUE(m_table.Deal());
        // Without the waste cell its outline must be hidden, so the player sees no place to drop a
        // card. The hand itself still exists as number 4.
        EXPECT_EQ(Pile(4)->GetOutline()->IsVisible(), option == 0);
    }
}

TEST_F(AcesUpTest, FourLoneAcesWinWithCardsInTheCellScoringDiscardsPlusFour) {
    ASSERT_TRUE(m_table.Deal());
    std::vector<uint8_t> rest = cell_kit::AllBut({});
    // The rank sits in the low four bits of a packed card, where an ace is 1. Taking the aces out
    // leaves 48 cards.
    std::erase_if(rest, [](uint8_t card) { return (card & 0x0F) == 1; });
    const std::vector<uint8_t> cell(rest.begin(), rest.begin() + 3);
    // Three cards go to the cell and one is held back, so 48 - 3 - 1 = 44 are discards. With the
    // four aces and the held card that places the full pack.
    const std::vector<uint8_t> discards(rest.begin() + 3, rest.end() - 1);
    // The last card off the aces, the king of hearts on the ace of spades, goes to the cell.
    cell_kit::LayTable(Game(), {{0, {Packed(14, S), rest.back()}},
                                {1, {Packed(14, C)}},
                                {2, {Packed(14, D)}},
                                {3, {Packed(14, H)}},
                                {4, cell},
                                {5, discards}});
    // The win needs an empty stock. The table is not won yet, because the king still covers an
    // ace.
    ASSERT_EQ(Game().GetStock()->GetCount(), 0);
    ASSERT_FALSE(Game().IsWon());
    // The cell has three cards, so there is room for the king. This move leaves the four aces
    // alone and must end the game by itself, with no further call.
    ASSERT_TRUE(m_table.Drag(Card(rest.back()), Pile(4)));
    EXPECT_TRUE(Game().m_bGameOver);
    EXPECT_TRUE(Game().IsWon());
    // The 44 discards and 4 for the aces make 48. The four cards in the cell count nothing.
    EXPECT_EQ(Game().GetScore(), static_cast<int>(discards.size()) + 4);
}

TEST_F(AcesUpTest, TheBlockedTestGoesOnWhileACardCanMove) {
    struct Case {
        const char* name;
        int options;
        std::vector<LaidPile> table;
        bool movesLeft;
    };
    const std::vector<uint8_t> fullCell = {Packed(3, D), Packed(4, D), Packed(5, D), Packed(6, D),
                                           Packed(7, D)};
    // The tops in the first three cases have four different suits, so only the cell can offer a
    // move. In the fourth the ace of hearts beats the nine of hearts. In the last, pile 2 is empty
    // and the nine of diamonds can leave the ace under it.
    const Case cases[] = {
        {"a non-ace on pile 3 with room in the cell",
         0,
         {{0, {Packed(14, S)}}, {1, {Packed(14, C)}}, {2, {Packed(14, D)}}, {3, {Packed(9, H)}}},
         true},
        {"not with the cell full",
         0,
         {{0, {Packed(14, S)}},
          {1, {Packed(14, C)}},
          {2, {Packed(14, D)}},
          {3, {Packed(9, H)}},
          {4, fullCell}},
         false},
        {"nor without the cell",
         kNoWaste,
         {{0, {Packed(14, S)}}, {1, {Packed(14, C)}}, {2, {Packed(14, D)}}, {3, {Packed(9, H)}}},
         false},
        {"two tops of a suit",
         kNoWaste,
         {{0, {Packed(14, S)}}, {1, {Packed(14, C)}}, {2, {Packed(14, H)}}, {3, {Packed(9, H)}}},
         true},
        {"an empty pile and a deep one",
         kNoWaste,
         {{0, {Packed(14, S)}}, {1, {Packed(14, C)}}, {3, {Packed(14, H), Packed(9, D)}}},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_table.SetOptions(c.options);
        ASSERT_TRUE(m_table.Deal());
        cell_kit::LayTable(Game(), c.table);
        // A click on the stock would count as a move as well, so it is emptied before the question
        // is asked.
        Game().GetStock()->SetCount(0);
        EXPECT_EQ(Game().HasMovesLeft(), c.movesLeft);
    }
}

TEST_F(AcesUpTest, TheRecordPutsEachPartAtItsOffsetAndRestoresTheTable) {
    // The deal gives the two of hearts to pile 0 and the king of hearts to pile 1.
    const std::vector<uint8_t> order =
        OrderDealing({Packed(2, H), Packed(13, H), Packed(5, C), Packed(6, C)});
    ASSERT_TRUE(m_table.Deal(order));
    // The king of hearts on pile 1 allows this discard, which empties pile 0. The five goes to the
    // cell, and the six then moves from pile 3 to the empty pile 0.
    ASSERT_TRUE(m_table.Drag(Card(Packed(2, H)), Pile(5)));
    ASSERT_TRUE(m_table.Drag(Card(Packed(5, C)), Pile(4)));
    ASSERT_TRUE(m_table.Drag(Card(Packed(6, C)), Pile(0)));
    const std::vector<uint8_t> record = m_table.Save();
    ASSERT_EQ(record.size(), 1524u);
    // The deal runs down from deck index 51, so the two is 51, the king 50, the five 49 and the
    // six 48. After the moves the six is the first card of pile 0.
    EXPECT_EQ(record[0], 51 - 3);
    EXPECT_EQ(record[1], 0xFF);
    // Each pile has 13 slots: pile 1 starts at 13 and pile 2, now empty, at 26. The cell follows
    // at 52 with its five slots, and the discards begin at 57.
    EXPECT_EQ(record[13], 51 - 1);
    EXPECT_EQ(record[26], 0xFF);
    EXPECT_EQ(record[52], 51 - 2);
    EXPECT_EQ(record[53], 0xFF);
    EXPECT_EQ(record[57], 51);
    EXPECT_EQ(record[58], 0xFF);
    EXPECT_EQ(At32(record, 112 + 4), 317);
    EXPECT_EQ(At32(record, 136), 10 + 32);
    EXPECT_EQ(At32(record, 136 + 4 * 4), 80 + 32);
    // The order of the deck is stored as well, because the card bytes above are only indexes into
    // it.
    EXPECT_EQ(record[160], order[0]);
    EXPECT_EQ(m_table.SaveAndRestore(), "");

    SolKitTable restored(Variant());
    restored.Restore(record);
    EXPECT_EQ(restored.Layout(), m_table.Layout());
    // One card was discarded and no lone aces are on the table, so the restored score is 1.
    EXPECT_EQ(restored.Game().m_nScore, 1);
    // Saving the restored game must give the same bytes again, which also covers the fields not
    // checked one by one above.
    EXPECT_EQ(restored.Save(), record);
}

// The game is played both with the waste cell and without it, as the two settings allow different
// moves.
constexpr int kMixes[] = {0, kNoWaste};

TEST_F(AcesUpTest, RandomPlayKeepsTheKitsInvariants) {
    PlayMixes(Variant(), kMixes, 1, 40);
}

TEST_F(AcesUpTest, SlowAThousandDeals) {
    // 500 deals for each of the two option sets make the thousand. The seeds start at 1000, clear
    // of the 40 that the quick run plays from 1.
    PlayMixes(Variant(), kMixes, 1000, 500);
}

}  // namespace acesup_tests
