// Canfield played by the kit: the seeded random player over the option mixes, and deals found
// winnable dealt as the model dealt them and won along its moves with each mix it reads.
#include <gtest/gtest.h>

#include "Card/solitaire/canfieldsearchstate.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/random.h"
#include "tests/Card/solitaire/canfield/canfieldkit.h"
#include "tests/Card/solitaire/cellgames/celltest.h"

namespace {

using namespace canfield_test;

constexpr int kMixes[] = {0, kThirteen, kFullBuilds, kThirteen | kFullBuilds};
// The stock turns for ever, so a deal ends at the cap; it stays low to keep a thousand deals
// quick, and below a card's undo history.
constexpr int kActionCap = 150;

class CanfieldPlayTest : public cell_kit::CellGameTest<Canfield> {
protected:
    CanfieldPlayTest() : CellGameTest(Variant()) {}
};

// Model piles: 1 stock, 2 reserve, 3 waste, 4..7 the columns, 8..11 the foundations.
int TablePile(int number) {
    if (number == CanfieldSearchState::kReserve) return kReserve;
    if (number == CanfieldSearchState::kFlip) return kWaste;
    return number >= 8 ? number - 2 : number - 4;
}

TEST_F(CanfieldPlayTest, RandomPlayKeepsTheKitsInvariantsInEveryOptionMix) {
    PlaySeeds(1, 40, kMixes, kActionCap);
}

TEST_F(CanfieldPlayTest, SlowAThousandDealsAcrossTheOptionMixes) {
    PlaySeeds(1000, 1000, kMixes, kActionCap);
}

TEST_F(CanfieldPlayTest, FoundDealsAreDealtAsTheModelDealtThemAndWonAlongItsMoves) {
    for (int mix : kMixes) {
        for (uint32_t seed = 1; seed <= 20; ++seed) {
            SCOPED_TRACE("options " + std::to_string(mix) + " seed " + std::to_string(seed));
            sol_kit::SolKitTable table(Variant());
            table.SetOptions(mix | kWinnable);
            m_app.GetRandom()->SetSeed(static_cast<int32_t>(seed));
            cell_kit::WinAlongTheStockModel<CanfieldSearchState>(table, seed, &TablePile);
            if (HasFatalFailure()) return;
        }
    }
}

}  // namespace
