/*
 * Holds the table as three layout entries: the single-card first column, columns 1 to 6 and the
 * four foundations. The face-down count grows by one per column while five stay face up, giving 6
 * to 11 cards, and with the first column's one card that makes 52. The deal in the game reads
 * these quotas, so changing them changes when it ends.
 */
#include "Card/solitaire/yukon/yukonhand.h"

#include <array>

#include "Card/solitaire/sollayout.h"

namespace {

// The columns build down in another suit until the game sets its option's rule.
constexpr std::array<SolPileLayout, 3> kLayout = {{
    {.nFirst = 0,
     .nLast = 0,
     .nKind = SOL_TABLEAU,
     .nHomeX = 67,
     .nHomeY = 6,
     .nDirection = 0,
     .nMaxCards = 27,
     .nBuildRule = 8,
     .nEmptyRule = 2,
     .nRunRule = 3,
     .nFaceUp = 1,
     .bOutline = true},
    {.nFirst = 1,
     .nLast = 6,
     .nKind = SOL_TABLEAU,
     .nHomeX = 149,
     .nHomeY = 6,
     .nStepX = 82,
     .nDirection = 0,
     .nMaxCards = 27,
     .nBuildRule = 8,
     .nEmptyRule = 2,
     .nRunRule = 3,
     .nFaceDown = 1,
     .nFaceDownStep = 1,
     .nFaceUp = 5,
     .bOutline = true},
    {.nFirst = 7,
     .nLast = 10,
     .nKind = SOL_FOUNDATION,
     .nHomeX = 703,
     .nHomeY = 38,
     .nStepY = 113,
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

void YukonHand::Layout(int index) {
    // The index selects the entry whose range contains it.
    ApplyPileLayout(*this, index, kLayout);
}
