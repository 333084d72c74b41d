// Triplets' pile: eighteen small fans spread right and the one foundation.
#pragma once

#include "Card/solitaire/solhand.h"

class TripletsHand : public SolHand {
public:
    using SolHand::SolHand;

    void Layout(int index) override;
    // A card onto the foundation that wins the game ends it at the next tick.
    void AddCard(SolCard* card) override;
    void AdvanceFan() override { SetNextX(GetNextX() + 20); }
    void RetreatFan() override { SetNextX(GetNextX() - 20); }
};
