// Eight Off played by the kit: the seeded random player over the option mixes.
#include <gtest/gtest.h>

#include "Card/solitaire/eightsearchstate.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/random.h"
#include "tests/Card/solitaire/cellgames/celltest.h"
#include "tests/Card/solitaire/eightoff/eightoffkit.h"

namespace eightoff_play_tests {

using namespace eightoff_test;
using sol_kit::SolKitTable;

constexpr int kMixes[] = {0, kOnlyKings, kFourToReserves, kOnlyKings | kFourToReserves};
// A deal with a free cell never ends by itself; the cap stays below a card's 500-move undo
// history, so the player can still undo a capped deal back to its start.
constexpr int kActionCap = 400;

class EightOffPlayTest : public cell_kit::CellGameTest<Eight> {
protected:
    EightOffPlayTest() : CellGameTest(Variant()) {}
};

TEST_F(EightOffPlayTest, RandomPlayKeepsTheKitsInvariantsInEveryOptionMix) {
    PlaySeeds(1, 100, kMixes, kActionCap);
}

TEST_F(EightOffPlayTest, SlowAThousandDealsAcrossTheOptionMixes) {
    PlaySeeds(1000, 1000, kMixes, kActionCap);
}

}  // namespace eightoff_play_tests
