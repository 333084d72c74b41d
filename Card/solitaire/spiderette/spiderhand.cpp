#include "Card/solitaire/spiderette/spiderhand.h"

#include <array>

#include "Card/solitaire/sollayout.h"

namespace {

// Two cards face down under one until the game sets its option's quota.
constexpr std::array<SolPileLayout, 1> kLayout = {{
    {.nFirst = 0,
     .nLast = 6,
     .nKind = SOL_TABLEAU,
     .nHomeX = 113,
     .nHomeY = 9,
     .nStepX = 83,
     .nDirection = 0,
     .nMaxCards = 25,
     .nBuildRule = 2,
     .nEmptyRule = 4,
     .nRunRule = 1,
     .nFaceDown = 2,
     .nFaceUp = 1,
     .bOutline = true},
}};

}  // namespace

void SpiderHand::Layout(int index) {
    ApplyPileLayout(*this, index, kLayout);
}
