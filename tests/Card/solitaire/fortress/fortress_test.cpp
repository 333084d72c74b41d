// Fortress on the kit's table: the deal, the foundations' base rank and its undo, the wrapping
// rows, the options before play, the save record keeping the base, and the seeded player.
#include "Card/solitaire/fortress/fortress.h"

#include <gtest/gtest.h>

#include "tests/Card/solitaire/columngames/columnkit.h"
#include "tests/support/apptestfixture.h"

namespace fortress_tests {

using namespace column_kit;
using sol_kit::SolKitTable;

// Drives one game through the kit's table with hand-laid rows and checks which drags it takes,
// what an undo restores and which bytes a save writes. Piles 0 to 9 are the rows and 10 to 13 the
// foundations. The base rank links most of the rules: it is 0 until a first card goes home, holds
// for all four foundations after that, and has to survive a save. A second fixture, without a
// table of its own, runs the seeded player over ranges of deals.
constexpr int kOnlyAces = 1 << 0;
constexpr int kOnlyKings = 1 << 1;
constexpr int kFirstFoundation = 10;

class FortressTest : public dravo_test::AppSandboxTest {
protected:
    FortressTest() : m_table(FortressVariant()) {}
    // The cast is unchecked and relies on FortressVariant() creating a Fortress.
    Fortress& Game() { return static_cast<Fortress&>(m_table.Game()); }
    SolHand* Pile(int index) { return Game().GetHand(index); }
    SolCard* Card(uint8_t packed) { return Find(Game(), packed); }

