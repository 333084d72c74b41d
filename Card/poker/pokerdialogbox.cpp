/*
 * Supplies the building blocks shared by the poker dialogs: money text, titles, buttons, value
 * texts and rules. The helpers add their controls to the dialog and hand them back, so that a
 * derived dialog can keep them and show, hide or change them later.
 */
#include "Card/poker/pokerdialogbox.h"

#include <cstdio>

#include "kivlib/kivrect.h"
#include "kivlib/kivtext.h"
#include "kivlib/stringlookup.h"
#include "shell/look/dialoglook.h"

// The groups after the first are padded to three digits: 1005 gives "$1,005", and 1234567 splits
// into 1, 234 and 567 for "$1,234,567".
void FormatPokerDialogMoney(int v, char* text, int size) {
    const auto n = static_cast<size_t>(size);
    if (v > 999999)
        std::snprintf(text, n, "$%d,%.3d,%.3d", v / 1000000, v % 1000000 / 1000, v % 1000);
    else if (v > 999)
        std::snprintf(text, n, "$%d,%.3d", v / 1000, v % 1000);
    else if (v > 0)
        std::snprintf(text, n, "$%d", v);
    else if (size > 0)
        text[0] = '\0';
}

kivText* PokerDialogBox::AddTitle(const char* key) {
    return dialoglook::AddTitle(*this, -1, GetString(key), 1);
}

// The button comes back enabled but hidden, so the dialog has to show it.
kivButton* PokerDialogBox::AddDialogButton(kivButton* button, const char* key, int sprite, int x, int y,
                                           char hotKey, char altHotKey) {
    AddButton(button, -1, sprite, x, y, 1, GetString(key), kLabelFont, kPressedFont, kDisabledFont, -1,
              hotKey);
    button->SetAltHotKey(altHotKey);
    button->Enable();
    button->Hide();
    return button;
}

// The width covers mark and label together: 110 leaves 92 for the text, which starts 18 right of
// x. A width of 18 or less gets no label.
kivButton* PokerDialogBox::AddChoiceButton(kivButton* button, int sprite, int x, int y, int width,
                                           const char* text, char hotKey, char altHotKey) {
    AddButton(button, -1, sprite, x, y, 1, nullptr, -1, -1, -1, -1, hotKey);
    button->SetAltHotKey(altHotKey);
    ShowPlain(button);
    button->Enable();
    // The label stands right of the mark, in what is left of the width.
    constexpr int kMark = 18;
    if (text && width > kMark)
        AddText(nullptr, -1, text, kValueFont, width - kMark, 16, x + kMark, y, 1, ALIGN_LEFT | ALIGN_VCENTER,
                -1);
    return button;
}

kivText* PokerDialogBox::AddValueText(const char* text, int width, int height, int x, int y, int alignment) {
    return AddText(nullptr, -1, text, kValueFont, width, height, x, y, 1, alignment, -1);
}

// Either output pointer may be null when the caller does not need that line.
void PokerDialogBox::AddRulePair(int x, int y, int width, kivRect** first, kivRect** second) {
    kivRect* a = AddRect(nullptr, -1, width, 1, x, y, 1, 35, 60, 71, 0, 0, 0);
    kivRect* b = AddRect(nullptr, -1, width, 1, x + 1, y + 1, 1, 35, 60, 71, 0, 0, 0);
    if (first) *first = a;
    if (second) *second = b;
}
