// Four Seasons played by the kit: the seeded random player, and deals found winnable dealt as
// the model dealt them and won along its moves.
#include <gtest/gtest.h>

#include "Card/solitaire/fourseasonssearchstate.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/random.h"
#include "tests/Card/solitaire/cellgames/celltest.h"
#include "tests/Card/solitaire/fourseasons/fourseasonskit.h"

namespace {

using namespace fourseasons_test;

constexpr int kMixes[] = {0};
// A card can go back and forth between empty cross piles for ever; the cap stays below a card's
// undo history.
constexpr int kActionCap = 200;

class FourSeasonsPlayTest : public cell_kit::CellGameTest<FourSeasons> {
protected:
    FourSeasonsPlayTest() : CellGameTest(Variant()) {}
};

// Model piles: 1 stock, 2 waste, 3..7 the cross, 8..11 the foundations.
int TablePile(int number) {
    return number == FourSeasonsSearchState::kFlip ? kWaste : number >= 8 ? number - 2 : number - 3;
}

TEST_F(FourSeasonsPlayTest, RandomPlayKeepsTheKitsInvariants) {
    PlaySeeds(1, 100, kMixes, kActionCap);
}

TEST_F(FourSeasonsPlayTest, SlowAThousandDeals) {
    PlaySeeds(1000, 1000, kMixes, kActionCap);
}

TEST_F(FourSeasonsPlayTest, FoundDealsAreDealtAsTheModelDealtThemAndWonAlongItsMoves) {
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        sol_kit::SolKitTable table(Variant());
        table.SetOptions(kWinnable);
        m_app.GetRandom()->SetSeed(static_cast<int32_t>(seed));
        cell_kit::WinAlongTheStockModel<FourSeasonsSearchState>(table, seed, &TablePile);
        if (HasFatalFailure()) return;
    }
}

}  // namespace
