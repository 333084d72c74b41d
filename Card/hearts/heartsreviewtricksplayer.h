// One seat's part of the Hearts trick review: the trick family's seat with its card's points
// beside the trick card and, while the pass is shown, the three cards it passed and the ones it
// received marked in its hand.
#pragma once

#include "Card/hearts/heartsstate.h"
#include "Card/trick/trickreviewcarddisplay.h"
#include "Card/trick/trickreviewplayer.h"

class HeartsReviewTricksDialog;

using HeartsReviewTricksCardDisplay = TrickReviewCardDisplay;

class HeartsReviewTricksPlayer : public TrickReviewPlayer {
public:
    HeartsReviewTricksPlayer(HeartsReviewTricksDialog& dialog, int seat);
    ~HeartsReviewTricksPlayer() override;

    void Init() override;
    void ShowTrick(bool lastTrickOnly, int trick) override;
    bool IsMarked(CardCode card, int trick) const override;

    HeartsReviewTricksCardDisplay* GetPassCard(int i) const { return m_apPass[i]; }

    // The cards in the order they are shown: sorted, reversed for a descending sort (and the
    // other way round for East).
    void OrderForShow(CardCode* cards, int count) const;

    // Where the seat's trick card lies in either form.
    static void GetTrickCardPosition(int seat, bool lastTrickOnly, int& x, int& y);
    // Where the seat's points plate lies, beside its trick card.
    static void GetPointsPlatePosition(int seat, bool lastTrickOnly, int& x, int& y);

private:
    void ShowPassCards();
    void HidePassCards();

    HeartsReviewTricksDialog& m_hearts;
    HeartsReviewTricksCardDisplay* m_apPass[HEARTS_PASS_COUNT] = {};
};
