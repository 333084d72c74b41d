// Golf on the kit's table: the deal, the foundation's rule, the blocked and won game, the score,
// the options before play and the save record; the random player.
#include <gtest/gtest.h>

#include "Card/solitaire/golf/golf.h"
#include "Card/solitaire/golf/golfhand.h"
#include "Card/solitaire/golfsearchstate.h"
#include "Card/solitaire/solstock.h"
#include "kivlib/kivview.h"
#include "tests/Card/solitaire/cellgames/cellkit.h"
#include "tests/Card/solitaire/cellgames/celltest.h"
#include "tests/Card/solitaire/golf/golfkit.h"
#include "tests/Card/solitaire/kit/solkit.h"
#include "tests/support/apptestfixture.h"

namespace golf_tests {

using cell_kit::LaidPile;
using cell_kit::Packed;
using cell_kit::SameCard;
using sol_kit::SolKitTable;

using namespace golf_test;

// Tests Golf by rule and then by whole random games. The rule tests deal with the wanted options,
// often lay a small table over that deal, make one drag and compare the result with a case table.
// The options have to be set before the deal for the case to play by them. The random games use
// their own fixture and a new table per seed, and each has to reach a win or a loss.
class GolfTest : public cell_kit::CellGameTest<Golf> {
protected:
    GolfTest() : CellGameTest(Variant()) {}
};

TEST_F(GolfTest, TheDealIsSevenColumnsOfFiveOrSixOfSix) {
    struct Case {
        int options;
        int columns;
        int rows;
        int stock;
    };
    // The stock gets what the columns leave: 52 - 7 * 5 = 17 or 52 - 6 * 6 = 16.
    for (const Case& c : {Case{0, 7, 5, 17}, Case{kSixColumns, 6, 6, 16}}) {
        SCOPED_TRACE(c.options);
        m_table.SetOptions(c.options);
        const std::vector<uint8_t> dealt = cell_kit::AllBut({});
        ASSERT_TRUE(m_table.Deal(cell_kit::OrderDealing(dealt)));
        for (int i = 0; i < c.columns * c.rows; ++i) {
            // Cards are dealt row by row across the columns. With seven columns, card 9 goes to
            // column 2, row 1, so its place is 110 + 84 * 2 = 278 across and 12 + 32 = 44 down.
            SolCard* card = Pile(i % c.columns)->GetCard(i / c.columns);
            ASSERT_NE(card, nullptr);
            EXPECT_EQ(card->GetPackedCard(), dealt[i]);
            EXPECT_EQ(card->GetX(), 110 + 84 * (i % c.columns));
            EXPECT_EQ(card->GetY(), 12 + 32 * (i / c.columns));
        }
        EXPECT_EQ(Pile(6)->Size(), c.columns == 7 ? 5 : 0);
        // The seventh column still exists in the six-column game, but it stays empty and its
        // outline is hidden.
        EXPECT_EQ(Pile(6)->GetOutline()->IsVisible(), c.columns == 7);
        EXPECT_EQ(Game().GetStock()->GetCount(), c.stock);
        EXPECT_EQ(Game().GetScore(), 0);
        EXPECT_EQ(m_table.Check(), "");
    }
}

TEST_F(GolfTest, TheFoundationTakesARankUpOrDownWithNoWrap) {
    struct Case {
        const char* name;
        int options;
        std::vector<uint8_t> home;
        uint8_t card;
        bool taken;
    };
    // The last two cases have the same cards, so the no-kings option alone makes the difference.
    // The king and ace cases show that ranks do not wrap in either direction.
    const Case cases[] = {
        {"any first card", 0, {}, Packed(9, S), true},
        {"a seven on a six", 0, {Packed(6, H)}, Packed(7, S), true},
        {"a seven on an eight", 0, {Packed(8, H)}, Packed(7, S), true},
        {"not a seven on a seven", 0, {Packed(7, H)}, Packed(7, S), false},
        {"not a king on an ace", 0, {Packed(1, H)}, Packed(13, S), false},
        {"not an ace on a king", 0, {Packed(13, H)}, Packed(1, S), false},
        {"a queen on a king", 0, {Packed(13, H)}, Packed(12, S), true},
        {"nothing on a king with no-kings", kNoKings, {Packed(13, H)}, Packed(12, S), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_table.SetOptions(c.options);
        ASSERT_TRUE(m_table.Deal());
        // The two of clubs lies under the tried card. In the king on an ace case the ace would
        // take it by rank, so only the card above holds it back. Where the tried card was taken,
        // the two is bare, but the new foundation top is a seven, nine or queen and refuses it.
        cell_kit::LayTable(Game(), {{kGolfFoundation, c.home}, {0, {Packed(2, C), c.card}}});
        EXPECT_EQ(m_table.Drag(Find(c.card), Pile(kGolfFoundation)), c.taken);
        // A card below a column's top never moves.
        EXPECT_FALSE(m_table.Drag(Find(Packed(2, C)), Pile(kGolfFoundation)));
    }
}

TEST_F(GolfTest, TheGameEndsByTheColumnsAndScoresTheCardsLeft) {
    struct Case {
        const char* name;
        int options;
        std::vector<LaidPile> table;
        uint8_t play;
        bool over;
        bool won;
        int score;
    };
    // Each case plays one card and then looks at what remains. In the second, the six goes up and
    // leaves a nine and a two, neither next to a six, so the game is lost with two cards left. The
    // last two share one layout: the queen can follow the king unless no-kings is on.
    const Case cases[] = {
        {"the last column card",
         0,
         {{kGolfFoundation, {Packed(5, H)}}, {3, {Packed(6, S)}}},
         Packed(6, S),
         true,
         true,
         0},
        {"no card fits",
         0,
         {{kGolfFoundation, {Packed(5, H)}}, {3, {Packed(9, S), Packed(6, S)}}, {4, {Packed(2, D)}}},
         Packed(6, S),
         true,
         false,
         2},
        {"a king up with no-kings",
         kNoKings,
         {{kGolfFoundation, {Packed(12, H)}}, {3, {Packed(12, S), Packed(13, S)}}},
         Packed(13, S),
         true,
         false,
         1},
        {"a king up without it",
         0,
         {{kGolfFoundation, {Packed(12, H)}}, {3, {Packed(12, S), Packed(13, S)}}},
         Packed(13, S),
         false,
         false,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_table.SetOptions(c.options);
        ASSERT_TRUE(m_table.Deal());
        cell_kit::LayTable(Game(), c.table);
        // The stock is emptied so that the end depends on the columns alone; a stock card could
        // still change the foundation's top.
        Game().GetStock()->SetCount(0);
        ASSERT_TRUE(m_table.Drag(Find(c.play), Pile(kGolfFoundation)));
        EXPECT_EQ(Game().m_bGameOver, c.over);
        EXPECT_EQ(Game().IsWon(), c.won);
        EXPECT_EQ(Game().GetScore(), c.score);
    }
}

TEST_F(GolfTest, OptionsChangedBeforePlayRedealOrApplyAtOnce) {
    struct Case {
        int option;
        bool redeal;
    };
    for (const Case& c : {Case{kSixColumns, true}, Case{kWinnable, true}, Case{kNoKings, false}}) {
        m_table.SetOptions(0);
        ASSERT_TRUE(m_table.Deal());
        // Takes away any request already pending, so the one read below comes from ApplyOptions.
        m_table.Host().TakeNextState();
        m_table.SetOptions(c.option);
        Game().ApplyOptions();
        EXPECT_EQ(m_table.Host().TakeNextState() == SOL_STATE_NEW_DEAL, c.redeal) << c.option;
        // The no-kings rule is in force at once, on the cards already dealt, while the other two
        // options leave this flag off.
        EXPECT_EQ(Game().GetRuleFlag(1), c.option == kNoKings);
    }
}

TEST_F(GolfTest, TheRecordKeepsFiveSlotsAColumnAndSixthCardsComeBackWhole) {
    m_table.SetOptions(kSixColumns);
    ASSERT_TRUE(m_table.Deal());
    // Puts a first card on the foundation, so the record has one to show at byte 35.
    ASSERT_TRUE(m_table.ClickStock());
    const std::vector<uint8_t> record = m_table.Save();
    ASSERT_EQ(record.size(), 1516u);
    Solitaire_Deck& deck = *Game().GetDeck();
    EXPECT_EQ(record[0], deck.IndexOf(Pile(0)->GetCard(0)));
    EXPECT_EQ(record[4], deck.IndexOf(Pile(0)->GetCard(4)));
    // Column c starts at byte 5 * c even though the columns hold six cards here, so byte 5 is the
    // first card of column 1 and not the sixth of column 0.
    EXPECT_EQ(record[5], deck.IndexOf(Pile(1)->GetCard(0)));
    // The unused seventh column still has its five slots, bytes 30 to 34, marked empty by 0xFF.
    // The foundation follows at 7 * 5 = 35.
    EXPECT_EQ(record[30], 0xFF);
    EXPECT_EQ(record[35], deck.IndexOf(Pile(kGolfFoundation)->GetCard(0)));
    EXPECT_EQ(record[36], 0xFF);
    // The sixth cards have no slot of their own among the columns, so this round trip is what
    // shows that they return to their places.
    EXPECT_EQ(m_table.SaveAndRestore(), "");
}

class GolfPlayTest : public dravo_test::AppSandboxTest {};

// Plays one game per seed, from first to first + seeds - 1. The seed drives the options, the
// shuffle and the player, so a failure can be repeated from the number in its message.
void PlaySeeds(uint32_t first, uint32_t seeds) {
    for (uint32_t seed = first; seed < first + seeds; ++seed) {
        SolKitTable table(Variant());
        // Seed % 4 runs through the two lowest option bits, and the next bit of the seed switches
        // show-playable, so eight seeds in a row cover all combinations.
        table.SetOptions(static_cast<int>(seed % 4) | (seed & 4 ? kShowPlayable : 0));
        ASSERT_TRUE(table.Deal(sol_kit::ShuffledOrder(table.Game(), seed)));
        const sol_kit::SolKitOutcome outcome = sol_kit::SolKitPlayer(table, seed).Play();
        // HasFailure also counts failures that are not fatal, so a broken invariant reported
        // during play ends the run here.
        ASSERT_FALSE(testing::Test::HasFailure()) << "seed " << seed;
        EXPECT_TRUE(outcome.bWon || outcome.bLost) << "seed " << seed;
    }
}

// Sixty-four seeds give each of the eight option sets eight games.
TEST_F(GolfPlayTest, RandomPlayKeepsTheKitsInvariants) {
    PlaySeeds(1, 64);
}

TEST_F(GolfPlayTest, SlowAThousandDeals) {
    PlaySeeds(1000, 1000);
}

}  // namespace golf_tests
