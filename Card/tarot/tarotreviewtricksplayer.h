// One seat of the Tarot trick review: the trick family's seat with the points of its card in the
// trick shown.
#pragma once

#include "Card/trick/trickreviewplayer.h"

class TarotReviewTricksDialog;
class kivText;
class kivView;

class TarotReviewTricksPlayer : public TrickReviewPlayer {
public:
    TarotReviewTricksPlayer(TarotReviewTricksDialog& dialog, int seat);

    void Init() override;
    void ShowTrick(bool lastTrickOnly, int trick) override;
};
