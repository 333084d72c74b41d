/*
 * Turns a click on the suit panel into the id of the matching suit button, so the display handles
 * both forms of the choice in one place. Press and release must both hit the panel.
 */
#include "Card/crazyeights/crazyeightschoosesuitdisplay.h"

#include "Card/crazyeights/crazyeightsdisplay.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivevent.h"

namespace {

// The wells as the art tool draws them: centres 25 + 42i across, 25 down, radius 16.
constexpr int kWellLeft = 25;
constexpr int kWellStep = 42;
constexpr int kWellTop = 25;
constexpr int kWellRadius = 16;

}  // namespace

void CrazyChooseSuitDisplay::Hide() {
    kivView::Hide();
    if (!m_pDisplay) return;
    for (int i = 0; i < CRAZY_SUIT_BUTTONS; i++)
        if (kivButton* button = m_pDisplay->GetSuitButton(i)) button->Hide();
}

int CrazyChooseSuitDisplay::GetWellAt(int x, int y) {
    for (int i = 0; i < CRAZY_SUIT_BUTTONS; i++) {
        const int dx = x - (kWellLeft + i * kWellStep), dy = y - kWellTop;
        // Point (80, 30) is 13 and 5 from the second centre (67, 25); 169 + 25 = 194 is within
        // 256, so the result is 1. Wells 42 apart cannot overlap.
        if (dx * dx + dy * dy <= kWellRadius * kWellRadius) return i;
    }
    return -1;
}

void CrazyChooseSuitDisplay::OnLeftDown(kivEvent& event) {
    if (event.m_bClaimed || !IsVisible() || !IsHit(event)) return;
    Press(event);
    event.m_bClaimed = true;
}

void CrazyChooseSuitDisplay::OnLeftUp(kivEvent& event) {
    // Must be read before Release ends the press.
    const bool pressed = m_bLeftPressed;
    Release(event);
    if (!pressed || !IsVisible() || !IsHit(event) || !m_pDisplay) return;
    event.m_bClaimed = true;
    const int well = GetWellAt(event.m_nX - GetX(), event.m_nY - GetY());
    if (well >= 0) m_pDisplay->OnButtonClicked(CRAZY_SUIT_BUTTON_FIRST + well);
}
