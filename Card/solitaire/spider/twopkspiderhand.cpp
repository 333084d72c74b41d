/*
 * Supplies the table from which ApplyPileLayout sets up a column by its index.
 */
#include "Card/solitaire/spider/twopkspiderhand.h"

#include <array>

#include "Card/solitaire/sollayout.h"

namespace {

// Two groups, because the first four columns hold one more face-down card. The second goes on at
// the same spacing: 11 + 4 * 78 = 323.
constexpr std::array<SolPileLayout, 2> kLayout = {{
    {.nFirst = 0,
     .nLast = 3,
     .nKind = SOL_TABLEAU,
     .nHomeX = 11,
     .nHomeY = 9,
     .nStepX = 78,
     .nDirection = 0,
     .nMaxCards = 25,
     .nBuildRule = 2,
     .nEmptyRule = 4,
     .nRunRule = 1,
     .nFaceDown = 5,
     .nFaceUp = 1,
     .bOutline = true},
    {.nFirst = 4,
     .nLast = 9,
     .nKind = SOL_TABLEAU,
     .nHomeX = 323,
     .nHomeY = 9,
     .nStepX = 78,
     .nDirection = 0,
     .nMaxCards = 25,
     .nBuildRule = 2,
     .nEmptyRule = 4,
     .nRunRule = 1,
     .nFaceDown = 4,
     .nFaceUp = 1,
     .bOutline = true},
}};

}  // namespace

void TwoPkSpiderHand::Layout(int index) {
    ApplyPileLayout(*this, index, kLayout);
}
