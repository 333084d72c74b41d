// Klondike played by the kit: the seeded random player over every game type with the playable
// highlight and the rollover help mixed in.
#include <gtest/gtest.h>

#include "Card/solitaire/klondike/klondike.h"
#include "Card/solitaire/klondikesearchstate.h"
#include "Card/solitaire/solbuttons.h"
#include "Card/solitaire/solstock.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/platform.h"
#include "kivlib/platform/random.h"
#include "tests/Card/solitaire/klondike/klondikekit.h"
#include "tests/support/apptestfixture.h"

namespace klondike_play_tests {

using namespace klondike_test;
using sol_kit::SolKitOutcome;
using sol_kit::SolKitPlayer;
using sol_kit::SolKitTable;

constexpr int kGameTypes[] = {kDrawThree, kDrawOne, kOneTurn, kMoney};

class KlondikePlayTest : public dravo_test::AppSandboxTest {
protected:
    // Plays `seeds` deals of each game type; the winnable bit stays out of the mixes.
    void PlaySeeds(uint32_t first, uint32_t seeds) {
        for (int type : kGameTypes) {
            int won = 0, lost = 0, capped = 0;
            for (uint32_t seed = first; seed < first + seeds; ++seed) {
                SolKitTable table(Variant());
                table.SetOptions(type | (seed & 1 ? kShowPlayable : 0) | (seed & 2 ? kRolloverHelp : 0));
                ASSERT_TRUE(table.Deal(sol_kit::ShuffledOrder(table.Game(), seed)));
                const SolKitOutcome outcome = SolKitPlayer(table, seed).Play(600);
                ASSERT_FALSE(HasFailure()) << "game type " << type << " seed " << seed;
                won += outcome.bWon, lost += outcome.bLost, capped += outcome.bCapped;
            }
            EXPECT_EQ(won + lost + capped, static_cast<int>(seeds));
            // Random play ends most deals itself.
            EXPECT_GT(lost + won, 0) << "game type " << type;
        }
    }
};

TEST_F(KlondikePlayTest, RandomPlayKeepsTheKitsInvariantsInEveryGameType) {
    PlaySeeds(1, 12);
}

TEST_F(KlondikePlayTest, SlowTwoThousandDealsOfEachGameType) {
    PlaySeeds(1000, 2000);
}

TEST_F(KlondikePlayTest, TheSameSeedPlaysTheSameGame) {
    auto play = [](uint32_t seed) {
        SolKitTable table(Variant());
        table.SetOptions(kDrawThree | kShowPlayable);
        table.Deal(sol_kit::ShuffledOrder(table.Game(), seed));
        return SolKitPlayer(table, seed).Play(300).nHash;
    };
    EXPECT_EQ(play(31), play(31));
    EXPECT_NE(play(31), play(32));
}

}  // namespace klondike_play_tests
