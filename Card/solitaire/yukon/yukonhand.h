// Yukon's pile: seven columns fanned downward that take any face-up group, and four foundations
// up in suit from the ace.
#pragma once

#include "Card/solitaire/solcolumngames.h"

class YukonHand : public SolColumnHand {
public:
    using SolColumnHand::SolColumnHand;

    void Layout(int index) override;
};
