/*
 * Places Klondike's twelve piles and adds one rule of its own about cards coming from the waste.
 * Layout hands the table below to the common placing code, CanAccept narrows the base class's
 * answer, and the two fan methods move the next card's position forward and back by the same step.
 */
#include "Card/solitaire/klondike/klonhand.h"

#include <array>

#include "Card/solitaire/solcard.h"
#include "Card/solitaire/sollayout.h"

namespace {

constexpr int kFanStepDown = 18;
constexpr int kFanStepRight = 20;

// Face-down cards grow by one a column, so column 3 starts with 3 down and 1 up. The columns take
// 28 cards in all, and the waste has room for the other 24.
constexpr std::array<SolPileLayout, 3> kLayout = {{
    // The columns: column i gets i cards face down and one face up.
    {.nFirst = 0,
     .nLast = 6,
     .nKind = SOL_TABLEAU,
     .nHomeX = 140,
     .nHomeY = 10,
     .nStepX = 92,
     .nDirection = 0,
     .bSpread = true,
     .nMaxCards = 13,
     .nMaxStep = 1,
     .nBuildRule = 7,
     .nEmptyRule = 2,
     .nRunRule = 2,
     .nLock = 0,
     .nFaceDown = 0,
     .nFaceDownStep = 1,
     .nFaceUp = 1,
     .bPileView = false,
     .bOutline = true},
    {.nFirst = 7,
     .nLast = 10,
     .nKind = SOL_FOUNDATION,
     .nHomeX = 20,
     .nHomeY = 22,
     .nStepY = 125,
     .nDirection = -1,
     .bSpread = false,
     .nMaxCards = 13,
     .nBuildRule = 4,
     .nEmptyRule = 1,
     .nRunRule = 0,
     .nLock = 2,
     .bPileView = true,
     .bOutline = true},
    {.nFirst = 11,
     .nLast = 11,
     .nKind = SOL_WASTE,
     .nHomeX = 406,
     .nHomeY = 456,
     .nDirection = -1,
     .bSpread = false,
     .nMaxCards = 24,
     .nBuildRule = 10,
     .nEmptyRule = 4,
     .nRunRule = 0,
     .nLock = 0,
     .bPileView = true,
     .bOutline = true},
}};

}  // namespace

void KlonHand::Layout(int index) {
    ApplyPileLayout(*this, index, kLayout);
}

bool KlonHand::CanAccept(SolCard* card) {
    // The pile's own test first: it turns most cards away.
    if (!SolHand::CanAccept(card)) return false;
    SolHand* source = card->GetPile();
    // Only the top card may leave the waste. A card that lies in no pile passes.
    return !source || source->GetKind() != SOL_WASTE || source->GetTopCard() == card;
}

// Foundations and waste have direction -1, so neither test applies and their cards share one spot.
void KlonHand::AdvanceFan() {
    if (GetDirection() == 0) SetNextY(GetNextY() + kFanStepDown);
    if (GetDirection() == 1) SetNextX(GetNextX() + kFanStepRight);
}

// Must use the same steps as AdvanceFan, or the column's next card would land out of line after
// one is taken away.
void KlonHand::RetreatFan() {
    if (GetDirection() == 0) SetNextY(GetNextY() - kFanStepDown);
    if (GetDirection() == 1) SetNextX(GetNextX() - kFanStepRight);
}
