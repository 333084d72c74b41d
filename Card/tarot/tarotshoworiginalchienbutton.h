// The review's button that shows the chien as dealt and the taker's hand before the discard for
// as long as it is held down.
#pragma once

#include "kivlib/kivbutton.h"

class TarotReviewTricksDialog;

class TarotShowOriginalChienButton : public kivButton {
public:
    explicit TarotShowOriginalChienButton(TarotReviewTricksDialog& dialog) : m_dialog(dialog) {}

    void OnLeftDown(kivEvent& event) override;
    void OnLeftUp(kivEvent& event) override;

private:
    TarotReviewTricksDialog& m_dialog;
};
