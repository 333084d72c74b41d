// The review's dealt-skat button: while it is held down the review shows the skat and the
// hands as dealt.
#pragma once

#include "kivlib/kivbutton.h"

class SkatReviewTricksDialog;

class SkatShowOriginalSkatButton : public kivButton {
public:
    explicit SkatShowOriginalSkatButton(SkatReviewTricksDialog& dialog) : m_dialog(dialog) {}

    void OnLeftDown(kivEvent& event) override;
    void OnLeftUp(kivEvent& event) override;

private:
    SkatReviewTricksDialog& m_dialog;
};
