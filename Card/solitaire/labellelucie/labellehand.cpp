#include "Card/solitaire/labellelucie/labellehand.h"

#include <array>

#include "Card/solitaire/sollayout.h"

namespace {

constexpr int kFanXs[8] = {33, 113, 193, 274, 354, 434, 515, 595};
constexpr int kFoundationYs[4] = {18, 138, 258, 378};

// Eight fans at y: down in suit, an emptied fan takes nothing.
constexpr SolPileLayout Fans(int first, int y) {
    return {.nFirst = first,
            .nLast = first + 7,
            .nKind = SOL_TABLEAU,
            .nHomeY = y,
            .pHomeXs = kFanXs,
            .nDirection = 0,
            .bSpread = true,
            .nMaxCards = 7,
            .nBuildRule = 5,
            .nEmptyRule = 0};
}

constexpr std::array<SolPileLayout, 3> kLayout = {{
    Fans(0, 4),
    Fans(8, 274),
    // The aces are dealt onto them, so an empty one takes nothing.
    {.nFirst = 16,
     .nLast = 19,
     .nKind = SOL_FOUNDATION,
     .nHomeX = 703,
     .pHomeYs = kFoundationYs,
     .nDirection = -1,
     .bSpread = false,
     .nMaxCards = 13,
     .nBuildRule = 4,
     .nEmptyRule = 0,
     .nLock = 2,
     .bPileView = true,
     .bOutline = true},
}};

}  // namespace

void LaBelleHand::Layout(int index) {
    ApplyPileLayout(*this, index, kLayout);
}
