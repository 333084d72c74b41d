// Klondike's pile: seven columns fanned downward, four foundations up in suit from the ace and
// the waste the stock turns onto.
#pragma once

#include "Card/solitaire/solhand.h"

class KlonHand : public SolHand {
public:
    using SolHand::SolHand;

    void Layout(int index) override;
    // A card on a waste pile goes only from its top.
    bool CanAccept(SolCard* card) override;
    void AdvanceFan() override;
    void RetreatFan() override;
    // Two priority steps per card.
    int GetTopPriority() override { return 2 * Size() + 5; }
};
