// Shamrocks on the kit's table: the deal into fans, the fans' rules, the foundations' base rank
// and its undo, the option before play, the save record, and the seeded player.
#include "Card/solitaire/shamrocks/shamrock.h"

#include <gtest/gtest.h>

#include "tests/Card/solitaire/columngames/columnkit.h"
#include "tests/support/apptestfixture.h"

namespace shamrocks_tests {

using namespace column_kit;
using sol_kit::SolKitTable;

constexpr int kOnlyAces = 1 << 0;
// Piles 0 to 17 are the fans, so the four foundations are piles 18 to 21.
constexpr int kFirstFoundation = 18;

class ShamrocksTest : public dravo_test::AppSandboxTest {
protected:
    ShamrocksTest() : m_table(ShamrocksVariant()) {}
    // The cast is unchecked, so it relies on ShamrocksVariant() building a Shamrock.
    Shamrock& Game() { return static_cast<Shamrock&>(m_table.Game()); }
    SolHand* Pile(int index) { return Game().GetHand(index); }
    SolCard* Card(uint8_t packed) { return Find(Game(), packed); }

    SolKitTable m_table;
};

TEST_F(ShamrocksTest, TheDealMakesSeventeenFansOfThreeAndASingleCard) {
    ASSERT_TRUE(m_table.Deal());
    for (int f = 0; f < 18; ++f) {
        // Seventeen fans of three and the single card in fan 13 make 17 * 3 + 1 = 52 cards.
        EXPECT_EQ(Pile(f)->Size(), f == 13 ? 1 : 3) << f;
        // Each card moves the next position 20 to the right: 60 past the base for a fan of three,
        // 20 for fan 13.
        EXPECT_EQ(Pile(f)->GetNextX(), Pile(f)->m_nBaseX + 20 * Pile(f)->Size()) << f;
        for (int i = 0; i < Pile(f)->Size(); ++i) EXPECT_TRUE(Pile(f)->GetCard(i)->IsFaceUp());
    }
    EXPECT_EQ(Pile(13)->m_nBaseX, 530);
    EXPECT_EQ(Pile(13)->m_nBaseY, 253);
    EXPECT_EQ(m_table.Check(), "");
}

struct RuleCase {
    const char* name;
    int options;
    std::vector<LaidPile> table;
    uint8_t card;
    int target;
    bool taken;
};

TEST_F(ShamrocksTest, FansTakeOneRankEitherWayWhileShortAndTheOptionAppliesAtOnce) {
    const uint8_t aceS = Packed(1, S), kingD = Packed(13, D);
    // Cards are listed bottom to top. The fan of three ends in a two, which an ace would fit by
    // rank, so only the fan's length can refuse it. The last two cases differ only in the option.
    const RuleCase cases[] = {
        {"a king on an ace", 0, {{0, {aceS}}, {1, {Packed(5, C), kingD}}}, kingD, 0, true},
        {"an ace on a king", 0, {{0, {kingD}}, {1, {aceS}}}, aceS, 0, true},
        {"a fan of three takes nothing",
         0,
         {{0, {Packed(5, C), Packed(9, D), Packed(2, H)}}, {1, {aceS}}},
         aceS,
         0,
         false},
        {"an emptied fan takes nothing", 0, {{1, {Packed(5, C), kingD}}}, kingD, 0, false},
        {"any first foundation card", 0, {{1, {Packed(7, D)}}}, Packed(7, D), 19, true},
        {"with aces only no seven", kOnlyAces, {{1, {Packed(7, D)}}}, Packed(7, D), 19, false},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case deals with the options at 0 and sets its own afterwards, so the result shows
        // the option reaching a game already dealt.
        m_table.SetOptions(0);
        ASSERT_TRUE(m_table.Deal());
        m_table.SetOptions(c.options);
        Game().ApplyOptions();
        Lay(Game(), c.table);
        EXPECT_EQ(m_table.Drag(Card(c.card), Pile(c.target)), c.taken);
    }
}

TEST_F(ShamrocksTest, AFirstSevenSetsTheBaseAndUndoneTheBaseIsFreeAgain) {
    ASSERT_TRUE(m_table.Deal());
    Lay(Game(), {{0, {Packed(7, S)}}, {1, {Packed(8, H)}}, {2, {Packed(7, H)}}, {3, {Packed(8, S)}}});
    ASSERT_TRUE(m_table.Drag(Card(Packed(7, S)), Pile(20)));
    // The seven went to pile 20 alone, yet all four foundations must take 7 as their base.
    for (int f = kFirstFoundation; f < kFirstFoundation + 4; ++f) EXPECT_EQ(Pile(f)->m_nBaseRank, 7) << f;
    EXPECT_FALSE(m_table.Drag(Card(Packed(8, H)), Pile(18)));
    EXPECT_TRUE(m_table.Drag(Card(Packed(8, S)), Pile(20)));
    // The first undo takes back the eight of spades, the second the seven that had set the base.
    m_table.Undo();
    m_table.Undo();
    EXPECT_EQ(Game().GetBaseRank(), 0);
    // The same drag was refused above while the base was 7; now the eight sets the base itself.
    EXPECT_TRUE(m_table.Drag(Card(Packed(8, H)), Pile(18)));
    EXPECT_EQ(Game().GetBaseRank(), 8);
    EXPECT_EQ(m_table.Check(), "");
}

TEST_F(ShamrocksTest, TheRecordPutsEachPartAtItsOffsetAndARestoreKeepsTheBase) {
    ASSERT_TRUE(m_table.Deal());
    Lay(Game(), {{0, {Packed(2, D), Packed(7, S)}}, {17, {Packed(9, H), Packed(4, C), Packed(3, C)}}});
    ASSERT_TRUE(m_table.Drag(Card(Packed(7, S)), Pile(19)));
    const std::vector<uint8_t> record = m_table.Save();
    // Fans take three bytes each from 0, foundations thirteen each from 54, and 0xFF marks an
    // empty slot. Two arrays of 22 four-byte values, one per pile, follow at 108 and 196, then the
    // base rank at 284 and the cards in deck order from 288.
    ASSERT_EQ(record.size(), 1652u);
    EXPECT_EQ(record[0], Game().GetDeck()->IndexOf(Card(Packed(2, D))));
    EXPECT_EQ(record[1], 0xFF);
    EXPECT_EQ(record[3 * 17 + 2], Game().GetDeck()->IndexOf(Card(Packed(3, C))));
    EXPECT_EQ(record[54], 0xFF);
    EXPECT_EQ(record[54 + 13], Game().GetDeck()->IndexOf(Card(Packed(7, S))));
    // Fan 0 is down to one card after the drag, so its next position is 20 past its base of 30.
    EXPECT_EQ(At32(record, 108), 30 + 20);
    EXPECT_EQ(At32(record, 108 + 4 * 17), 405 + 60);
    EXPECT_EQ(At32(record, 196 + 4 * 17), 365);
    EXPECT_EQ(record[284], 7);
    EXPECT_EQ(record[288], Game().GetDeck()->GetCard(0)->GetPackedCard());
    EXPECT_EQ(m_table.SaveAndRestore(), "");

    // This second table is never dealt, so its layout and base rank can come only from the record.
    SolKitTable restored(ShamrocksVariant());
    restored.Restore(record);
    EXPECT_EQ(restored.Layout(), m_table.Layout());
    EXPECT_EQ(static_cast<Shamrock&>(restored.Game()).GetBaseRank(), 7);
    EXPECT_EQ(restored.Check(), "");
}

class ShamrocksPlayTest : public dravo_test::AppSandboxTest {
protected:
    void PlaySeeds(uint32_t first, uint32_t seeds, int actionCap = 400) {
        // The qualifier is needed: a bare PlaySeeds would find this member, not the kit's
        // function.
        column_kit::PlaySeeds(ShamrocksVariant(), first, seeds, {kOnlyAces, kShowPlayable}, false, actionCap);
    }
};

TEST_F(ShamrocksPlayTest, RandomPlayKeepsTheKitsInvariants) {
    PlaySeeds(1, 20);
}

// A thousand deals in two halves, each in a process of its own.
TEST_F(ShamrocksPlayTest, SlowDealsOneThousandOn) {
    PlaySeeds(1000, 500, 150);
}

TEST_F(ShamrocksPlayTest, SlowDealsOneThousandFiveHundredOn) {
    // Seeds 1500 to 1999 follow on from the other half's 1000 to 1499, with no overlap.
    PlaySeeds(1500, 500, 150);
}

}  // namespace shamrocks_tests
