// Eliminator's pile: four columns of thirteen whose cards go only to the foundations, a reserve
// cell for one card, and eight foundations built up or down with king and ace neighbours.
#pragma once

#include "Card/solitaire/solbuilders.h"

class EliminatorHand : public SolSteppedHand<25, 20> {
public:
    using SolSteppedHand::SolSteppedHand;

    void Layout(int index) override;
    // The reserve cell takes one card, and only with the option.
    bool CanAccept(SolCard* card) override;
};
