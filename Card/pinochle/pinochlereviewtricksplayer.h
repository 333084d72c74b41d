// One Pinochle seat in the trick review: the trick family's seat with the points of its card on a
// plate (its meld while the melded cards are shown), the double pack's hand in two staggered rows,
// raised cards nearer the table's middle, the cards played before the trick shaded copy by copy
// (a pack holds each card twice) and, while the melded cards are shown, every card that was not
// melded covered.
#pragma once

#include "Card/trick/trickreviewplayer.h"

class PinochleReviewTricksDialog;

class PinochleReviewTricksPlayer final : public TrickReviewPlayer {
public:
    PinochleReviewTricksPlayer(PinochleReviewTricksDialog& dialog, int seat);
    void Init() override;
    void ShowTrick(bool lastTrickOnly, int trick) override;
    // The shading is set place by place in ShowTrick.
    bool IsMarked(CardCode, int) const override { return false; }

private:
    // The place at the table: two-hand's second player sits North.
    int Position() const;
    void ShowPoints(bool lastTrickOnly, int trick);
    // The double pack's two rows, and the raised cards.
    void PlaceHand();
    void ShadeHand(int trick);

    PinochleReviewTricksDialog& m_review;
};
