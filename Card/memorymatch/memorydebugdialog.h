// A small developer window of six information lines, a line kept for the pointer position and
// a close button. Nothing in the game opens it.
#pragma once

#include "kivlib/kivbutton.h"
#include "kivlib/kivdialogbox.h"
#include "kivlib/kivview.h"

class kivText;

class DebugDialogCloseButton : public kivButton {
public:
    // Hides the dialog.
    void Click() override;
};

class DebugDialogMousePos : public kivProp {
public:
    ~DebugDialogMousePos() override;
    void Init() override;
    kivText* GetText() const { return m_pText; }

private:
    kivText* m_pText = nullptr;
};

class DebugDialog : public kivDialogBox {
public:
    static constexpr int kLines = 6;

    DebugDialog();
    ~DebugDialog() override;
    // Line 1 to 6; other numbers do nothing.
    void SetLine(const char* text, int line);
    kivText* GetLine(int line) const { return line >= 1 && line <= kLines ? m_apLines[line - 1] : nullptr; }

private:
    void DeleteLines();

    kivText* m_apLines[kLines] = {};
    DebugDialogMousePos* m_pMousePos;
    DebugDialogCloseButton* m_pCloseButton;
};

// Opens the dialog, made when none is open.
void OpenDebugDialog();
DebugDialog* GetDebugDialog();
