/*
 * Puts up a small dialog that holds one text for the pointer position, numbered lines of text and
 * a close button. OpenDebugDialog makes the single shared dialog on first use and shows the same
 * one again later, since the close button only hides it. SetLine makes the numbered lines on
 * demand.
 */
#include "Card/memorymatch/memorydebugdialog.h"

#include "Card/memorymatch/memorymatchpictures.h"
#include "kivlib/kivtext.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/stringlookup.h"

namespace memorydebug {

DebugDialog* g_pDebugDialog = nullptr;

}  // namespace memorydebug

DebugDialog* GetDebugDialog() {
    return memorydebug::g_pDebugDialog;
}

void OpenDebugDialog() {
    if (!memorydebug::g_pDebugDialog) memorydebug::g_pDebugDialog = new DebugDialog;
    memorydebug::g_pDebugDialog->Show();
}

void DebugDialogCloseButton::Click() {
    if (kivPlane* plane = GetPlane()) plane->Hide();
}

DebugDialogMousePos::~DebugDialogMousePos() {
    delete m_pText;
}

void DebugDialogMousePos::Init() {
    if (!GetPlane()) Assert("plane", "memorydebugdialog", __LINE__);
    m_pText = new kivText;
    m_pText->SetPlane(GetPlane());
    m_pText->Setup("", 31, 270, 15, 10, 37, 10, ALIGN_LEFT | ALIGN_TOP, -1);
    m_pText->Show();
    kivProp::Init();
    Show();
}

DebugDialog::DebugDialog()
    : kivDialogBox(false, nullptr),
      m_pMousePos(new DebugDialogMousePos),
      m_pCloseButton(new DebugDialogCloseButton) {
    SetDragBarHeight(20);
    SetPicture(MEMORY_DEBUG_DIALOG_VIEW, 0);
    Center(0, 0);
    SetTitle(GetString("SID_MEMORY_DEBUGDIALOG"), 31, 0, 0);
    m_pCloseButton->SetPlane(this);
    m_pCloseButton->SetView(MEMORY_DEBUG_CLOSE_VIEW);
    m_pCloseButton->SetStateCels(4, 6, 4, 5);
    m_pCloseButton->InitAt(270, 27, 3, -1);
    m_pCloseButton->Enable();
    m_pCloseButton->Show();
    m_pCloseButton->SetHotKey(27);
    // The plane must be set before Init, which asserts it and hands it on to the text.
    m_pMousePos->SetPlane(this);
    m_pMousePos->Init();
}

DebugDialog::~DebugDialog() {
    delete m_pCloseButton;
    delete m_pMousePos;
    DeleteLines();
    // A later OpenDebugDialog then makes a new dialog instead of showing a deleted one.
    if (memorydebug::g_pDebugDialog == this) memorydebug::g_pDebugDialog = nullptr;
}

void DebugDialog::DeleteLines() {
    for (kivText*& line : m_apLines) {
        delete line;
        line = nullptr;
    }
}

void DebugDialog::SetLine(const char* text, int line) {
    if (line < 1 || line > kLines) return;
    kivText*& slot = m_apLines[line - 1];
    if (!slot) {
        slot = new kivText;
        slot->SetPlane(this);
    }
    slot->Setup(text ? text : "", 31, 270, 15, 10, 57 + 20 * (line - 1), 30, ALIGN_LEFT | ALIGN_TOP, -1);
    slot->Show();
}
