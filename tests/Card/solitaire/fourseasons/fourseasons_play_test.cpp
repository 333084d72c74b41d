// Four Seasons played by the kit: the seeded random player.
#include <gtest/gtest.h>

#include "Card/solitaire/fourseasonssearchstate.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/random.h"
#include "tests/Card/solitaire/cellgames/celltest.h"
#include "tests/Card/solitaire/fourseasons/fourseasonskit.h"

namespace fourseasons_play_tests {

using namespace fourseasons_test;

constexpr int kMixes[] = {0};
// A card can go back and forth between empty cross piles for ever; the cap stays below a card's
// undo history.
constexpr int kActionCap = 200;

class FourSeasonsPlayTest : public cell_kit::CellGameTest<FourSeasons> {
protected:
    FourSeasonsPlayTest() : CellGameTest(Variant()) {}
};

TEST_F(FourSeasonsPlayTest, RandomPlayKeepsTheKitsInvariants) {
    PlaySeeds(1, 100, kMixes, kActionCap);
}

TEST_F(FourSeasonsPlayTest, SlowAThousandDeals) {
    PlaySeeds(1000, 1000, kMixes, kActionCap);
}

}  // namespace fourseasons_play_tests
