// Spiderette's pile: seven columns fanned downward, built down in any suit, whose runs move
// whole.
#pragma once

#include "Card/solitaire/solcolumngames.h"

class SpiderHand : public SolColumnHand {
public:
    using SolColumnHand::SolColumnHand;

    void Layout(int index) override;
};
