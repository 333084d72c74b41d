/*
 * Gives Eliminator's piles their places and starting rules, and lets the reserve cell refuse cards
 * when its option is off.
 */
#include "Card/solitaire/eliminator/eliminatorhand.h"

#include <array>

#include "Card/solitaire/solgame.h"
#include "Card/solitaire/sollayout.h"

namespace {

constexpr int kColumnXs[4] = {117, 227, 337, 447};
// The foundations fill two columns row by row: pile 5 at 618, 20, pile 6 at 707, 20 and pile 7 at
// 618, 146. Ranks wrap between king and ace, so one foundation can take all 52 cards and its
// nMaxCards must allow that.
constexpr int kFoundationXs[8] = {618, 707, 618, 707, 618, 707, 618, 707};
constexpr int kFoundationYs[8] = {20, 20, 146, 146, 272, 272, 398, 398};

// The reserve's empty rule and the foundations' build rule follow the options
// (Eliminator::ApplyRules).
constexpr std::array<SolPileLayout, 3> kLayout = {{
    {.nFirst = 0,
     .nLast = 3,
     .nKind = SOL_TABLEAU,
     .nHomeY = 20,
     .pHomeXs = kColumnXs,
     .nDirection = 0,
     .bSpread = true,
     .nMaxCards = 13,
     .nBuildRule = 0,
     .nEmptyRule = 0,
     .nLock = 1,
     .nFaceUp = 13},
    {.nFirst = 4,
     .nLast = 4,
     .nKind = SOL_RESERVE,
     .nHomeX = 460,
     .nHomeY = 365,
     .nDirection = -1,
     .bSpread = false,
     .nMaxCards = 1,
     .nBuildRule = 10,
     .nEmptyRule = 0,
     .nLock = 1,
     .bWrapRanks = true,
     .bOutline = true},
    {.nFirst = 5,
     .nLast = 12,
     .nKind = SOL_FOUNDATION,
     .pHomeXs = kFoundationXs,
     .pHomeYs = kFoundationYs,
     .nDirection = -1,
     .bSpread = false,
     .nMaxCards = 52,
     .nBuildRule = 3,
     .nEmptyRule = 4,
     .nLock = 2,
     .bWrapRanks = true,
     .bPileView = true,
     .bOutline = true},
}};

}  // namespace

void EliminatorHand::Layout(int index) {
    ApplyPileLayout(*this, index, kLayout);
}

bool EliminatorHand::CanAccept(SolCard* card) {
    // The reserve is decided here without the base rules: a null card, the option (flag 1) being
    // off or a card already in the cell means refusal.
    if (GetKind() == SOL_RESERVE) return card && m_game.GetRuleFlag(1) && Size() == 0;
    return SolHand::CanAccept(card);
}
