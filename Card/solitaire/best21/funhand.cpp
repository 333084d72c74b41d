#include "Card/solitaire/best21/funhand.h"

#include <array>

#include "Card/solitaire/solcard.h"
#include "Card/solitaire/solgame.h"
#include "Card/solitaire/sollayout.h"
#include "Card/solitaire/solstock.h"
#include "shell/look/soundnumbers.h"

namespace {

constexpr int kFanStepDown = 25;
constexpr int kFanStepRight = 20;

constexpr std::array<SolPileLayout, 3> kLayout = {{
    {.nFirst = 0,
     .nLast = kFunColumns - 1,
     .nKind = SOL_TABLEAU,
     .nHomeX = 342,
     .nHomeY = 221,
     .nStepX = 80,
     .nDirection = 0,
     .nMaxCards = 13,
     .nBuildRule = 10,
     .nEmptyRule = 4,
     .nLock = 2,
     .nFaceUp = 1,
     .bOutline = true},
    {.nFirst = kFunFlip,
     .nLast = kFunFlip,
     .nKind = SOL_FLIP,
     .nHomeX = 162,
     .nHomeY = 268,
     .nDirection = 0,
     .bSpread = false,
     .nMaxCards = 1,
     .nBuildRule = 10,
     .nEmptyRule = 4,
     .bOutline = true},
    {.nFirst = kFunDiscard,
     .nLast = kFunDiscard,
     .nKind = SOL_WASTE,
     .nHomeX = 242,
     .nHomeY = 268,
     .nDirection = 0,
     .nMaxCards = 1,
     .nBuildRule = 10,
     .nEmptyRule = 4,
     .nLock = 2,
     .bOutline = true},
}};

}  // namespace

void FunHand::Layout(int index) {
    ApplyPileLayout(*this, index, kLayout);
}

void FunHand::AddCard(SolCard* card) {
    SolHand::AddCard(card);
    if (GetKind() == SOL_TABLEAU && !m_game.m_bDealing && m_game.GetBlackjackCount(GetId()) == 21)
        m_game.PlaySound(sounds::kTwentyOne);
}

void FunHand::RemoveCard(SolCard* card) {
    SolHand::RemoveCard(card);
    if (m_game.m_bUndoing || GetKind() != SOL_FLIP || !m_game.HasMovesLeft()) return;
    if (SolStock* stock = m_game.GetStock(); stock && stock->GetCount() > 0) stock->DrawCards();
}

void FunHand::AdvanceFan() {
    if (GetDirection() == 0) SetNextY(GetNextY() + kFanStepDown);
    if (GetDirection() == 1) SetNextX(GetNextX() + kFanStepRight);
}

void FunHand::RetreatFan() {
    if (GetDirection() == 0) SetNextY(GetNextY() - kFanStepDown);
    if (GetDirection() == 1) SetNextX(GetNextX() - kFanStepRight);
}
