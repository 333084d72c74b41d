// Fortress's pile: ten rows fanned to the right, built up or down in any suit with the king next
// to the ace, and four foundations up in suit that wrap, whose first card sets the base rank of
// all four.
#pragma once

#include "Card/solitaire/solhand.h"

class FortressHand : public SolHand {
public:
    using SolHand::SolHand;

    void Layout(int index) override;
    // The first card to reach a foundation while no base rank is set sets it on all four.
    void AddCard(SolCard* card) override;
    void AdvanceFan() override;
    void RetreatFan() override;
};
