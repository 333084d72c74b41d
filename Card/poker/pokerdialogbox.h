// The base of the poker dialogs: a non-modal dialog on the main plane with the poker look (the
// title centred in the band, labels in the dialog fonts, etched rules), and the money text
// every dialog writes.
#pragma once

#include <cstdint>

#include "kivlib/kivbutton.h"
#include "kivlib/kivdialogbox.h"

class kivRect;
class kivText;
class RoomPoker;

// "$%d", "$%d,%.3d" or "$%d,%.3d,%.3d" for an amount above 0; "" for 0 or less.
void FormatPokerDialogMoney(int dollars, char* text, int size);

class PokerDialogBox : public kivDialogBox {
public:
    static constexpr int kTitleFont = 73;
    static constexpr int kValueFont = 31;
    static constexpr int kLabelFont = 72;
    static constexpr int kPressedFont = 75;
    static constexpr int kDisabledFont = 74;
    static constexpr char kEnter = 13;
    static constexpr char kEscape = 27;

    explicit PokerDialogBox(RoomPoker& room) : kivDialogBox(false, nullptr), m_room(room) {}

    RoomPoker& GetRoom() const { return m_room; }

protected:
    // The title centred across the dialog's band, as in every dialog.
    kivText* AddTitle(const char* key);
    // A button of the dialog, hidden, with its label in the dialog fonts and two hot keys.
    kivButton* AddDialogButton(kivButton* button, const char* key, int sprite, int x, int y, char hotKey,
                               char altHotKey);
    kivText* AddValueText(const char* text, int width, int height, int x, int y, int alignment);
    // A choice of a group, its label beside it in the given width, with up to two hot keys.
    kivButton* AddChoiceButton(kivButton* button, int sprite, int x, int y, int width, const char* text,
                               char hotKey, char altHotKey);

public:
    // The plain cels of a choice, and those of the chosen one.
    static void ShowPlain(kivButton* button) { button->SetStateCels(0, 1, 1, 0); }
    static void ShowChosen(kivButton* button) { button->SetStateCels(2, 3, 2, 2); }

protected:
    // An etched rule: the line and its light copy a pixel down and right.
    void AddRulePair(int x, int y, int width, kivRect** first = nullptr, kivRect** second = nullptr);

private:
    RoomPoker& m_room;
};
