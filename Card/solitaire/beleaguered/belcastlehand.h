// Beleaguered Castle's pile: eight rows fanned to the right, built down regardless of suit, and
// four foundations in a middle column.
#pragma once

#include "Card/solitaire/solbuilders.h"

class BelCastleHand : public SolSteppedHand<25, 17> {
public:
    using SolSteppedHand::SolSteppedHand;

    void Layout(int index) override;
};
