/*
 * Runs a button that starts hidden, is shown on request and is used up by one click. TakeClick()
 * hides it as it accepts, so a repeated click is refused until Show() runs again.
 */
#include "Card/carddealonbutton.h"

#include "kivlib/kivbutton.h"
#include "kivlib/kivevent.h"
#include "kivlib/kivplane.h"
#include "kivlib/kivshell.h"
#include "shell/look/picturenumbers.h"

namespace {

constexpr int kDealOnEscapeKey = 27;

}  // namespace

void CardDealOnButton::Init(int32_t id, int32_t x, int32_t y, int32_t priority, const char* label) {
    // With no shell or main plane m_pButton stays null, so Show() returns false and TakeClick()
    // refuses the click whatever its id.
    kivPlane* plane = KIVshell ? KIVshell->GetMainPlane() : nullptr;
    if (!plane) return;
    m_nId = id;
    m_pButton =
        plane->AddButton(nullptr, id, pictures::kMiddleButton, x, y, priority, label, 72, 75, 74, -1, 0);
    m_pButton->Hide();
}

bool CardDealOnButton::Show() {
    if (!m_pButton) return false;
    m_pButton->SetState(BUTTON_NORMAL);
    m_pButton->Show();
    return true;
}

void CardDealOnButton::Hide() {
    if (m_pButton) m_pButton->Hide();
}

bool CardDealOnButton::TakeClick(int32_t id) {
    if (id != m_nId || !m_pButton || !m_pButton->IsVisible()) return false;
    m_pButton->Hide();
    return true;
}

bool ClaimEscapeKey(kivEvent& event) {
    if (event.m_bClaimed || event.m_nType != EVENT_KEY || event.m_nKey != kDealOnEscapeKey) return false;
    event.m_bClaimed = true;
    return true;
}
