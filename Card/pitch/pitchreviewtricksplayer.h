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

    kivView* GetPointsPlate() const { return m_pPointsPlate; }
    kivText* GetPointsText() const { return m_pPointsText; }

private:
    kivView* m_pPointsPlate = nullptr;
    kivText* m_pPointsText = nullptr;
};
