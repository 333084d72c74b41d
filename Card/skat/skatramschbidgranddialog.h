// Schieberamsch: the human seat may play a grand instead of the Ramsch. Built anew each time
// it is shown.
#pragma once

#include <cstdint>

#include "kivlib/kivdialogbox.h"

class SkatDialogHost;

class SkatRamschBidGrandDialog : public kivDialogBox {
public:
    static constexpr int32_t kYesButton = 1;
    static constexpr int32_t kNoButton = 2;

    explicit SkatRamschBidGrandDialog(SkatDialogHost& host);

    void Init() override;
    void OnButtonClicked(int32_t id) override;

private:
    SkatDialogHost& m_host;
};
