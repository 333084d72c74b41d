// Canfield played by the kit: the seeded random player over the option mixes.
#include <gtest/gtest.h>

#include "Card/solitaire/canfieldsearchstate.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/random.h"
#include "tests/Card/solitaire/canfield/canfieldkit.h"
#include "tests/Card/solitaire/cellgames/celltest.h"

namespace canfield_play_tests {

using namespace canfield_test;

constexpr int kMixes[] = {0, kThirteen, kFullBuilds, kThirteen | kFullBuilds};
// The stock turns for ever, so a deal ends at the cap; it stays low to keep a thousand deals
// quick, and below a card's undo history.
constexpr int kActionCap = 150;

class CanfieldPlayTest : public cell_kit::CellGameTest<Canfield> {
protected:
    CanfieldPlayTest() : CellGameTest(Variant()) {}
};

TEST_F(CanfieldPlayTest, RandomPlayKeepsTheKitsInvariantsInEveryOptionMix) {
    PlaySeeds(1, 40, kMixes, kActionCap);
}

TEST_F(CanfieldPlayTest, SlowAThousandDealsAcrossTheOptionMixes) {
    PlaySeeds(1000, 1000, kMixes, kActionCap);
}

}  // namespace canfield_play_tests
