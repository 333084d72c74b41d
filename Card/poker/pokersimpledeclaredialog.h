// Declaring high or low only.
#pragma once

#include <cstdint>

#include "Card/poker/pokerdialogbox.h"

class PokerSimpleDeclareHiLoDialog;

// Carries one fixed choice from construction, so both buttons of the dialog can share this class
// and differ only in shChoice.
class PokerSimpleDeclareButton : public kivButton {
public:
    PokerSimpleDeclareButton(PokerSimpleDeclareHiLoDialog* dialog, int16_t choice)
        : shChoice(choice), owner(dialog) {}
    void Click() override;
    int16_t shChoice;
    // Stored as given, with no check and no delete here, so the dialog has to outlive any click on
    // the button.
    PokerSimpleDeclareHiLoDialog* owner;
};

class PokerSimpleDeclareOKButton : public kivButton {
public:
    explicit PokerSimpleDeclareOKButton(PokerSimpleDeclareHiLoDialog* dialog) : owner(dialog) {}
    void Click() override;
    PokerSimpleDeclareHiLoDialog* owner;
};

class PokerSimpleDeclareHiLoDialog : public PokerDialogBox {
public:
    using PokerDialogBox::PokerDialogBox;
    void Init() override;
    // shDefault: 1 high, 2 low.
    void Open(int16_t shDefault);
    void Declare(int16_t choice);
    void Close();

    int16_t GetDeclare() const { return shDeclare; }
    PokerSimpleDeclareButton* GetHighButton() const { return pHighButton; }
    PokerSimpleDeclareButton* GetLowButton() const { return pLowButton; }
    PokerSimpleDeclareOKButton* GetOKButton() const { return pOKButton; }

private:
    // The three button pointers start null and their getters return them unchecked, so a caller
    // has to allow for null until they are set.
    PokerSimpleDeclareButton* pHighButton = nullptr;
    PokerSimpleDeclareButton* pLowButton = nullptr;
    PokerSimpleDeclareOKButton* pOKButton = nullptr;
    // Starts at 1, so GetDeclare answers high even before a choice is made.
    int16_t shDeclare = 1;
};
