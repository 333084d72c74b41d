/*
 * Places the piles from a shared layout, fans cards as they come and go, and sounds a column that
 * reaches 21.
 */
#include "Card/solitaire/best21/funhand.h"

#include <array>

#include "Card/solitaire/solcard.h"
#include "Card/solitaire/solgame.h"
#include "shell/look/soundnumbers.h"

namespace {

constexpr int kFanStepDown = 25;
constexpr int kFanStepRight = 20;

constexpr std::array<SolPileLayout, 3> kLayout = MakeSol21Layout(kFunColumns, 342, 1);

}  // namespace

void FunHand::Layout(int index) {
    ApplyPileLayout(*this, index, kLayout);
}

void FunHand::AddCard(SolCard* card) {
    // The card must be in the pile before the count is taken, or the count would lag one card
    // behind.
    SolHand::AddCard(card);
    if (GetKind() == SOL_TABLEAU && !m_game.m_bDealing && m_game.GetBlackjackCount(GetId()) == 21)
        m_game.PlaySound(sounds::kTwentyOne);
}

void FunHand::AdvanceFan() {
    if (GetDirection() == 0) SetNextY(GetNextY() + kFanStepDown);
    if (GetDirection() == 1) SetNextX(GetNextX() + kFanStepRight);
}

// Must mirror AdvanceFan step for step, or positions drift; a pile with direction -1 stays put in
// both.
void FunHand::RetreatFan() {
    if (GetDirection() == 0) SetNextY(GetNextY() - kFanStepDown);
    if (GetDirection() == 1) SetNextX(GetNextX() - kFanStepRight);
}
