// Strategy's pile: eight columns that take any stock card and give cards only to the
// foundations, the one-card flip pile the stock turns onto, and four foundations up in suit.
#pragma once

#include "Card/solitaire/solbuilders.h"

class StrategyHand : public SolSteppedHand<17, 20> {
public:
    using SolSteppedHand::SolSteppedHand;

    void Layout(int index) override;
    // Nothing goes home while a card is left in the stock or on the flip pile.
    bool CanAccept(SolCard* card) override;
    // The flip pile, emptied by a move, turns the stock's next card at once.
    void RemoveCard(SolCard* card) override;
};
