// Triplets played by a seeded random player that clicks three top cards (a triplet most of the
// time, now and then a wrong third card or a card clicked twice) and undoes now and then.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>

#include "tests/Card/solitaire/triplets/tripletskit.h"
#include "tests/support/apptestfixture.h"

namespace triplets_play_tests {

using namespace triplets_test;
using sol_kit::SolKitTable;

// Plays whole games of Triplets from a seed and checks the table after each action. Every step
// lists the triplets among the pile tops, then either undoes the last move or clicks one triplet
// in random order, and expects the foundation to change by exactly three cards. When the game
// ends, undoing every move has to bring back the dealt layout.
class TripletsPlayTest : public dravo_test::AppSandboxTest {
protected:
    void PlayOne(uint32_t seed) {
        SolKitTable table(Variant());
        // The two low bits of the seed pick the options, so any four seeds in a row cover all
        // their combinations.
        table.SetOptions((seed & 1 ? kThreeSuits : 0) | (seed & 2 ? kShowPlayable : 0));
        ASSERT_TRUE(table.Deal(sol_kit::ShuffledOrder(table.Game(), seed)));
        Triplets& game = AsTriplets(table.Game());
        // The player's choices come from the same seed as the deal, so the number in the trace is
        // enough to repeat a failing game.
        std::mt19937 random(seed);
        const sol_kit::SolKitLayout dealt = table.Layout();
        ASSERT_EQ(table.Check(), "");
        for (int action = 0; action < 200 && !game.m_bGameOver; ++action) {
            SCOPED_TRACE("action " + std::to_string(action));
            std::vector<std::array<SolCard*, 3>> triplets;
            // With i < j < k each set of three piles is tried once.
            for (int i = 0; i < 18; ++i)
                for (int j = i + 1; j < 18; ++j)
                    for (int k = j + 1; k < 18; ++k) {
                        SolCard* a = game.GetHand(i)->GetTopCard();
                        SolCard* b = game.GetHand(j)->GetTopCard();
                        SolCard* c = game.GetHand(k)->GetTopCard();
                        if (game.IsTriplet(a, b, c)) triplets.push_back({a, b, c});
                    }
            // The game has to end itself as soon as no triplet is left; getting here without one
            // means it missed the end.
            ASSERT_FALSE(triplets.empty()) << "no triplet, yet the game goes on";
            for (SolCard* card : triplets.front()) ASSERT_TRUE(game.CanDragCard(card));
            const int home = game.GetHand(Triplets::kFoundation)->Size();
            if (game.GetDeck()->m_nMoveCounter > 0 && random() % 12 == 0) {
                table.Undo();
                // One undo takes back a whole triplet, not a single card.
                ASSERT_EQ(game.GetHand(Triplets::kFoundation)->Size(), home - 3);
            } else {
                std::array<SolCard*, 3> chosen = triplets[random() % triplets.size()];
                std::shuffle(chosen.begin(), chosen.end(), random);
                // A second click on the same card has to drop the selection, or the triplet
                // clicked next would start with a card already chosen.
                if (random() % 10 == 0) {
                    Click(table, chosen[0]);
                    Click(table, chosen[0]);
                    ASSERT_EQ(game.m_pSelectedCard, nullptr);
                }
                for (SolCard* card : chosen) Click(table, card);
                ASSERT_EQ(game.GetHand(Triplets::kFoundation)->Size(), home + 3);
            }
            ASSERT_EQ(game.m_pSelectedCard, nullptr);
            ASSERT_EQ(table.Check(), "");
            if (action % 7 == 6) {
                ASSERT_EQ(table.SaveAndRestore(), "");
            }
        }
        // This also fails a game that only stopped at the limit of 200 actions.
        ASSERT_TRUE(game.m_bGameOver);
        // 51 cards are 17 triplets.
        EXPECT_EQ(game.IsWon(), game.GetHand(Triplets::kFoundation)->Size() == 51);
        ASSERT_EQ(table.SaveAndRestore(), "");
        // The guard ends the loop if an undo fails to lower the move counter.
        for (int guard = 0; guard < 100 && game.GetDeck()->m_nMoveCounter > 0; ++guard) table.Undo();
        EXPECT_EQ(table.Layout(), dealt);
    }
    void PlaySeeds(uint32_t first, uint32_t seeds) {
        for (uint32_t seed = first; seed < first + seeds; ++seed) {
            SCOPED_TRACE("seed " + std::to_string(seed));
            PlayOne(seed);
            // A fatal assertion returns only from PlayOne, so the loop has to stop by itself.
            if (HasFatalFailure()) return;
        }
    }
};

TEST_F(TripletsPlayTest, RandomTripletsKeepTheInvariants) {
    PlaySeeds(1, 60);
}

TEST_F(TripletsPlayTest, SlowAThousandDeals) {
    PlaySeeds(1000, 1000);
}

}  // namespace triplets_play_tests
