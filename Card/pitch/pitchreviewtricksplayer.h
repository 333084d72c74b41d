// One seat of the Pitch trick review: the trick family's seat with the card points of its card
// in the trick shown.
#pragma once

#include "Card/trick/trickreviewplayer.h"

class PitchReviewTricksDialog;
class kivText;
class kivView;

class PitchReviewTricksPlayer : public TrickReviewPlayer {
public:
    PitchReviewTricksPlayer(PitchReviewTricksDialog& dialog, int seat);

    void Init() override;
    void ShowTrick(bool lastTrickOnly, int trick) override;
};
