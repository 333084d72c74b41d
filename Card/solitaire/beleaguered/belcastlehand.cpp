#include "Card/solitaire/beleaguered/belcastlehand.h"

#include <array>

#include "Card/solitaire/sollayout.h"

namespace {

constexpr int kRowYs[4] = {48, 165, 282, 399};

// Four rows at x: built down in any suit, an empty row takes only a king.
constexpr SolPileLayout Rows(int first, int x) {
    return {.nFirst = first,
            .nLast = first + 3,
            .nKind = SOL_TABLEAU,
            .nHomeX = x,
            .pHomeYs = kRowYs,
            .nDirection = 1,
            .bSpread = true,
            .nMaxCards = 13,
            .nBuildRule = 2,
            .nEmptyRule = 2,
            .bOutline = true};
}

constexpr std::array<SolPileLayout, 3> kLayout = {{
    Rows(0, 55),
    Rows(4, 473),
    // The build rule becomes up in suit with the option (BelCastle::CreatePiles).
    {.nFirst = 8,
     .nLast = 11,
     .nKind = SOL_FOUNDATION,
     .nHomeX = 362,
     .pHomeYs = kRowYs,
     .nDirection = -1,
     .bSpread = false,
     .nMaxCards = 13,
     .nBuildRule = 1,
     .nEmptyRule = 1,
     .nLock = 2,
     .bPileView = true,
     .bOutline = true},
}};

}  // namespace

void BelCastleHand::Layout(int index) {
    ApplyPileLayout(*this, index, kLayout);
}
