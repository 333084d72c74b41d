/*
 * Places the rows and foundations from a constant table and moves the point where a pile's next
 * card goes. Advancing and retreating use the same steps, so taking a card back undoes exactly
 * what adding it did.
 */
#include "Card/solitaire/fortress/fortresshand.h"

#include <array>

#include "Card/solitaire/sollayout.h"

namespace {

constexpr int kFanStepDown = 25;
// The rows have direction 1 and use this step: from the first to the thirteenth card of a full row
// is 12 * 20 = 240 pixels.
constexpr int kFanStepRight = 20;

// The rows take any card and the foundations any first card until the game sets its options'
// rules.
constexpr std::array<SolPileLayout, 3> kLayout = {{
    {.nFirst = 0,
     .nLast = 4,
     .nKind = SOL_TABLEAU,
     .nHomeX = 44,
     .nHomeY = 4,
     .nStepY = 113,
     .nDirection = 1,
     .nMaxCards = 13,
     .nBuildRule = 3,
     .nEmptyRule = 4,
     .bWrapRanks = true,
     .bOutline = true},
    {.nFirst = 5,
     .nLast = 9,
     .nKind = SOL_TABLEAU,
     .nHomeX = 460,
     .nHomeY = 4,
     .nStepY = 113,
     .nDirection = 1,
     .nMaxCards = 13,
     .nBuildRule = 3,
     .nEmptyRule = 4,
     .bWrapRanks = true,
     .bOutline = true},
    {.nFirst = 10,
     .nLast = 13,
     .nKind = SOL_FOUNDATION,
     .nHomeX = 362,
     .nHomeY = 18,
     .nStepY = 125,
     .nDirection = -1,
     .bSpread = false,
     .nMaxCards = 13,
     .nBuildRule = 4,
     .nEmptyRule = 3,
     .nLock = 2,
     .bWrapRanks = true,
     .bPileView = true,
     .bOutline = true},
}};

}  // namespace

void FortressHand::Layout(int index) {
    ApplyPileLayout(*this, index, kLayout);
}

// The foundations have direction -1, which matches neither test, so their cards stack on one spot.
void FortressHand::AdvanceFan() {
    if (GetDirection() == 0) SetNextY(GetNextY() + kFanStepDown);
    if (GetDirection() == 1) SetNextX(GetNextX() + kFanStepRight);
}

void FortressHand::RetreatFan() {
    if (GetDirection() == 0) SetNextY(GetNextY() - kFanStepDown);
    if (GetDirection() == 1) SetNextX(GetNextX() - kFanStepRight);
}
