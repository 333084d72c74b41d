// One seat's part of the Skat trick review: the trick family's seat with a badge under its
// trick card that gives the card's points.
#pragma once

#include "Card/trick/trickreviewplayer.h"

class SkatReviewTricksDialog;

class SkatReviewTricksPlayer : public TrickReviewPlayer {
public:
    SkatReviewTricksPlayer(SkatReviewTricksDialog& dialog, int seat);

    void Init() override;
    void ShowTrick(bool lastTrickOnly, int trick) override;
    bool IsMarked(CardCode card, int trick) const override;

    kivView* GetBadge() const { return GetPointsPlate(); }
    kivText* GetBadgeText() const { return GetPointsText(); }
};
