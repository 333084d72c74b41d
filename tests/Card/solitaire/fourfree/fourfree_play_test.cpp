// Four Free played by the kit: the seeded random player with the display options mixed in.
#include <gtest/gtest.h>

#include "Card/solitaire/fourfreesearchstate.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/random.h"
#include "tests/Card/solitaire/cellgames/celltest.h"
#include "tests/Card/solitaire/fourfree/fourfreekit.h"

namespace fourfree_play_tests {

using namespace fourfree_test;
using sol_kit::SolKitTable;

constexpr int kMixes[] = {0};
// A deal with a free cell never ends by itself; the cap stays below a card's 500-move undo
// history, so the player can still undo a capped deal back to its start.
constexpr int kActionCap = 400;

class FourFreePlayTest : public cell_kit::CellGameTest<FreeCell> {
protected:
    FourFreePlayTest() : CellGameTest(Variant()) {}
};

TEST_F(FourFreePlayTest, RandomPlayKeepsTheKitsInvariants) {
    PlaySeeds(1, 100, kMixes, kActionCap);
}

TEST_F(FourFreePlayTest, SlowAThousandDeals) {
    PlaySeeds(1000, 1000, kMixes, kActionCap);
}

}  // namespace fourfree_play_tests
