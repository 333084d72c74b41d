/*
 * Links call numbers to the buttons of a bidding dialog.
 */
#include "Card/bridge/bridgecalldialog.h"

#include "Card/bridge/bridgetable.h"

BridgeCallDialog::BridgeCallDialog(BridgeTable& table) : kivDialogBox(false, nullptr), m_table(table) {}

void BridgeCallDialog::Init() {}

void BridgeCallDialog::Update() {}

void BridgeCallDialog::OnButtonClicked(int32_t id) {}

void BridgeCallDialog::HandleEvent(kivEvent& event) {
    kivDialogBox::HandleEvent(event);
}

// Calls count from 1 and the array from 0, so call 1 reads index 0; numbers outside the range give
// null.
kivButton* BridgeCallDialog::GetCallButton(int call) const {
    return call >= 1 && call <= BRIDGE_CALL_COUNT ? m_apCallButtons[call - 1] : nullptr;
}
