// Pyramid played by the kit: the seeded random player over every option mix.
#include <gtest/gtest.h>

#include "Card/solitaire/pyramidsearchstate.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/random.h"
#include "tests/Card/solitaire/pyramid/pyramidkit.h"
#include "tests/support/apptestfixture.h"

namespace pyramid_play_tests {

using namespace pyramid_test;
using cell_kit::SameCard;
using sol_kit::SolKitOutcome;
using sol_kit::SolKitPlayer;
using sol_kit::SolKitTable;

// Deals a shuffled table for each seed of a range and lets a player seeded alike finish it, with
// the options taken from the seed's own bits. The first failure stops the run and names its seed,
// and a batch passes when the games that reached a win or a loss number as many as the seeds.
class PyramidPlayTest : public dravo_test::AppSandboxTest {
protected:
    void PlaySeeds(uint32_t first, uint32_t seeds) {
        int ended = 0;
        for (uint32_t seed = first; seed < first + seeds; ++seed) {
            SolKitTable table(Variant());
            // Bits 0 to 3 pass straight through and bit 4 becomes kShowPlayable, so seed 21 gives
            // 5 | 32; kWinnable stays off.
            table.SetOptions(static_cast<int>(seed % 16) | (seed & 16 ? kShowPlayable : 0));
            ASSERT_TRUE(table.Deal(sol_kit::ShuffledOrder(table.Game(), seed)));
            const SolKitOutcome outcome = SolKitPlayer(table, seed).Play();
            ASSERT_FALSE(HasFailure()) << "seed " << seed;
            ended += outcome.bWon || outcome.bLost;
        }
        EXPECT_EQ(ended, static_cast<int>(seeds));
    }
};

TEST_F(PyramidPlayTest, RandomPlayKeepsTheKitsInvariants) {
    PlaySeeds(1, 64);
}

TEST_F(PyramidPlayTest, SlowAThousandDeals) {
    PlaySeeds(1000, 1000);
}

}  // namespace pyramid_play_tests
