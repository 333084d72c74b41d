/*
 * Places a row of Gaps on the table and guards it during an undo. The layout serves all four rows,
 * which differ only in their height. AddCard ignores cards during an undo, as SwapWithGap sets
 * both places itself, but a deal still adds them.
 */
#include "Card/solitaire/gaps/gapshand.h"

#include <array>

#include "Card/solitaire/solgame.h"
#include "Card/solitaire/sollayout.h"

namespace {

constexpr int kRowYs[4] = {34, 149, 264, 377};

constexpr std::array<SolPileLayout, 1> kLayout = {{
    {.nFirst = 0,
     .nLast = 3,
     .nKind = SOL_TABLEAU,
     .nHomeX = 61,
     .pHomeYs = kRowYs,
     .nDirection = 1,
     .bSpread = true,
     .nMaxCards = 13,
     .nBuildRule = 10,
     .nEmptyRule = 4,
     .nLock = 0,
     .nRankStep = 1,
     .nFaceUp = 13,
     .bPileView = false,
     .bOutline = false},
}};

}  // namespace

void GapsHand::Layout(int index) {
    ApplyPileLayout(*this, index, kLayout);
}

void GapsHand::AddCard(SolCard* card) {
    if (m_game.m_bUndoing && !m_game.m_bDealing) return;
    SolHand::AddCard(card);
}
