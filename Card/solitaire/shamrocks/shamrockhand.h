// Shamrocks' pile: eighteen fans of at most three cards, built up or down in any suit with ranks
// wrapping, and four foundations up in suit that wrap, whose first card sets the base rank of all
// four.
#pragma once

#include "Card/solitaire/solbasedfoundations.h"

class ShamrockHand : public SolBaseSettingHand {
public:
    using SolBaseSettingHand::SolBaseSettingHand;

    void Layout(int index) override;
    void AdvanceFan() override;
    void RetreatFan() override;
};
