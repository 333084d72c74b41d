// Gaps played by a seeded random player that clicks a card and then a gap it fills, presses the
// redeal button and undoes now and then, across the options.
#include <gtest/gtest.h>

#include "tests/Card/solitaire/gaps/gapskit.h"
#include "tests/support/apptestfixture.h"

namespace gaps_play_tests {

using namespace gaps_test;
using sol_kit::SolKitTable;

// Plays whole deals of Gaps with random but repeatable choices, checking the table after each
// action. PlaySeeds builds a fresh game per seed through PlayOne, which lists the legal fills,
// then undoes, reshuffles or fills a gap by two clicks. The seed fixes the options, the deal and
// the choices, so a failing seed can be replayed by itself. At the end the moves are undone until
// the counter is back at zero.
constexpr int kActionCap = 250;

class GapsPlayTest : public dravo_test::AppSandboxTest {
protected:
    // Plays one deal; false when an invariant broke.
    void PlayOne(uint32_t seed) {
        SolKitTable table(Variant());
        // The low three bits of the seed pick the options: seed 5 sets play-higher and
        // show-playable but not the two redeals. Eight seeds in a row cover all combinations.
        table.SetOptions((seed & 1 ? kPlayHigher : 0) | (seed & 2 ? kTwoRedeals : 0) |
                         (seed & 4 ? kShowPlayable : 0));
        ASSERT_TRUE(table.Deal(sol_kit::ShuffledOrder(table.Game(), seed)));
        Gaps& game = AsGaps(table.Game());
        std::mt19937 random(seed);
        // Kept as card pointers, so the check after each action notices even a 2 replaced by
        // another 2.
        std::vector<SolCard*> twos;
        for (int r = 0; r < 4; ++r) twos.push_back(game.GetHand(r)->GetCard(0));
        ASSERT_EQ(table.Check(), "");
        for (int action = 0; action < kActionCap && !game.m_bGameOver; ++action) {
            SCOPED_TRACE("action " + std::to_string(action));
            std::vector<std::pair<SolCard*, SolCard*>> fills;
            for (int r = 0; r < 4; ++r)
                for (int p = 0; p < 13; ++p) {
                    SolCard* gap = game.GetHand(r)->GetCard(p);
                    if (!Gaps::IsGap(gap)) continue;
                    for (int i = 0; i < 52; ++i)
                        if (game.CanFillGap(game.GetDeck()->GetCard(i), gap))
                            fills.emplace_back(game.GetDeck()->GetCard(i), gap);
                }
            ReDealButton* redeal = game.GetReDealButton();
            const bool canRedeal = redeal->IsVisible() && redeal->IsEnabled();
            // The loop runs only while the game is not over, so a table with neither a fill nor a
            // redeal should already have ended it.
            ASSERT_TRUE(!fills.empty() || canRedeal) << "no move, yet the game goes on";
            const bool canUndo = game.GetUndoButton()->IsEnabled() && game.GetDeck()->m_nMoveCounter > 0;
            // The draw is made only when an undo is possible; adding or moving a draw changes the
            // play of all later actions for that seed.
            if (canUndo && random() % 16 == 0) {
                const int moves = game.GetDeck()->m_nMoveCounter;
                table.Undo();
                ASSERT_EQ(game.GetDeck()->m_nMoveCounter, moves - 1);
            } else if (fills.empty() || (canRedeal && random() % 20 == 0)) {
                // With no fill left, the assertion above guarantees that the button can be
                // pressed.
                table.Press(redeal);
            } else {
                auto [card, gap] = fills[random() % fills.size()];
                SolHand* row = gap->GetPile();
                // Row and place are read before the clicks, because the swap moves the gap
                // elsewhere.
                const int place = row->IndexOfCard(gap);
                Click(table, card);
                Click(table, gap);
                ASSERT_EQ(row->GetCard(place), card);
            }
            ASSERT_EQ(table.Check(), "");
            for (int r = 0; r < 4; ++r) ASSERT_EQ(game.GetHand(r)->GetCard(0), twos[r]) << "a 2 moved";
            // Actions 60, 121, 182 and 243, so a full-length game is saved and restored four times
            // in mid-play.
            if (action % 61 == 60) {
                ASSERT_EQ(table.SaveAndRestore(), "");
            }
        }
        ASSERT_EQ(table.SaveAndRestore(), "");
        // Back to the deal or the last reshuffle.
        for (int guard = 0; guard < 1000 && game.GetDeck()->m_nMoveCounter > 0; ++guard) table.Undo();
        // The 1000 tries are well above the 250 actions, so a counter still above zero means that
        // undo stopped working.
        EXPECT_EQ(game.GetDeck()->m_nMoveCounter, 0);
        EXPECT_EQ(table.Check(), "");
    }
    void PlaySeeds(uint32_t first, uint32_t seeds) {
        for (uint32_t seed = first; seed < first + seeds; ++seed) {
            SCOPED_TRACE("seed " + std::to_string(seed));
            PlayOne(seed);
            // A fatal assertion leaves only PlayOne, so the loop has to stop by itself.
            if (HasFatalFailure()) return;
        }
    }
};

// Forty seeds in a row give each of the eight option sets five deals.
TEST_F(GapsPlayTest, RandomClicksKeepTheInvariants) {
    PlaySeeds(1, 40);
}

TEST_F(GapsPlayTest, SlowAThousandDeals) {
    PlaySeeds(1000, 1000);
}

}  // namespace gaps_play_tests
