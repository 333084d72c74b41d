// The human declarer chooses the contract and its announcements, or resigns. Built anew each
// time it is shown; the contract chosen for sorting during the auction comes preselected.
#pragma once

#include <cstdint>

#include "kivlib/kivdialogbox.h"

class SkatDialogHost;
class kivButton;
class kivRadioButtonGroup;

class SkatContractDialog : public kivDialogBox {
public:
    // Contract buttons 1 to 6 (diamonds, spades, hearts, clubs, grand, null), announcement
    // buttons 7 to 10 (none, Schneider, Schwarz, open), OK and resign.
    static constexpr int32_t kNoneButton = 7;
    static constexpr int32_t kSchneiderButton = 8;
    static constexpr int32_t kSchwarzButton = 9;
    static constexpr int32_t kOpenButton = 10;
    static constexpr int32_t kOkButton = 11;
    static constexpr int32_t kResignButton = 12;
    static constexpr int32_t kContractGroup = 13;
    static constexpr int32_t kAnnouncementGroup = 14;

    explicit SkatContractDialog(SkatDialogHost& host);

    void Init() override;
    void OnButtonClicked(int32_t id) override;

    kivRadioButtonGroup* GetContractGroup();
    kivRadioButtonGroup* GetAnnouncementGroup();

private:
    SkatDialogHost& m_host;
};
