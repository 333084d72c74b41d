// Baker's Dozen's pile: thirteen columns in two rows built down regardless of suit, and four
// foundations up in suit from the ace.
#pragma once

#include "Card/solitaire/solbuilders.h"

class BakersHand : public SolSteppedHand<17, 20> {
public:
    using SolSteppedHand::SolSteppedHand;

    void Layout(int index) override;
};
