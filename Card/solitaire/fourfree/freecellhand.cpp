/*
 * Lays out columns, cells and foundations from a constant table and steps the next-card position
 * along the fan. A pile's direction chooses the axis, and retreating reverses an advance exactly.
 */
#include "Card/solitaire/fourfree/freecellhand.h"

#include <array>

#include "Card/solitaire/sollayout.h"

namespace {

// A full column of 18 cards spans 17 * 18 = 306 pixels, so from its home at 115 the last card lies
// at 421.
constexpr int kFanStepDown = 18;
constexpr int kFanStepRight = 20;

constexpr int kColumnXs[8] = {85, 163, 241, 319, 398, 476, 555, 633};
constexpr int kFoundationXs[4] = {398, 476, 555, 633};

constexpr std::array<SolPileLayout, 3> kLayout = {{
    {.nFirst = 0,
     .nLast = 7,
     .nKind = SOL_TABLEAU,
     .nHomeY = 115,
     .pHomeXs = kColumnXs,
     .nDirection = 0,
     .bSpread = true,
     .nMaxCards = 18,
     .nBuildRule = 7,
     .nEmptyRule = 4,
     .bPileView = false,
     .bOutline = true},
    {.nFirst = 8,
     .nLast = 11,
     .nKind = SOL_RESERVE,
     .nHomeY = 3,
     .pHomeXs = kColumnXs,
     .nDirection = 0,
     .bSpread = true,
     .nMaxCards = 1,
     .nBuildRule = 10,
     .nEmptyRule = 4,
     .bPileView = false,
     .bOutline = true},
    {.nFirst = 12,
     .nLast = 15,
     .nKind = SOL_FOUNDATION,
     .nHomeY = 3,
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

void FreeCellHand::Layout(int index) {
    ApplyPileLayout(*this, index, kLayout);
}

// Foundations have direction -1 and match neither test, so their next card stays on the same spot.
void FreeCellHand::AdvanceFan() {
    if (GetDirection() == 0) SetNextY(GetNextY() + kFanStepDown);
    if (GetDirection() == 1) SetNextX(GetNextX() + kFanStepRight);
}

// Must mirror AdvanceFan: a next y of 115 goes to 133 and back to 115. Unequal steps would make
// the fan drift with every card removed.
void FreeCellHand::RetreatFan() {
    if (GetDirection() == 0) SetNextY(GetNextY() - kFanStepDown);
    if (GetDirection() == 1) SetNextX(GetNextX() - kFanStepRight);
}
