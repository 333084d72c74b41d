// Seahaven Towers' pile: ten columns fanned downward and built down in suit, four one-card
// reserve cells above the middle columns, and four foundations up in suit from the ace.
#pragma once

#include "Card/solitaire/solhand.h"

class SeaHavenHand : public SolHand {
public:
    using SolHand::SolHand;

    void Layout(int index) override;
    void AdvanceFan() override;
    void RetreatFan() override;
};
