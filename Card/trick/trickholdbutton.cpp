#include "Card/trick/trickholdbutton.h"

#include "kivlib/kivevent.h"
#include "kivlib/kivplane.h"
#include "kivlib/kivshell.h"

bool TrickHoldButton::FilterEvent(kivEvent& event) {
    if (m_bHeld && !event.m_bClaimed && event.m_nType == EVENT_MOUSE_DOWN &&
        (event.m_nModifiers & MOD_LEFT_BUTTON))
        LetGo();
    return kivButton::FilterEvent(event);
}

// What is held is shown before the button takes its pressed look, and taken away after the button
// has come up.
void TrickHoldButton::OnLeftDown(kivEvent& event) {
    m_bHeld = true;
    m_onHold(true);
    kivButton::OnLeftDown(event);
}

void TrickHoldButton::OnLeftUp(kivEvent& event) {
    kivButton::OnLeftUp(event);
    m_bHeld = false;
    m_onHold(false);
}

void TrickHoldButton::LetGo() {
    if (m_poPlane && m_poPlane->GetFocus() == this) m_poPlane->SetFocus(nullptr);
    StopRepeating();
    m_bLeftPressed = false;
    if (KIVshell) KIVshell->OnButtonEvent(this, BUTTON_NOTIFY_RELEASED_ELSEWHERE);
    if (m_bEnabled) SetState(BUTTON_NORMAL);
    m_bHeld = false;
    m_onHold(false);
}
