/*
 * Gives Clock's fourteen piles their places and their rules for taking and giving up cards. One
 * rank test, pile index plus one, drives both: CanAccept uses it to admit a card, and RemoveCard
 * to decide whether the pile below may turn up its next card. AddCard links the kings' pile to the
 * stock, so that a king put there during play brings the next centre card.
 */
#include "Card/solitaire/clock/clockhand.h"

#include <array>

#include "Card/solitaire/solcard.h"
#include "Card/solitaire/solgame.h"
#include "Card/solitaire/sollayout.h"
#include "Card/solitaire/solstock.h"

namespace {

constexpr int kFanStepDown = 17;
constexpr int kFanStepRight = 20;
constexpr int kNoEmptyRule = 10;
// The places run clockwise from one o'clock: index 0, the aces, lies at (462, 25), and index 11,
// the queens, at the top at (362, 2).
constexpr int kHourXs[] = {462, 554, 596, 553, 462, 362, 262, 170, 128, 171, 262, 362};
constexpr int kHourYs[] = {25, 98, 226, 354, 429, 450, 427, 354, 226, 98, 25, 2};

constexpr std::array<SolPileLayout, 3> kLayout = {{
    {.nFirst = 0,
     .nLast = kClockHours - 1,
     .nKind = SOL_TABLEAU,
     .pHomeXs = kHourXs,
     .pHomeYs = kHourYs,
     .nDirection = -1,
     .nMaxCards = 13,
     .nBuildRule = 10,
     .nEmptyRule = kNoEmptyRule,
     .nFaceDown = 4,
     .bPileView = true,
     .bOutline = true},
    {.nFirst = kClockKings,
     .nLast = kClockKings,
     .nKind = SOL_WASTE,
     .nHomeX = 695,
     .nHomeY = 385,
     .nDirection = 0,
     .nMaxCards = 4,
     .nEmptyRule = 13,
     .nLock = 2,
     .nFaceUp = 1,
     .bOutline = true},
    {.nFirst = kClockCurrent,
     .nLast = kClockCurrent,
     .nKind = SOL_FLIP,
     .nHomeX = 417,
     .nHomeY = 226,
     .nDirection = -1,
     .nMaxCards = 1,
     .nBuildRule = 10,
     .nEmptyRule = kNoEmptyRule,
     .bPileView = true,
     .bOutline = true},
}};

// Kings (13) match pile 12. The current-card pile, 13, would need rank 14, so no card matches it.
bool IsOwnRank(const SolHand* pile, const SolCard* card) {
    return card->GetRank() == pile->GetId() + 1;
}

}  // namespace

void ClockHand::Layout(int index) {
    ApplyPileLayout(*this, index, kLayout);
}

bool ClockHand::CanAccept(SolCard* card) {
    if (!card) return false;
    const SolHand* source = card->GetPile();
    if (source && source->GetKind() == SOL_WASTE) return false;
    return IsOwnRank(this, card);
}

void ClockHand::AddCard(SolCard* card) {
    Solitaire_Game& game = GetGame();
    if (card && GetId() == kClockKings && !game.m_bDealing && !game.m_bUndoing) {
        // The king has to leave the current-card pile before the draw, since that pile holds one
        // card at most. The three stock cards answer the first three kings; the fourth finds the
        // stock empty.
        if (SolHand* current = game.GetHand(kClockCurrent)) current->RemoveCard(card);
        if (SolStock* stock = game.GetStock(); stock && stock->GetCount() > 0) {
            stock->DrawCards();
            stock->Refresh();
        }
    }
    SolHand::AddCard(card);
}

void ClockHand::RemoveCard(SolCard* card) {
    if (!card) return;
    if (GetGame().m_bUndoing || IsOwnRank(this, card)) {
        SolHand::RemoveCard(card);
        return;
    }
    // A card of another rank is leaving, say a five from the aces' pile. The next card there must
    // stay hidden until an ace arrives, so the base class removal is bypassed.
    if (Delete(card) < 0) return;
    if (IsSpread()) RetreatFan();
    if (GetId() != kClockCurrent)
        if (SolCard* top = GetTopCard()) top->ShowBack();
    Relay(-1);
}

void ClockHand::Relay(int fromIndex) {
    // Only the card in play lies face up on an hour pile.
    SolCard* single = Size() == 1 ? GetCard(0) : nullptr;
    // Read before the base call, which may turn the card over.
    const bool inPlay = single && single->IsFaceUp();
    SolHand::Relay(fromIndex);
    if (inPlay && !single->IsFaceUp()) single->ShowFace();
}

void ClockHand::AdvanceFan() {
    // Of the three layouts only the kings' pile has direction 0, so its cards step down by 17;
    // direction -1 leaves the position alone.
    if (GetDirection() == 0) SetNextY(GetNextY() + kFanStepDown);
    if (GetDirection() == 1) SetNextX(GetNextX() + kFanStepRight);
}

void ClockHand::RetreatFan() {
    if (GetDirection() == 0) SetNextY(GetNextY() - kFanStepDown);
    if (GetDirection() == 1) SetNextX(GetNextX() - kFanStepRight);
}
