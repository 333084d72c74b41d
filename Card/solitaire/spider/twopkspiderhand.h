// Spider's pile: ten columns fanned downward, built down in any suit, whose runs move whole.
#pragma once

#include "Card/solitaire/solcolumngames.h"

class TwoPkSpiderHand : public SolColumnHand {
public:
    using SolColumnHand::SolColumnHand;

    void Layout(int index) override;
};
