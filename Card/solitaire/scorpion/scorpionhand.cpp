/*
 * Places the seven columns from a two-entry table, split because only columns 0 to 3 start with
 * face-down cards. The second entry's x of 442 is 122 + 4 * 80, so the spacing runs on evenly
 * across the split, and a change to one entry's place or step needs the other to follow.
 */
#include "Card/solitaire/scorpion/scorpionhand.h"

#include <array>

#include "Card/solitaire/sollayout.h"

namespace {

// Columns 0..3 get two cards face down under five until the game sets its option's quotas.
constexpr std::array<SolPileLayout, 2> kLayout = {{
    {.nFirst = 0,
     .nLast = 3,
     .nKind = SOL_TABLEAU,
     .nHomeX = 122,
     .nHomeY = 3,
     .nStepX = 80,
     .nDirection = 0,
     .nMaxCards = 24,
     .nBuildRule = 5,
     .nEmptyRule = 4,
     .nRunRule = 3,
     .bWrapRanks = true,
     .nFaceDown = 2,
     .nFaceUp = 5,
     .bOutline = true},
    {.nFirst = 4,
     .nLast = 6,
     .nKind = SOL_TABLEAU,
     .nHomeX = 442,
     .nHomeY = 3,
     .nStepX = 80,
     .nDirection = 0,
     .nMaxCards = 24,
     .nBuildRule = 5,
     .nEmptyRule = 4,
     .nRunRule = 3,
     .bWrapRanks = true,
     .nFaceUp = 7,
     .bOutline = true},
}};

}  // namespace

void ScorpionHand::Layout(int index) {
    ApplyPileLayout(*this, index, kLayout);
}
