// Best 21's pile: five columns that take any card and never give one up, the one-card flip pile
// the stock turns onto, and the discard pile of one card a round.
#pragma once

#include "Card/solitaire/sol21game.h"

constexpr int kFunColumns = 5;
constexpr int kFunFlip = 5;
constexpr int kFunDiscard = 6;
// The shared base puts the flip and discard piles right after the columns.
static_assert(kFunFlip == kFunColumns && kFunDiscard == kFunColumns + 1);

class FunHand : public Sol21Hand {
public:
    using Sol21Hand::Sol21Hand;

    void Layout(int index) override;
    // A column reaching 21 in play sounds.
    void AddCard(SolCard* card) override;
    void AdvanceFan() override;
    void RetreatFan() override;
};
