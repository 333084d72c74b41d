// Four Free played by the kit: the seeded random player with the display options mixed in,
// and deals found winnable won along their model's moves.
#include <gtest/gtest.h>

#include "Card/solitaire/fourfreesearchstate.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/random.h"
#include "tests/Card/solitaire/fourfree/fourfreekit.h"
#include "tests/support/apptestfixture.h"

namespace {

using namespace fourfree_test;
using sol_kit::SolKitOutcome;
using sol_kit::SolKitPlayer;
using sol_kit::SolKitTable;

// A deal with a free cell never ends by itself; the cap stays below a card's 500-move undo
// history, so the player can still undo a capped deal back to its start.
constexpr int kActionCap = 400;

class FourFreePlayTest : public dravo_test::AppSandboxTest {
protected:
    void PlaySeeds(uint32_t first, uint32_t seeds) {
        int won = 0, lost = 0, capped = 0;
        for (uint32_t seed = first; seed < first + seeds; ++seed) {
            SolKitTable table(Variant());
            table.SetOptions((seed & 1 ? kShowPlayable : 0) | (seed & 2 ? kRolloverHelp : 0));
            ASSERT_TRUE(table.Deal(sol_kit::ShuffledOrder(table.Game(), seed)));
            const SolKitOutcome outcome = SolKitPlayer(table, seed).Play(kActionCap);
            ASSERT_FALSE(HasFailure()) << "seed " << seed;
            won += outcome.bWon, lost += outcome.bLost, capped += outcome.bCapped;
        }
        EXPECT_EQ(won + lost + capped, static_cast<int>(seeds));
    }
};

TEST_F(FourFreePlayTest, RandomPlayKeepsTheKitsInvariants) {
    PlaySeeds(1, 100);
}

TEST_F(FourFreePlayTest, SlowAThousandDeals) {
    PlaySeeds(1000, 1000);
}

TEST_F(FourFreePlayTest, FoundDealsAreDealtAsTheModelDealtThemAndWonAlongItsMoves) {
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        SolKitTable table(Variant());
        table.SetOptions(kWinnable);
        m_app.GetRandom()->SetSeed(static_cast<int32_t>(seed));
        cell_kit::WinAlongTheModel<FourFreeSearchState>(table, seed, {8, 12});
        if (HasFatalFailure()) return;
    }
}

}  // namespace
