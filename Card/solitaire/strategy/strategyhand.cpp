/*
 * Lays out the thirteen piles and adds this game's two rules to the base pile. CanAccept holds the
 * foundations back until the stock and the flip pile are empty, while RemoveCard refills the flip
 * pile from the stock. Both look at the other piles through m_game.
 */
#include "Card/solitaire/strategy/strategyhand.h"

#include <array>

#include "Card/solitaire/solcard.h"
#include "Card/solitaire/solgame.h"
#include "Card/solitaire/sollayout.h"
#include "Card/solitaire/solstock.h"

namespace {

constexpr int kHandFlip = 8;
constexpr int kColumnXs[8] = {78, 159, 241, 322, 404, 485, 567, 648};
constexpr int kFoundationXs[4] = {92, 182, 474, 566};

constexpr std::array<SolPileLayout, 3> kLayout = {{
    {.nFirst = 0,
     .nLast = 7,
     .nKind = SOL_TABLEAU,
     .nHomeY = 10,
     .pHomeXs = kColumnXs,
     .nDirection = 0,
     .bSpread = true,
     .nMaxCards = 13,
     .nBuildRule = 10,
     .nEmptyRule = 4,
     .nLock = 1,
     .bWrapRanks = true,
     .bOutline = true},
    {.nFirst = 8,
     .nLast = 8,
     .nKind = SOL_FLIP,
     .nHomeX = 365,
     .nHomeY = 395,
     .nDirection = -1,
     .bSpread = false,
     .nMaxCards = 1,
     .nBuildRule = 10,
     .nEmptyRule = 4,
     .bPileView = true,
     .bOutline = true},
    {.nFirst = 9,
     .nLast = 12,
     .nKind = SOL_FOUNDATION,
     .nHomeY = 393,
     .pHomeXs = kFoundationXs,
     .nDirection = -1,
     .bSpread = false,
     .nMaxCards = 13,
     .nBuildRule = 4,
     .nEmptyRule = 4,
     .nLock = 2,
     .nFaceUp = 1,
     .bPileView = true,
     .bOutline = true},
}};

}  // namespace

void StrategyHand::Layout(int index) {
    ApplyPileLayout(*this, index, kLayout);
}

bool StrategyHand::CanAccept(SolCard* card) {
    const SolHand* source = card ? card->GetPile() : nullptr;
    const bool fromColumn = source && source->GetKind() == SOL_TABLEAU;
    if (GetKind() == SOL_FOUNDATION || (GetKind() == SOL_TABLEAU && fromColumn)) {
        // A card still lying on the flip pile counts too, so even the last one must go to a column
        // before a foundation opens.
        const SolStock* stock = m_game.GetStock();
        if ((stock && stock->GetCount() > 0) || m_game.GetHand(kHandFlip)->Size() > 0) return false;
    }
    return SolHand::CanAccept(card);
}

void StrategyHand::RemoveCard(SolCard* card) {
    // The card leaves first, because the flip pile holds only one and must be empty before the
    // stock turns the next.
    SolHand::RemoveCard(card);
    // An undo that takes a card off the flip pile must not draw another, or it would make a new
    // move while reversing an old one.
    if (m_game.m_bUndoing || GetKind() != SOL_FLIP) return;
    if (SolStock* stock = m_game.GetStock(); stock && stock->GetCount() > 0) stock->DrawCards();
}
