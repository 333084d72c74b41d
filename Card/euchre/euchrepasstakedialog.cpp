/*
 * Builds the first-round bidding dialog and reports the human's choice through two callbacks. Init
 * creates the controls and ShowDialog shows them. The check box reports nothing by itself: its
 * state travels with the take button's callback.
 */
#include "Card/euchre/euchrepasstakedialog.h"

#include <utility>

#include "Card/euchre/euchrebidbutton.h"
#include "kivlib/kivcheckbox.h"
#include "kivlib/kivtext.h"
#include "kivlib/stringlookup.h"
#include "shell/look/dialoglook.h"
#include "shell/look/picturenumbers.h"

PassTakeOrAloneDialog::PassTakeOrAloneDialog(bool dealer, std::function<void()> pass,
                                             std::function<void(bool)> take)
    : kivDialogBox(false, nullptr), m_bDealer(dealer), m_pass(std::move(pass)), m_take(std::move(take)) {}

void PassTakeOrAloneDialog::Init() {
    SetDragBarHeight(20);
    dialoglook::AddTitle(*this, -1, GetString("SID_EUCHRE_CHOOSTRUMP"), 1);
    // Each control is created only while its pointer is null, so a repeated Init keeps the
    // existing one.
    if (!m_pAloneCheckBox)
        m_pAloneCheckBox = AddCheckBox(nullptr, -1, pictures::kCheckBox, 15, 34, 6,
                                       GetString("SID_EUCHRE_PLAYALONE"), 31, -1, 7, 4, 20, 0);
    if (!m_pTakeButton) {
        m_pTakeButton = new EuchreBidButton([this] {
            // The box is read at the moment of the press, so its last state counts; with no box
            // the bid is not alone.
            if (m_take) m_take(m_pAloneCheckBox && m_pAloneCheckBox->IsChecked());
        });
        AddButton(m_pTakeButton, -1, pictures::kMiddleButton, 17, 58, 3,
                  GetString(m_bDealer ? "SID_EUCHRE_PICKITUP" : "SID_EUCHRE_ORDERITUP"), 72, 75, 74, -1, 127);
    }
    if (!m_pPassButton) {
        m_pPassButton = new EuchreBidButton([this] {
            if (m_pass) m_pass();
        });
        AddButton(m_pPassButton, -1, pictures::kStandingsButton, 17, 88, 3, GetString("SID_GENERIC_PASS"), 72,
                  75, 74, -1, 13);
    }
}

void PassTakeOrAloneDialog::ShowDialog() {
    Show();
    // The null checks let this run even before Init has made the controls.
    if (m_pAloneCheckBox) m_pAloneCheckBox->Show();
    if (m_pPassButton) m_pPassButton->Show();
    if (m_pTakeButton) m_pTakeButton->Show();
}
