// Shamrocks' pile: eighteen fans of at most three cards, built up or down in any suit with ranks
// wrapping, and four foundations up in suit that wrap, whose first card sets the base rank of all
// four.
#pragma once

#include "Card/solitaire/solhand.h"

class ShamrockHand : public SolHand {
public:
    using SolHand::SolHand;

    void Layout(int index) override;
    // The first card to reach a foundation while no base rank is set sets it on all four.
    void AddCard(SolCard* card) override;
    void AdvanceFan() override;
    void RetreatFan() override;
};
