/*
 * Places columns, cells and foundations from one table and moves the next-card position as cards
 * come and go. A pile's direction decides the step: 0 goes down, 1 goes right, and the
 * foundations' -1 leaves the position alone, so their cards lie on one another.
 */
#include "Card/solitaire/seahaven/seahavenhand.h"

#include <array>

#include "Card/solitaire/sollayout.h"

namespace {

constexpr int kFanStepDown = 17;
constexpr int kFanStepRight = 20;

constexpr int kColumnXs[10] = {10, 88, 166, 244, 323, 401, 480, 558, 636, 714};
constexpr int kCellXs[4] = {244, 323, 401, 480};
constexpr int kFoundationXs[4] = {10, 88, 636, 714};

constexpr std::array<SolPileLayout, 3> kLayout = {{
    {.nFirst = 0,
     .nLast = 9,
     .nKind = SOL_TABLEAU,
     .nHomeY = 130,
     .pHomeXs = kColumnXs,
     .nDirection = 0,
     .bSpread = true,
     .nMaxCards = 18,
     .nBuildRule = 5,
     .nEmptyRule = 2,
     .bPileView = false,
     .bOutline = true},
    {.nFirst = 10,
     .nLast = 13,
     .nKind = SOL_RESERVE,
     .nHomeY = 10,
     .pHomeXs = kCellXs,
     .nDirection = 0,
     .bSpread = true,
     .nMaxCards = 1,
     .nBuildRule = 10,
     .nEmptyRule = 4,
     .bPileView = false,
     .bOutline = true},
    {.nFirst = 14,
     .nLast = 17,
     .nKind = SOL_FOUNDATION,
     .nHomeY = 10,
     .pHomeXs = kFoundationXs,
     .nDirection = -1,
     .bSpread = false,
     .nMaxCards = 13,
     .nBuildRule = 4,
     .nEmptyRule = 1,
     .nLock = 2,
     .bPileView = true,
     .bOutline = true},
}};

}  // namespace

void SeaHavenHand::Layout(int index) {
    ApplyPileLayout(*this, index, kLayout);
}

// A column starting at y 130 has its third card at 130 + 2 * 17 = 164.
void SeaHavenHand::AdvanceFan() {
    if (GetDirection() == 0) SetNextY(GetNextY() + kFanStepDown);
    if (GetDirection() == 1) SetNextX(GetNextX() + kFanStepRight);
}

// Must take back exactly what AdvanceFan added, or a column's next card would drift from its place
// after cards are removed.
void SeaHavenHand::RetreatFan() {
    if (GetDirection() == 0) SetNextY(GetNextY() - kFanStepDown);
    if (GetDirection() == 1) SetNextX(GetNextX() - kFanStepRight);
}
