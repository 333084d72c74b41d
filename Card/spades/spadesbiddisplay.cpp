/*
 * Builds the bid panel from separate views on the main plane and shows or hides them as one. Init
 * has to run first and leaves the panel for its owner to hide; Show then sets the labels and the
 * enabled buttons from the double nil flag of the seat to act. Clicks are handled by
 * SpadesDisplay, which tells the buttons apart by their ids.
 */
#include "Card/spades/spadesbiddisplay.h"

#include <string>

#include "Card/spades/spadesdisplay.h"
#include "Card/spades/spadespictures.h"
#include "Card/spades/spadestable.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivplane.h"
#include "kivlib/kivshell.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/stringlookup.h"
#include "shell/look/picturenumbers.h"

void SpadesBidDisplay::Init() {
    kivPlane* plane = KIVshell ? KIVshell->GetMainPlane() : nullptr;
    // Without a plane m_pPanel stays null, and Show, Hide and IsShown test it before touching the
    // rest.
    if (!plane) return;
    m_pPanel = plane->AddView(nullptr, -1, spades_pictures::kBidPanel, 0, 0, 1, 0, 255, false);
    m_pPanel->CenterInPlane(0, 0);
    m_pPanel->SetPosition(m_pPanel->GetX() + 10, m_pPanel->GetY() - 40);
    // Read after the panel's last move, since the buttons and the title are placed from its final
    // corner.
    const int px = m_pPanel->GetX();
    const int py = m_pPanel->GetY();
    // The id of a number button is the bid itself. The buttons stand 25 apart, so 13 begins at px
    // + 306.
    for (int n = 1; n <= SPADES_NUM_TRICKS; n++) {
        const std::string label = std::to_string(n);
        kivButton* button =
            plane->AddButton(nullptr, n, spades_pictures::kBidNumberButton, px + 6 + 25 * (n - 1), py + 34,
                             10, label.c_str(), 31, 69, 66, -1, 0);
        button->SetLabelMargins(-1, 0);
        m_apNumbers[n - 1] = button;
    }
    m_pShowHand = plane->AddButton(nullptr, SPADES_BUTTON_SHOWHAND, pictures::kMiddleButton, px + 36, py + 84,
                                   10, GetString("SID_SPADES_SHOWHAND"), 31, 69, 66, -1, 0);
    // The label is left empty because Show sets it to nil or double nil each time.
    m_pNil = plane->AddButton(nullptr, SPADES_BUTTON_NIL, pictures::kMiddleButton, px + 185, py + 84, 10, "",
                              31, 69, 66, -1, 0);
    // The title centred in the panel's band, as the dialogs' titles are.
    m_pCaption = plane->AddText(nullptr, -1, GetString("SID_SPADES_BID"), 73, m_pPanel->GetWidth() - 6, 20,
                                px + 3, py + 6, 2, ALIGN_HCENTER | ALIGN_VCENTER, -1);
}

bool SpadesBidDisplay::IsShown() const {
    return m_pPanel && m_pPanel->IsVisible();
}

void SpadesBidDisplay::Show() {
    if (!m_pPanel) return;
    const int seat = m_table.GetState().GetCurrentPlayer();
    if (seat < 0) {
        Assert("false", "spadesdisplay", __LINE__);
        Hide();
        return;
    }
    m_pPanel->Show();
    m_pCaption->Show();
    m_pShowHand->Show();
    m_pNil->Show();
    // While the flag is set only double nil and Show hand can be chosen. Show hand clears it and
    // calls Show again, which enables the numbers and disables Show hand.
    const bool doubleNil = m_table.GetState().IsDoubleNil(seat);
    for (kivButton* button : m_apNumbers) {
        button->Show();
        button->SetEnabled(!doubleNil);
    }
    m_pNil->SetLabelText(GetString(doubleNil ? "SID_SPADES_BIDDOUBLENIL" : "SID_SPADES_BIDNIL"));
    m_pShowHand->SetEnabled(doubleNil);
}

void SpadesBidDisplay::Hide() {
    if (!m_pPanel) return;
    m_pPanel->Hide();
    for (kivButton* button : m_apNumbers) button->Hide();
    m_pShowHand->Hide();
    m_pNil->Hide();
    m_pCaption->Hide();
}
