// Eight Off's pile: eight columns fanned downward and built down in suit, eight one-card
// reserve cells below them, and four foundations up in suit from the ace at the right edge.
#pragma once

#include "Card/solitaire/solhand.h"

class EightHand : public SolHand {
public:
    using SolHand::SolHand;

    void Layout(int index) override;
    void AdvanceFan() override;
    void RetreatFan() override;
};
