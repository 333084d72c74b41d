// One Pinochle seat in the trick review: the trick family's seat, with the cards played before
// the trick shaded copy by copy (a pack holds each card twice) and, while the melded cards are
// shown, every card that was not melded covered.
#pragma once

#include "Card/trick/trickreviewplayer.h"

class PinochleReviewTricksDialog;

class PinochleReviewTricksPlayer final : public TrickReviewPlayer {
public:
    PinochleReviewTricksPlayer(PinochleReviewTricksDialog& dialog, int seat);
    void ShowTrick(bool lastTrickOnly, int trick) override;
    // The shading is set place by place in ShowTrick.
    bool IsMarked(CardCode, int) const override { return false; }

private:
    PinochleReviewTricksDialog& m_review;
};
