// A card in a trick review: it cannot be dragged, and a click on a card of a hand shows the
// trick in which it was played. A trick card (owner -1) does nothing.
#pragma once

#include "shell/card/carddisplay.h"

class TrickReviewDialog;

class TrickReviewCardDisplay : public CardDisplay {
public:
    // Joins the dialog's plane, hidden, in the seat's card frame.
    TrickReviewCardDisplay(TrickReviewDialog& dialog, int owner, int seat);

    bool IsSelectable() override { return true; }
    void OnClick() override;
    void OnDrop() override { OnClick(); }
    // A game's own faces where its review draws them.
    int GetCardView() override;
    int GetCardCel() override;

private:
    TrickReviewDialog& m_dialog;
};
