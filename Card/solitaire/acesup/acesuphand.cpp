/*
 * Places the six Aces Up piles and decides which cards each one takes. A drop must pass the size
 * limit and the source check before the rule for the pile's kind is asked; a discard also depends
 * on the top cards of the four piles, read through m_game.
 */
#include "Card/solitaire/acesup/acesuphand.h"

#include <array>

#include "Card/solitaire/solcard.h"
#include "Card/solitaire/solgame.h"
#include "Card/solitaire/sollayout.h"

namespace {

constexpr int kHandAce = 14;
constexpr int kPileXs[4] = {227, 317, 407, 497};

// A pile needs room for 13 at most: one card dealt and 48 / 4 = 12 from the stock. The waste
// cell's limit of 5 is written out again in AcesUp::HasMovesLeft, so change both together.
constexpr std::array<SolPileLayout, 3> kLayout = {{
    {.nFirst = 0,
     .nLast = 3,
     .nKind = SOL_TABLEAU,
     .nHomeY = 10,
     .pHomeXs = kPileXs,
     .nDirection = 0,
     .bSpread = true,
     .nMaxCards = 13,
     .nBuildRule = 0,
     .nEmptyRule = 4,
     .nFaceUp = 1,
     .bOutline = true},
    // The waste cell: its cards never leave.
    {.nFirst = 4,
     .nLast = 4,
     .nKind = SOL_WASTE,
     .nHomeX = 72,
     .nHomeY = 80,
     .nDirection = 0,
     .bSpread = true,
     .nMaxCards = 5,
     .nBuildRule = 10,
     .nEmptyRule = 4,
     .nLock = 2,
     .bWrapRanks = true,
     .nFaceUp = 1,
     .bOutline = true},
    {.nFirst = 5,
     .nLast = 5,
     .nKind = SOL_FOUNDATION,
     .nHomeX = 652,
     .nHomeY = 130,
     .nDirection = -1,
     .bSpread = false,
     .nMaxCards = 52,
     .nBuildRule = 10,
     .nEmptyRule = 4,
     .nLock = 2,
     .bWrapRanks = true,
     .bPileView = true,
     .bOutline = true},
}};

}  // namespace

void AcesUpHand::Layout(int index) {
    ApplyPileLayout(*this, index, kLayout);
}

bool AcesUpHand::CanAccept(SolCard* card) {
    if (!card) return false;
    if (GetKind() == SOL_WASTE && card->GetRank() == kHandAce) return false;
    if (Size() >= m_nMaxCards || !IsSourceFree(card)) return false;
    if (GetKind() == SOL_WASTE) return !m_game.GetRuleFlag(0);
    if (GetKind() == SOL_TABLEAU) return Size() == 0;
    if (GetKind() != SOL_FOUNDATION) return false;
    // A 9 can go while a queen (12) of its suit is on top of a pile. The card's own pile needs no
    // exception, since its rank is not above itself, and an ace at 14 never finds a higher card.
    for (int p = 0; p < 4; ++p) {
        const SolCard* top = m_game.GetHand(p)->GetTopCard();
        if (top && top->GetSuit() == card->GetSuit() && top->GetRank() > card->GetRank()) return true;
    }
    return false;
}
