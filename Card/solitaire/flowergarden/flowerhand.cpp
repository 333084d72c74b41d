/*
 * Sets up the piles of this game from one constant table. A pile's index picks the run it falls
 * in: 0 to 5 are tableau, 6 is the reserve and 7 to 10 the foundations, and that run supplies its
 * place and rules.
 */
#include "Card/solitaire/flowergarden/flowerhand.h"

#include <array>

#include "Card/solitaire/sollayout.h"

namespace {

constexpr int kBedXs[6] = {111, 197, 283, 370, 456, 542};
constexpr int kFoundationYs[4] = {26, 145, 265, 385};

// The limits of 14 and 22 cards equal the slots the save record keeps for a bed and for the
// bouquet, so change them together.
constexpr std::array<SolPileLayout, 3> kLayout = {{
    {.nFirst = 0,
     .nLast = 5,
     .nKind = SOL_TABLEAU,
     .nHomeY = 11,
     .pHomeXs = kBedXs,
     .nDirection = 0,
     .bSpread = true,
     .nMaxCards = 14,
     .nBuildRule = 2,
     .nEmptyRule = 4,
     .bWrapRanks = true,
     .nFaceUp = 5,
     .bOutline = true},
    // The bouquet takes nothing; its cards leave from anywhere in it.
    {.nFirst = 6,
     .nLast = 6,
     .nKind = SOL_RESERVE,
     .nHomeX = 110,
     .nHomeY = 390,
     .nDirection = 1,
     .bSpread = true,
     .nMaxCards = 22,
     .nBuildRule = 0,
     .nEmptyRule = 4,
     .nFaceUp = 22},
    {.nFirst = 7,
     .nLast = 10,
     .nKind = SOL_FOUNDATION,
     .nHomeX = 671,
     .pHomeYs = kFoundationYs,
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

void FlowerHand::Layout(int index) {
    ApplyPileLayout(*this, index, kLayout);
}