    SolKitTable m_table;
};

TEST_F(FortressTest, TheDealGivesRowsZeroAndFiveSixCardsAllFaceUp) {
    ASSERT_TRUE(m_table.Deal());
    for (int r = 0; r < 10; ++r) {
        // Two rows of six and eight of five use up the 52 cards.
        EXPECT_EQ(Pile(r)->Size(), r == 0 || r == 5 ? 6 : 5) << r;
        for (int i = 0; i < Pile(r)->Size(); ++i) EXPECT_TRUE(Pile(r)->GetCard(i)->IsFaceUp());
        // The next card's x follows from the row's size, 20 to the right for each card held; the
        // record test below reads the same sum back from the saved bytes.
        EXPECT_EQ(Pile(r)->GetNextX(), Pile(r)->m_nBaseX + 20 * Pile(r)->Size()) << r;
    }
    EXPECT_EQ(Game().GetBaseRank(), 0);
    EXPECT_EQ(Game().GetUndoButton()->GetX(), 358);
    EXPECT_EQ(m_table.Check(), "");
}

TEST_F(FortressTest, AFirstSevenSetsEveryBaseAndItsFoundationRunsThroughTheKing) {
    ASSERT_TRUE(m_table.Deal());
    // The spades 7 to king, ace to six, from the top of row 0 down.
    std::vector<uint8_t> row = RunDown(S, 1, 6);
    // The last card pushed is the top one, so the row gives up the seven first, then eight to
    // king, then ace to six: the order its foundation needs.
    for (uint8_t card : RunDown(S, 7)) row.push_back(card);
    Lay(Game(), {{0, row}, {1, {Packed(8, H)}}, {2, {Packed(7, H)}}});
    // The card goes to the third foundation on purpose: whichever pile gets the first card, all
    // four must take its rank as their base.
    ASSERT_TRUE(m_table.Drag(Card(Packed(7, S)), Pile(12)));
    for (int f = kFirstFoundation; f < kFirstFoundation + 4; ++f) EXPECT_EQ(Pile(f)->m_nBaseRank, 7) << f;
    // The eight is refused on an empty foundation because the base is now 7, while the seven of
    // the same suit is taken.
    EXPECT_FALSE(m_table.Drag(Card(Packed(8, H)), Pile(11)));
    EXPECT_TRUE(m_table.Drag(Card(Packed(7, H)), Pile(11)));
    // Takes the seven of hearts back, so that the score at the end counts the spades alone. The
    // seven of spades is still home and keeps the base at 7.
    m_table.Undo();
    // Twelve cards are left in row 0. The step from king to ace comes in the middle, so the run
    // shows the foundation wrapping.
    for (int n = 1; n < 13; ++n) ASSERT_TRUE(m_table.Drag(Pile(0)->GetTopCard(), Pile(12))) << n;
    EXPECT_EQ(Pile(12)->Size(), 13);
    EXPECT_EQ(Pile(12)->GetTopCard()->GetPackedCard(), Packed(6, S));
    EXPECT_EQ(Game().m_nScore, 13);
    EXPECT_EQ(m_table.Check(), "");
}

TEST_F(FortressTest, UndoingTheOnlyFoundationCardFreesTheBase) {
    ASSERT_TRUE(m_table.Deal());
    Lay(Game(), {{0, {Packed(7, S)}}, {1, {Packed(9, H)}}});
    ASSERT_TRUE(m_table.Drag(Card(Packed(7, S)), Pile(10)));
    ASSERT_EQ(Game().GetBaseRank(), 7);
    m_table.Undo();
    EXPECT_EQ(Game().GetBaseRank(), 0);
    EXPECT_EQ(Card(Packed(7, S))->GetPile(), Pile(0));
    // With the base still at 7 this nine would be refused. Taking it, on another foundation than
    // before, shows that the undo really freed the rank and that the next card sets a new one.
    EXPECT_TRUE(m_table.Drag(Card(Packed(9, H)), Pile(13)));
    EXPECT_EQ(Game().GetBaseRank(), 9);
}

// One drag on a small table: the options in force, the piles laid, the card, its target pile and
// whether the game takes it.
struct RuleCase {
    const char* name;
    int options;
    std::vector<LaidPile> table;
    uint8_t card;
    int target;
    bool taken;
};

TEST_F(FortressTest, RowsWrapOneCardAtATimeAndTheOptionsApplyAtOnce) {
    const uint8_t aceS = Packed(1, S);
    // Each refusal comes from a single rule. In the case of one card at a time the two of clubs
    // would fit the three of hearts, but the four of diamonds lies on it.
    const RuleCase cases[] = {
        {"an ace on a two", 0, {{0, {Packed(2, H)}}, {1, {aceS}}}, aceS, 0, true},
        {"an ace on a king", 0, {{0, {Packed(13, D)}}, {1, {aceS}}}, aceS, 0, true},
        {"a king on an ace", 0, {{0, {aceS}}, {1, {Packed(13, D)}}}, Packed(13, D), 0, true},
        {"not two apart", 0, {{0, {Packed(3, H)}}, {1, {aceS}}}, aceS, 0, false},
        {"one card at a time",
         0,
         {{0, {Packed(3, H)}}, {1, {Packed(2, C), Packed(4, D)}}},
         Packed(2, C),
         0,
         false},
        {"an empty row takes any card", 0, {{0, {Packed(3, H)}}, {1, {aceS}}}, aceS, 4, true},
        {"with kings only not a queen", kOnlyKings, {{1, {Packed(12, S)}}}, Packed(12, S), 4, false},
        {"but a king", kOnlyKings, {{1, {Packed(13, S)}}}, Packed(13, S), 4, true},
        {"any first foundation card", 0, {{1, {Packed(7, D)}}}, Packed(7, D), 10, true},
        {"with aces only no seven", kOnlyAces, {{1, {Packed(7, D)}}}, Packed(7, D), 10, false},
        {"but an ace", kOnlyAces, {{1, {aceS}}}, aceS, 10, true},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case is dealt with no options and gets its own only afterwards, so the rule is seen
        // to change on a table already dealt. Resetting first also keeps one case's options out of
        // the next deal.
        m_table.SetOptions(0);
        ASSERT_TRUE(m_table.Deal());
        m_table.SetOptions(c.options);
        Game().ApplyOptions();
        Lay(Game(), c.table);
        EXPECT_EQ(m_table.Drag(Card(c.card), Pile(c.target)), c.taken);
    }
}

TEST_F(FortressTest, TheBlockedTestCountsAnEmptyRowWithKingsOnlyWhenAKingShows) {
    for (const bool king : {false, true}) {
        SCOPED_TRACE(king);
        m_table.SetOptions(kOnlyKings);
        ASSERT_TRUE(m_table.Deal());
        // Tops three ranks apart, no base rank to reach.
        Lay(Game(), {{10, {Packed(1, S)}},
                     {0, {Packed(5, H)}},
                     {1, {Packed(8, H)}},
                     {2, {king ? Packed(13, C) : Packed(11, C)}}});
        // With the jack, the tops 5, 8 and 11 have no neighbours and the foundation wants the two
        // of spades, so the empty rows are the only way out and they take kings only. Swapping in
        // the king opens them.
        EXPECT_EQ(Game().HasMovesLeft(), king);
    }
}

TEST_F(FortressTest, TheRecordPutsEachPartAtItsOffsetAndARestoreKeepsTheBase) {
    ASSERT_TRUE(m_table.Deal());
    Lay(Game(), {{0, {Packed(2, D), Packed(7, S)}}, {5, {Packed(9, H)}}});
    ASSERT_TRUE(m_table.Drag(Card(Packed(7, S)), Pile(11)));
    const std::vector<uint8_t> record = m_table.Save();
    ASSERT_EQ(record.size(), 1664u);
    // Foundations come first, 13 bytes each, so pile 10 starts at 0 and pile 11 at 13. The rows
    // follow from 52, again 13 bytes each. An entry is a card's index in the deck, not its packed
    // value, and 0xFF marks an empty place.
    EXPECT_EQ(record[0], 0xFF);
    EXPECT_EQ(record[13], Game().GetDeck()->IndexOf(Card(Packed(7, S))));
    EXPECT_EQ(record[52], Game().GetDeck()->IndexOf(Card(Packed(2, D))));
    EXPECT_EQ(record[53], 0xFF);
    EXPECT_EQ(record[52 + 13 * 5], Game().GetDeck()->IndexOf(Card(Packed(9, H))));
    // Row 0 holds one card once the seven has left, so its next x is its base 44 plus 20. Row 5
    // also holds one: 460 plus 20.
    EXPECT_EQ(At32(record, 184), 44 + 20);
    EXPECT_EQ(At32(record, 184 + 4 * 5), 460 + 20);
    EXPECT_EQ(At32(record, 240 + 4 * 4), 4 + 113 * 4);
    EXPECT_EQ(record[296], 7);
    EXPECT_EQ(record[300], Game().GetDeck()->GetCard(0)->GetPackedCard());
    EXPECT_EQ(m_table.SaveAndRestore(), "");

    SolKitTable restored(FortressVariant());
    restored.Restore(record);
    auto& fortress = static_cast<Fortress&>(restored.Game());
    EXPECT_EQ(restored.Layout(), m_table.Layout());
    EXPECT_EQ(fortress.GetBaseRank(), 7);
    // A lost base would let this nine start a foundation; the refusal shows that the restored game
    // also plays by the saved rank, not just reports it.
    EXPECT_FALSE(restored.Drag(Find(fortress, Packed(9, H)), fortress.GetHand(12)));
    EXPECT_EQ(restored.Check(), "");
}

class FortressPlayTest : public dravo_test::AppSandboxTest {
protected:
    void PlaySeeds(uint32_t first, uint32_t seeds, int actionCap = 400) {
        // The qualified name is needed: inside the class a plain PlaySeeds would find this method
        // and not the kit's function.
        column_kit::PlaySeeds(FortressVariant(), first, seeds, {kOnlyAces, kOnlyKings, kShowPlayable}, false,
                              actionCap);
    }
};

TEST_F(FortressPlayTest, RandomPlayKeepsTheKitsInvariants) {
    PlaySeeds(1, 20);
}

// A thousand deals in two halves, each in a process of its own.
TEST_F(FortressPlayTest, SlowDealsOneThousandOn) {
    // Seeds 1000 to 1499, with the next test going on from 1500, so the halves share no deal. The
    // cap of 150 actions, against 400 by default, keeps the long runs short.
    PlaySeeds(1000, 500, 150);
}

TEST_F(FortressPlayTest, SlowDealsOneThousandFiveHundredOn) {
    PlaySeeds(1500, 500, 150);
}

}  // namespace fortress_tests
