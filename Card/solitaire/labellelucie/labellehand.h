// La Belle Lucie's pile: sixteen fans in two rows built down in suit up to seven cards, and four
// foundations up in suit.
#pragma once

#include "Card/solitaire/solbuilders.h"

class LaBelleHand : public SolSteppedHand<20, 20> {
public:
    using SolSteppedHand::SolSteppedHand;

    void Layout(int index) override;
};
