/*
 * Places the fifteen Bristol piles from one layout table and moves the point where a pile's next
 * card goes. CanAccept puts one extra test ahead of the SolHand rules. AdvanceFan and RetreatFan
 * shift the next-card position by equal steps, so taking a card off undoes what adding it did.
 */
#include "Card/solitaire/bristol/bristolhand.h"

#include <array>

#include "Card/solitaire/solcard.h"
#include "Card/solitaire/sollayout.h"

namespace {

constexpr int kFanStepDown = 18;
constexpr int kFanStepRight = 20;
constexpr int kColumnXs[] = {50, 128, 206, 284, 363, 441, 520, 598};

// The columns' empty rule and the foundations' build rule follow the options (CreatePiles).
constexpr std::array<SolPileLayout, 3> kLayout = {{
    {.nFirst = 0,
     .nLast = kBristolColumns - 1,
     .nKind = SOL_TABLEAU,
     .nHomeY = 12,
     .pHomeXs = kColumnXs,
     .nDirection = 0,
     .nMaxCards = 15,
     .nBuildRule = 2,
     .bOutline = true},
    {.nFirst = kBristolFirstReserve,
     .nLast = kBristolLastReserve,
     .nKind = SOL_FLIP,
     .nHomeX = 272,
     .nHomeY = 424,
     .nStepX = 90,
     .bSpread = false,
     .nMaxCards = 13,
     .nEmptyRule = 4,
     .bPileView = true,
     .bOutline = true},
    {.nFirst = kBristolFirstFoundation,
     .nLast = kBristolLastFoundation,
     .nKind = SOL_FOUNDATION,
     .nHomeX = 711,
     .nHomeY = 32,
     .nStepY = 126,
     .bSpread = false,
     .nMaxCards = 13,
     .nBuildRule = 1,
     .nEmptyRule = 1,
     .nLock = 2,
     .bPileView = true,
     .bOutline = true},
}};

}  // namespace

void BristolHand::Layout(int index) {
    ApplyPileLayout(*this, index, kLayout);
}

// A null card, or one that lies on no pile, skips the reserve test and is left to
// SolHand::CanAccept.
bool BristolHand::CanAccept(SolCard* card) {
    SolHand* source = card ? card->GetPile() : nullptr;
    if (source && source->GetKind() == SOL_FLIP && source->GetTopCard() != card) return false;
    return SolHand::CanAccept(card);
}

// A column starts at y 12, so its cards lie at 12, 30, 48 and so on. Directions other than 0 and 1
// leave the position alone.
void BristolHand::AdvanceFan() {
    if (GetDirection() == 0) SetNextY(GetNextY() + kFanStepDown);
    if (GetDirection() == 1) SetNextX(GetNextX() + kFanStepRight);
}

// Must mirror AdvanceFan step for step, or the next card lands off the fan.
void BristolHand::RetreatFan() {
    if (GetDirection() == 0) SetNextY(GetNextY() - kFanStepDown);
    if (GetDirection() == 1) SetNextX(GetNextX() - kFanStepRight);
}
