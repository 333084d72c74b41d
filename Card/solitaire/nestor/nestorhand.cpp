/*
 * Gives each pile its place and limits from one table, looked up by pile index, and moves the
 * next-card position as a fan grows or shrinks. A card reaching the foundation in play also sets
 * the room's script state.
 */
#include "Card/solitaire/nestor/nestorhand.h"

#include <array>

#include "Card/solitaire/solgame.h"
#include "Card/solitaire/sollayout.h"

namespace {

constexpr int kFanStepDown = 30;
constexpr int kFanStepRight = 20;
constexpr int kReserveXs[] = {172, 264, 356, 448, 540};

// The four blocks cover piles 0 to 16 without a gap. The reserves take two blocks because each row
// of five has its own height, while both share kReserveXs. Columns allow 8 cards for the
// four-reserve deal.
constexpr std::array<SolPileLayout, 4> kLayout = {{
    {.nFirst = 0,
     .nLast = kNestorColumns - 1,
     .nKind = SOL_TABLEAU,
     .nHomeX = 129,
     .nHomeY = 15,
     .nStepX = 93,
     .nDirection = 0,
     .nMaxCards = 8,
     .nLock = 1,
     .nFaceUp = 7},
    {.nFirst = kNestorFirstReserve,
     .nLast = 10,
     .nKind = SOL_RESERVE,
     .nHomeY = 342,
     .pHomeXs = kReserveXs,
     .nDirection = 0,
     .nMaxCards = 1,
     .nLock = 1,
     .nFaceUp = 1},
    {.nFirst = 11,
     .nLast = kNestorLastReserve,
     .nKind = SOL_RESERVE,
     .nHomeY = 456,
     .pHomeXs = kReserveXs,
     .nDirection = 0,
     .nMaxCards = 1,
     .nLock = 1,
     .nFaceUp = 1},
    {.nFirst = kNestorFoundation,
     .nLast = kNestorFoundation,
     .nKind = SOL_FOUNDATION,
     .nHomeX = 28,
     .nHomeY = 342,
     .bSpread = false,
     .nMaxCards = 52,
     .nBuildRule = 10,
     .nEmptyRule = 4,
     .nLock = 2,
     .bPileView = true,
     .bOutline = true},
}};

}  // namespace

void NestorHand::Layout(int index) {
    ApplyPileLayout(*this, index, kLayout);
}

void NestorHand::AddCard(SolCard* card) {
    // The base call comes first, so the card has been added before the state changes. Dealing and
    // undoing do not set it.
    SolHand::AddCard(card);
    Solitaire_Game& game = GetGame();
    if (GetId() == kNestorFoundation && !game.m_bDealing && !game.m_bUndoing)
        game.GetHost().SetRoomScriptState(SOL_STATE_PLAY, 0);
}

void NestorHand::AdvanceFan() {
    if (GetDirection() == 0) SetNextY(GetNextY() + kFanStepDown);
    if (GetDirection() == 1) SetNextX(GetNextX() + kFanStepRight);
}

// Must undo AdvanceFan step for step, or later cards would land off the fan.
void NestorHand::RetreatFan() {
    if (GetDirection() == 0) SetNextY(GetNextY() - kFanStepDown);
    if (GetDirection() == 1) SetNextX(GetNextX() - kFanStepRight);
}
