/*
 * Places Baroness's columns, discards and extra piles, spaces their cards, and drops the player's
 * selection when the stock turns a card. The steps for adding and removing a card mirror each
 * other, so the next-card position returns to where it was.
 */
#include "Card/solitaire/baroness/baronesshand.h"

#include <array>

#include "Card/solitaire/solcard.h"
#include "Card/solitaire/solgame.h"
#include "Card/solitaire/sollayout.h"

namespace {

constexpr int kFanStepDown = 25;
constexpr int kFanStepRight = 20;
constexpr int kExtraXs[] = {502, 595};

constexpr std::array<SolPileLayout, 3> kLayout = {{
    {.nFirst = 0,
     .nLast = kBaronessColumns - 1,
     .nKind = SOL_TABLEAU,
     .nHomeX = 57,
     .nHomeY = 68,
     .nStepX = 90,
     .nDirection = 0,
     .nMaxCards = 13,
     .nEmptyRule = 4,
     .bOutline = true},
    {.nFirst = kBaronessDiscards,
     .nLast = kBaronessDiscards,
     .nKind = SOL_FOUNDATION,
     .nHomeX = 707,
     .nHomeY = 18,
     .nDirection = 0,
     .bSpread = false,
     .nMaxCards = 52,
     .nBuildRule = 10,
     .nEmptyRule = 4,
     .nLock = 2,
     .bWrapRanks = true,
     .bPileView = true,
     .bOutline = true},
    {.nFirst = kBaronessFirstExtra,
     .nLast = kBaronessLastExtra,
     .nKind = SOL_TABLEAU,
     .nHomeY = 68,
     .pHomeXs = kExtraXs,
     .nDirection = 0,
     .nMaxCards = 1,
     .nEmptyRule = 4,
     .bOutline = true},
}};

}  // namespace

void BaronessHand::Layout(int index) {
    ApplyPileLayout(*this, index, kLayout);
}

void BaronessHand::AddCard(SolCard* card) {
    Solitaire_Game& game = GetGame();
    // A card without a pile comes from the stock. This is tested before the inherited AddCard,
    // which may give it one. The opening deal and undo also add cards but leave the selection
    // alone.
    if (card && !card->GetPile() && !game.m_bDealing && !game.m_bUndoing) game.ClearSelection();
    SolHand::AddCard(card);
}

void BaronessHand::AdvanceFan() {
    if (GetDirection() == 0) SetNextY(GetNextY() + kFanStepDown);
    if (GetDirection() == 1) SetNextX(GetNextX() + kFanStepRight);
}

// These steps must equal AdvanceFan's: two cards added move Y by 50, and one removed brings it
// back to 25.
void BaronessHand::RetreatFan() {
    if (GetDirection() == 0) SetNextY(GetNextY() - kFanStepDown);
    if (GetDirection() == 1) SetNextX(GetNextX() - kFanStepRight);
}
