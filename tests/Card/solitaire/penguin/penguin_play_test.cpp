// Penguin played by the kit: the seeded random player over the option mixes.
#include <gtest/gtest.h>

#include "Card/solitaire/penguinsearchstate.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/random.h"
#include "tests/Card/solitaire/cellgames/celltest.h"
#include "tests/Card/solitaire/penguin/penguinkit.h"

namespace penguin_play_tests {

using namespace penguin_test;

constexpr int kMixes[] = {0, kFillingRestricted, kFourthFirst, kFillingRestricted | kFourthFirst};
// A deal with a free cell never ends by itself; the cap stays below a card's undo history.
constexpr int kActionCap = 400;

class PenguinPlayTest : public cell_kit::CellGameTest<Penguin> {
protected:
    PenguinPlayTest() : CellGameTest(Variant()) {}
};

TEST_F(PenguinPlayTest, RandomPlayKeepsTheKitsInvariantsInEveryOptionMix) {
    PlaySeeds(1, 100, kMixes, kActionCap);
}

TEST_F(PenguinPlayTest, SlowAThousandDealsAcrossTheOptionMixes) {
    PlaySeeds(1000, 1000, kMixes, kActionCap);
}

}  // namespace penguin_play_tests
