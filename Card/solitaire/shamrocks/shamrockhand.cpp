/*
 * Places the fans and foundations from a table and steps the next-card position sideways as cards
 * come and go. The fans take three table entries only because fan 13 is dealt a different number
 * of cards from its neighbours.
 */
#include "Card/solitaire/shamrocks/shamrockhand.h"

#include <array>

#include "Card/solitaire/sollayout.h"

namespace {

constexpr int kFanStep = 20;

// The two tables are read in pairs and form rows of 4, 5, 5 and 4 fans.
constexpr int kFanXs[18] = {30, 155, 280, 405, 30,  155, 280, 405, 530,
                            30, 155, 280, 405, 530, 30,  155, 280, 405};
constexpr int kFanYs[18] = {29,  29,  29,  29,  141, 141, 141, 141, 141,
                            253, 253, 253, 253, 253, 365, 365, 365, 365};

// The place tables are read from the entry's first pile, so the pointers are moved on by that
// number: Fans(13, 13, 1) starts at x 530, y 253.
SolPileLayout Fans(int first, int last, int faceUp) {
    return {.nFirst = first,
            .nLast = last,
            .nKind = SOL_TABLEAU,
            .pHomeXs = kFanXs + first,
            .pHomeYs = kFanYs + first,
            .nDirection = 1,
            .nMaxCards = 3,
            .nBuildRule = 3,
            .nEmptyRule = 0,
            .bWrapRanks = true,
            .nFaceUp = faceUp};
}

// Fan 13 gets a single card. The foundations take any first card until the game sets its
// option's rule.
const std::array<SolPileLayout, 4> kLayout = {{
    Fans(0, 12, 3),
    Fans(13, 13, 1),
    Fans(14, 17, 3),
    {.nFirst = 18,
     .nLast = 21,
     .nKind = SOL_FOUNDATION,
     .nHomeX = 703,
     .nHomeY = 29,
     .nStepY = 112,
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

void ShamrockHand::Layout(int index) {
    ApplyPileLayout(*this, index, kLayout);
}

// A fan starting at x 30 has its cards at 30, 50 and 70. RetreatFan must take back the same step.
void ShamrockHand::AdvanceFan() {
    SetNextX(GetNextX() + kFanStep);
}

void ShamrockHand::RetreatFan() {
    SetNextX(GetNextX() - kFanStep);
}
