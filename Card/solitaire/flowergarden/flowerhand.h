// Flower Garden's pile: six beds built down regardless of suit with the ranks wrapping, the
// bouquet fanned to the right from which any card may be played, and four foundations up in
// suit from the ace.
#pragma once

#include "Card/solitaire/solbuilders.h"

class FlowerHand : public SolSteppedHand<17, 20> {
public:
    using SolSteppedHand::SolSteppedHand;

    void Layout(int index) override;
    // Two priority steps per card.
    int GetTopPriority() override { return 2 * Size() + 5; }
};
