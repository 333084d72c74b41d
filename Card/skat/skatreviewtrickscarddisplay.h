// A card of the Skat trick review beside the seats: it answers only once the hand is being
// scored.
#pragma once

#include "Card/trick/trickreviewcarddisplay.h"

class SkatState;

class SkatReviewTricksCardDisplay : public TrickReviewCardDisplay {
public:
    SkatReviewTricksCardDisplay(TrickReviewDialog& dialog, const SkatState& state, int owner, int seat)
        : TrickReviewCardDisplay(dialog, owner, seat), m_state(state) {}

    bool IsSelectable() override;

private:
    const SkatState& m_state;
};
