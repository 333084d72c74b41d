// Aces Up's pile: four piles the stock deals onto, the waste cell that keeps up to five
// non-aces for good, and the discards.
#pragma once

#include "Card/solitaire/solbuilders.h"

class AcesUpHand : public SolSteppedHand<32, 20> {
public:
    using SolSteppedHand::SolSteppedHand;

    void Layout(int index) override;
    // A discard needs a higher card of its suit on top of another pile; an empty pile takes any
    // top card; the waste cell any non-ace while the option allows it.
    bool CanAccept(SolCard* card) override;
};
