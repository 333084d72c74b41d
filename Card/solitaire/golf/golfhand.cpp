/*
 * Places Golf's eight piles and adds its king rule to the shared pile behaviour. Layout hands the
 * table below to the common placing code, CanAccept runs the no-kings test ahead of the base
 * class's own, and the two fan methods shift the next card's position by equal steps in opposite
 * directions, so a card added and taken back leaves it where it was.
 */
#include "Card/solitaire/golf/golfhand.h"

#include <array>

#include "Card/solitaire/solcard.h"
#include "Card/solitaire/solgame.h"
#include "Card/solitaire/sollayout.h"

namespace {

constexpr int kFanStepDown = 32;
constexpr int kFanStepRight = 20;

constexpr std::array<SolPileLayout, 2> kLayout = {{
    {.nFirst = 0,
     .nLast = kGolfColumns - 1,
     .nKind = SOL_TABLEAU,
     .nHomeX = 110,
     .nHomeY = 12,
     .nStepX = 84,
     .nDirection = 0,
     .nMaxCards = 5,
     .nLock = 1,
     .bWrapRanks = true,
     .nFaceUp = 5,
     .bOutline = true},
    {.nFirst = kGolfFoundation,
     .nLast = kGolfFoundation,
     .nKind = SOL_FOUNDATION,
     .nHomeX = 412,
     .nHomeY = 456,
     .bSpread = false,
     .nMaxCards = 52,
     .nBuildRule = 3,
     .nEmptyRule = 4,
     .nLock = 2,
     .bPileView = true,
     .bOutline = true},
}};

}  // namespace

void GolfHand::Layout(int index) {
    ApplyPileLayout(*this, index, kLayout);
}

bool GolfHand::CanAccept(SolCard* card) {
    SolCard* top = GetTopCard();
    // An empty foundation has no top card and falls through to the base test, as the columns do.
    if (GetId() == kGolfFoundation && top && top->GetRank() == 13 && GetGame().GetRuleFlag(1)) return false;
    return SolHand::CanAccept(card);
}

void GolfHand::AdvanceFan() {
    if (GetDirection() == 0) SetNextY(GetNextY() + kFanStepDown);
    if (GetDirection() == 1) SetNextX(GetNextX() + kFanStepRight);
}

void GolfHand::RetreatFan() {
    if (GetDirection() == 0) SetNextY(GetNextY() - kFanStepDown);
    if (GetDirection() == 1) SetNextX(GetNextX() - kFanStepRight);
}
