// Scorpion's pile: seven columns fanned downward, built down in suit with the king on the ace,
// that take any face-up group.
#pragma once

#include "Card/solitaire/solcolumngames.h"

class ScorpionHand : public SolColumnHand {
public:
    using SolColumnHand::SolColumnHand;

    void Layout(int index) override;
};
