// Eagle Wing played by the kit: the seeded random player with either trunk.
#include <gtest/gtest.h>

#include "Card/solitaire/eaglesearchstate.h"
#include "Card/solitaire/solbuttons.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/platform.h"
#include "kivlib/platform/random.h"
#include "tests/Card/solitaire/eaglewing/eaglekit.h"
#include "tests/support/apptestfixture.h"

namespace eagle_play_tests {

using namespace eagle_test;
using sol_kit::SolKitOutcome;
using sol_kit::SolKitPlayer;
using sol_kit::SolKitTable;

// Plays whole Eagle Wing deals with the kit's seeded random player, once with the plain trunk and
// once with the trunk of seventeen. The quick test and the parameterised slow tests differ only in
// the seed range they hand to PlaySeeds, and each deal gets a new table whose options are set
// before the cards are dealt.
class EaglePlayTest : public dravo_test::AppSandboxTest {
protected:
    void PlaySeeds(uint32_t first, uint32_t seeds) {
        for (const int trunk : {0, kSeventeen}) {
            int ended = 0;
            for (uint32_t seed = first; seed < first + seeds; ++seed) {
                SolKitTable table(Variant());
                table.SetOptions(trunk | (seed & 1 ? 1 << kSolOptionShowPlayable : 0));
                ASSERT_TRUE(table.Deal(sol_kit::ShuffledOrder(table.Game(), seed)));
                const SolKitOutcome outcome = SolKitPlayer(table, seed).Play(600);
                ASSERT_FALSE(HasFailure()) << "trunk " << trunk << " seed " << seed;
                // A deal may reach the 600-action cap undecided, so only one finished deal for
                // each trunk is required below.
                ended += outcome.bWon || outcome.bLost;
            }
            EXPECT_GT(ended, 0) << "trunk " << trunk;
        }
    }
};

TEST_F(EaglePlayTest, RandomPlayKeepsTheKitsInvariantsWithEitherTrunk) {
    PlaySeeds(1, 10);
}

// A thousand deals of each trunk in eight processes.
class EagleSlowPlayTest : public EaglePlayTest, public ::testing::WithParamInterface<int> {};

TEST_P(EagleSlowPlayTest, DealsKeepTheKitsInvariantsWithEitherTrunk) {
    // Process 0 plays seeds 1000 to 1124 and process 7 plays 1875 to 1999, with no overlap.
    PlaySeeds(1000 + 125 * GetParam(), 125);
}

INSTANTIATE_TEST_SUITE_P(Thousand, EagleSlowPlayTest, ::testing::Range(0, 8));

}  // namespace eagle_play_tests
