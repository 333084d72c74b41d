/*
 * Shows a message box and holds its caller until the user answers. Setup builds the box, then runs
 * its own small event loop until the answered flag is set or the program is quitting. A button
 * index picks its answer from the result table that Build filled for the chosen style, while
 * Escape in an OK-only box is handled before the dialog base sees the key. The answer is left in
 * m_nResult; Setup itself returns 0 either way.
 */
#include "kivlib/kivmessagebox.h"

#include "kivlib/kivbutton.h"
#include "kivlib/kivevent.h"
#include "kivlib/kivshell.h"
#include "kivlib/kivtext.h"
#include "kivlib/platform/VSoundManager.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/debuglog.h"
#include "kivlib/platform/platform.h"
#include "kivlib/platform/window.h"

namespace {

constexpr char kMessageBoxEnter = '\r';
constexpr char kMessageBoxEscape = 27;

// Without a shell there is no string table, so the key itself becomes the label.
const char* Text(const char* key) {
    return KIVshell ? KIVshell->GetString(key) : key;
}

}  // namespace

kivMessageBox::kivMessageBox(bool modal, kivPlane* parent) : kivDialogBox(modal, parent) {}

void kivMessageBox::Build(const char* caption, const char* text, unsigned style, int32_t picture) {
    SetPicture(picture == -1 ? kMessageBoxPicture : picture, 0);
    // The box takes the size of its picture's painted part.
    const Rect& trimmed = GetTrimmedRect();
    int32_t width = trimmed.right - trimmed.left;
    int32_t height = trimmed.bottom - trimmed.top;
    // An empty painted part would give a box without size, so the whole picture counts instead.
    if (width <= 0 || height <= 0) {
        width = GetWidth();
        height = GetHeight();
    }
    Center(0, 0);
    Show();

    constexpr int32_t kCentred = ALIGN_HCENTER | ALIGN_VCENTER;
    AddText(nullptr, 0, caption ? caption : "", 73, width - 7, 25, 3, 3, 1, kCentred, -1);
    AddText(nullptr, 1, text ? text : "", 31, width - 30, height - 60, 15, 30 - m_nBodyShift, 1, kCentred,
            -1);

    kivButton* buttons[3];
    for (int32_t id = 0; id < 3; ++id)
        buttons[id] = AddButton(nullptr, id, kMessageBoxButtonView, 0, 0, 1, "", 72, 75, 74, -1, 0);
    buttons[2]->Hide();

    const int32_t w0 = buttons[0]->GetWidth();
    const int32_t w1 = buttons[1]->GetWidth();
    // Two-button styles put a 10-pixel gap around the middle of d. With width 320 and both buttons
    // 80 wide, d is 300, the first runs from 65 to 145 and the second starts at 155.
    const int32_t d = width - 20;
    const int32_t y = height + 5 - buttons[0]->GetHeight() - 18;
    // Ties the label, keys and answer to one index, the same one EndWithButton looks up.
    auto set = [&](int32_t id, const char* label, char hot, char alt, int32_t result, int32_t x) {
        buttons[id]->SetLabelText(Text(label));
        buttons[id]->SetHotKey(hot);
        buttons[id]->SetAltHotKey(alt);
        buttons[id]->SetPosition(x, y);
        m_anResults[id] = result;
    };
    // The flags are tested as bits and the first match wins, so this order decides when several
    // are set.
    if (style & MB_OWN_YESNOCANCEL) {
        set(0, "SID_GENERIC_YES", kMessageBoxEnter, 'y', plat::IDYES, 17);
        set(1, "SID_GENERIC_NO", kMessageBoxEscape, 'n', plat::IDNO, d / 3 + 17);
        set(2, "SID_GENERIC_CANCEL", kMessageBoxEscape, 0, plat::IDCANCEL, d / 3 * 2 + 17);
        buttons[2]->Show();
        m_nDefaultResult = plat::IDCANCEL;
    } else if (style & plat::MB_YESNO) {
        set(0, "SID_GENERIC_YES", kMessageBoxEnter, 'y', plat::IDYES, (d - w0 - w1 - 10) / 2);
        set(1, "SID_GENERIC_NO", kMessageBoxEscape, 'n', plat::IDNO, d / 2 + 5);
        m_nDefaultResult = plat::IDNO;
    } else if (style & plat::MB_OKCANCEL) {
        set(0, "SID_GENERIC_OK", kMessageBoxEnter, ' ', plat::IDOK, (d - w0 - w1 - 10) / 2);
        set(1, "SID_GENERIC_CANCEL", kMessageBoxEscape, 0, plat::IDCANCEL, d / 2 + 5);
        m_nDefaultResult = plat::IDCANCEL;
    } else {
        set(0, "SID_GENERIC_OK", kMessageBoxEnter, ' ', plat::IDOK, (d - w0) / 2);
        buttons[1]->Hide();
        m_nDefaultResult = plat::IDOK;
        m_bEscapeAnswers = 1;
        m_bEscapeCloses = (style & MB_OWN_ESCAPECLOSES) != 0;
    }
}

void kivMessageBox::HandleEvent(kivEvent& event) {
    // A box with only OK takes Escape as OK.
    if (m_bEscapeAnswers && !event.m_bClaimed && event.m_nType == EVENT_KEY &&
        event.m_nKey == kMessageBoxEscape) {
        if (m_bEscapeCloses) {
            event.m_bClaimed = true;
            m_nResult = plat::IDCANCEL;
            m_bAnswered = 1;
            return;
        }
        // Passed on as Enter, the key becomes the OK button's hot key and the base class handles
        // it as such.
        event.m_nKey = kMessageBoxEnter;
    }
    kivDialogBox::HandleEvent(event);
}

int kivMessageBox::Setup(const char* caption, const char* text, unsigned style, int32_t picture) {
    Build(caption, text, style, picture);
    // The loop also ends when the program is told to end, so a box never outlives the run.
    while (!m_bAnswered) {
        if (!pApp || (KIVshell && KIVshell->IsQuitting())) {
            // Nobody answered, so the caller gets the style's default: Cancel where there is one,
            // otherwise No or OK.
            m_nResult = m_nDefaultResult;
            break;
        }
        RunLoopOnce();
    }
    Hide();
    return 0;
}

void kivMessageBox::RunLoopOnce() {
    if (!pApp) return;
    pApp->DoEvents();
    if (pApp->m_poWindow) pApp->m_poWindow->UpdateAll();
    if (pApp->m_poSoundManager) pApp->m_poSoundManager->Update();
    FlushDebugLog();
    // Nothing to do until input arrives or the next tick.
    pApp->GetPlatform().GetDisplay().WaitForEvent(16);
}

// Setting the flag ends the loop in Setup at its next check. An index outside 0 to 2 is ignored
// and the box keeps waiting. Build fills results only for the buttons the style uses, so the index
// must be one of those.
void kivMessageBox::EndWithButton(int32_t button) {
    if (button < 0 || button > 2) return;
    m_nResult = m_anResults[button];
    m_bAnswered = 1;
}
