// Fortress's pile: ten rows fanned to the right, built up or down in any suit with the king next
// to the ace, and four foundations up in suit that wrap, whose first card sets the base rank of
// all four.
#pragma once

#include "Card/solitaire/solbasedfoundations.h"

class FortressHand : public SolBaseSettingHand {
public:
    using SolBaseSettingHand::SolBaseSettingHand;

    void Layout(int index) override;
    void AdvanceFan() override;
    void RetreatFan() override;
};
