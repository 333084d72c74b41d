// The small yes-or-no box of the Skat table: a title, a question (text id 7) and the buttons
// Yes (1) and No (2). Built anew each time it is shown; the game's dialog answers the buttons.
#pragma once

#include <cstdint>

#include "kivlib/kivdialogbox.h"

class SkatDialogHost;

class SkatQuestionDialog : public kivDialogBox {
public:
    static constexpr int32_t kYesButton = 1;
    static constexpr int32_t kNoButton = 2;

    void Init() override;

protected:
    SkatQuestionDialog(SkatDialogHost& host, const char* titleKey, const char* textKey);

    SkatDialogHost& m_host;

private:
    const char* const m_szTitleKey;
    const char* const m_szTextKey;
};

// The human declarer takes up the skat or plays hand; in Schieberamsch the human seat looks at
// the skat or pushes it on unseen.
class SkatPickupSkatDialog : public SkatQuestionDialog {
public:
    explicit SkatPickupSkatDialog(SkatDialogHost& host)
        : SkatQuestionDialog(host, "SID_SKAT_PICKUPSKAT_TITLE", "SID_SKAT_PICKUPSKAT") {}

    void OnButtonClicked(int32_t id) override;
};

// Schieberamsch: the human seat may play a grand instead of the Ramsch.
class SkatRamschBidGrandDialog : public SkatQuestionDialog {
public:
    explicit SkatRamschBidGrandDialog(SkatDialogHost& host)
        : SkatQuestionDialog(host, "SID_SKAT_BIDGRANDGAMETITLE", "SID_SKAT_BIDGRANDGAME") {}

    void OnButtonClicked(int32_t id) override;
};
