// Best 21's pile: five columns that take any card and never give one up, the one-card flip pile
// the stock turns onto, and the discard pile of one card a round.
#pragma once

#include "Card/solitaire/solhand.h"

constexpr int kFunColumns = 5;
constexpr int kFunFlip = 5;
constexpr int kFunDiscard = 6;

class FunHand : public SolHand {
public:
    using SolHand::SolHand;

    void Layout(int index) override;
    // A column reaching 21 in play sounds.
    void AddCard(SolCard* card) override;
    // The flip card gone, the next one is turned from the stock while the round goes on.
    void RemoveCard(SolCard* card) override;
    void AdvanceFan() override;
    void RetreatFan() override;
};
