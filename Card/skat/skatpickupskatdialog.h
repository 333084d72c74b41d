// The human declarer takes up the skat or plays hand; in Schieberamsch the human seat looks at
// the skat or pushes it on unseen. Built anew each time it is shown.
#pragma once

#include <cstdint>

#include "kivlib/kivdialogbox.h"

class SkatDialogHost;

class SkatPickupSkatDialog : public kivDialogBox {
public:
    static constexpr int32_t kYesButton = 1;
    static constexpr int32_t kNoButton = 2;

    explicit SkatPickupSkatDialog(SkatDialogHost& host);

    void Init() override;
    void OnButtonClicked(int32_t id) override;

    // The small yes-or-no box (buttons 1 and 2, the text id 7) that the Ramsch grand dialog
    // shares.
    static void AddQuestionFrame(kivDialogBox& dialog, const char* titleKey, const char* textKey);

private:
    SkatDialogHost& m_host;
};
