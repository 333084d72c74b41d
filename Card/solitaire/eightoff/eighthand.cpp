/*
 * Places Eight Off's twenty piles from one table and moves the spot where a pile's next card
 * lands. Layout hands the pile's number to ApplyPileLayout, which works from the row whose nFirst
 * to nLast range holds it; AdvanceFan and RetreatFan then shift that spot by the direction the row
 * set.
 */
#include "Card/solitaire/eightoff/eighthand.h"

#include <array>

#include "Card/solitaire/sollayout.h"

namespace {

constexpr int kFanStepDown = 18;
constexpr int kFanStepRight = 20;

constexpr int kFoundationYs[4] = {21, 147, 273, 399};

constexpr std::array<SolPileLayout, 3> kLayout = {{
    {.nFirst = 0,
     .nLast = 7,
     .nKind = SOL_TABLEAU,
     .nHomeX = 20,
     .nHomeY = 5,
     .nStepX = 85,
     .nDirection = 0,
     .bSpread = true,
     .nMaxCards = 11,
     .nBuildRule = 5,
     .nEmptyRule = 4,
     .bPileView = false,
     .bOutline = true},
    {.nFirst = 8,
     .nLast = 15,
     .nKind = SOL_RESERVE,
     .nHomeX = 20,
     .nHomeY = 425,
     .nStepX = 85,
     .nDirection = -1,
     .bSpread = false,
     .nMaxCards = 1,
     .nBuildRule = 10,
     .nEmptyRule = 4,
     .bPileView = false,
     .bOutline = true},
    {.nFirst = 16,
     .nLast = 19,
     .nKind = SOL_FOUNDATION,
     .nHomeX = 711,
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

void EightHand::Layout(int index) {
    ApplyPileLayout(*this, index, kLayout);
}

// Direction 0 fans downward and 1 to the right; cells and foundations have -1, so neither test
// holds and their cards share one spot. A column starting at y 5 has its next spot at 5 + 3 * 18 =
// 59 after three cards.
void EightHand::AdvanceFan() {
    if (GetDirection() == 0) SetNextY(GetNextY() + kFanStepDown);
    if (GetDirection() == 1) SetNextX(GetNextX() + kFanStepRight);
}

void EightHand::RetreatFan() {
    if (GetDirection() == 0) SetNextY(GetNextY() - kFanStepDown);
    if (GetDirection() == 1) SetNextX(GetNextX() - kFanStepRight);
}
