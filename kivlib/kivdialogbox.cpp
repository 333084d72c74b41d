/*
 * Builds the parts that dialogs share on top of a plane: which plane they hang from, how they are
 * centred, their title text and their etched rules. The title is created by the first SetTitle,
 * owned here, and given the dialog's width again by Center. The shell is checked before each use,
 * so a missing shell yields zero sizes and black rules instead of a crash.
 */
#include "kivlib/kivdialogbox.h"

#include "kivlib/kivevent.h"
#include "kivlib/kivrect.h"
#include "kivlib/kivshell.h"
#include "kivlib/kivtext.h"

namespace {
kivPlane* MainPlaneOr(kivPlane* parent) {
    // With no shell, a null parent stays null and goes to the plane as it is.
    if (parent || !KIVshell) return parent;
    return KIVshell->GetMainPlane();
}
}  // namespace

kivDialogBox::kivDialogBox(bool modal, kivPlane* parent) : kivPlane(modal, MainPlaneOr(parent), 640, 480) {}

kivDialogBox::~kivDialogBox() {
    // The title is a feature of this plane, so it goes before the plane takes itself apart.
    delete m_poTitle;
    m_poTitle = nullptr;
}

void kivDialogBox::HandleEvent(kivEvent& event) {
    kivPlane::HandleEvent(event);
    // Claimed only after the plane has had the event, because features turn away mouse buttons and
    // keys that are already claimed.
    if (m_bClaimAllEvents) event.m_bClaimed = true;
}

void kivDialogBox::Center(int32_t dx, int32_t dy) {
    kivPlane* main = KIVshell ? KIVshell->GetMainPlane() : nullptr;
    const int32_t mainWidth = main ? main->GetWidth() : 0;
    const int32_t mainHeight = main ? main->GetHeight() : 0;
    // On a main plane 800 wide, a dialog 640 wide with dx 10 lands at 80 + 10 = 90.
    MoveTo((mainWidth - GetWidth()) / 2 + static_cast<int16_t>(dx),
           (mainHeight - GetHeight()) / 2 + static_cast<int16_t>(dy));
    if (m_poTitle) m_poTitle->SetWidth(GetWidth());
}

void kivDialogBox::SetTitle(const char* text, int32_t font, int32_t dx, int32_t dy) {
    if (!m_poTitle) {
        m_poTitle = new kivText;
        m_poTitle->SetPlane(this);
    }
    m_poTitle->Setup(text, font, GetWidth() - 20, 20, 7 + dx, 3 + dy, 3, ALIGN_LEFT | ALIGN_VCENTER, -1);
    m_poTitle->Show();
}

kivRect* kivDialogBox::AddRule(int32_t x, int32_t y, int32_t width, int32_t height, int32_t lightDx,
                               int32_t lightDy) {
    int red = 0, green = 0, blue = 0;
    if (KIVshell) KIVshell->GetShadowColor(red, green, blue);
    // The dark line comes first and the light one is offset from it: a horizontal rule at (10, 20)
    // gets its light line at (11, 21).
    AddRect(nullptr, -1, width, height, x, y, 1, uint8_t(red), uint8_t(green), uint8_t(blue), 0, 0, 0);
    red = green = blue = 0;
    if (KIVshell) KIVshell->GetHighlightColor(red, green, blue);
    return AddRect(nullptr, -1, width, height, x + lightDx, y + lightDy, 1, uint8_t(red), uint8_t(green),
                   uint8_t(blue), 0, 0, 0);
}

kivRect* kivDialogBox::AddHorizontalRule(int32_t x, int32_t y, int32_t length) {
    return AddRule(x, y, length, 1, 1, 1);
}

kivRect* kivDialogBox::AddVerticalRule(int32_t x, int32_t y, int32_t length) {
    return AddRule(x, y, 1, length, 1, 0);
}
