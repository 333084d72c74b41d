/*
 * Describes where the seventeen piles stand and which rules they follow, and hands that table to
 * the shared layout code for each pile. The columns share one builder because their two rows
 * differ only in pile range, height and X positions.
 */
#include "Card/solitaire/bakersdozen/bakershand.h"

#include <array>

#include "Card/solitaire/sollayout.h"

namespace {

// Each table needs one entry per pile in its range: seven for columns 0 to 6, six for 7 to 12,
// four for the foundations.
constexpr int kTopRowXs[7] = {73, 153, 234, 313, 394, 473, 554};
constexpr int kBottomRowXs[6] = {97, 176, 257, 337, 417, 497};
constexpr int kFoundationYs[4] = {21, 147, 273, 399};

// The columns: one card dealt face down, the rest face up; an emptied column takes nothing.
constexpr SolPileLayout Columns(int first, int last, int y, const int* xs) {
    return {.nFirst = first,
            .nLast = last,
            .nKind = SOL_TABLEAU,
            .nHomeY = y,
            .pHomeXs = xs,
            .nDirection = 0,
            .bSpread = true,
            .nMaxCards = 11,
            .nBuildRule = 2,
            .nEmptyRule = 0,
            .nFaceDown = 1};
}

constexpr std::array<SolPileLayout, 3> kLayout = {{
    Columns(0, 6, 3, kTopRowXs),
    Columns(7, 12, 293, kBottomRowXs),
    {.nFirst = 13,
     .nLast = 16,
     .nKind = SOL_FOUNDATION,
     .nHomeX = 703,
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

void BakersHand::Layout(int index) {
    ApplyPileLayout(*this, index, kLayout);
}
