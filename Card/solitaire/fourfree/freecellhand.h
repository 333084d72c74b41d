// Four Free's pile: eight columns fanned downward and built down in alternating colours, four
// one-card free cells, and four foundations up in suit from the ace.
#pragma once

#include "Card/solitaire/solhand.h"

class FreeCellHand : public SolHand {
public:
    using SolHand::SolHand;

    void Layout(int index) override;
    void AdvanceFan() override;
    void RetreatFan() override;
};
