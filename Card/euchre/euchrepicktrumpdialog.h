// The human's second-round bid: pass, or name one of the three suits other than the turned-down
// card's, and whether to play alone. A stuck dealer may not pass.
#pragma once

#include <functional>

#include "kivlib/kivdialogbox.h"

class EuchreBidButton;
class kivCheckBox;

class PickTrumpDialog : public kivDialogBox {
public:
    // pass(), name(suit, alone): what the buttons do; the dialog is disposed of by its owner.
    PickTrumpDialog(std::function<void()> pass, std::function<void(int, bool)> name);
    void Init() override;
    // Shows the dialog with the turned-down suit's button disabled and, for a stuck dealer, pass.
    void ShowDialog(int turnedDownSuit, bool passAllowed);

    kivCheckBox* GetAloneCheckBox() const { return m_pAloneCheckBox; }
    EuchreBidButton* GetPassButton() const { return m_pPassButton; }
    // Suits: 0 spades, 1 clubs, 2 diamonds, 3 hearts.
    EuchreBidButton* GetSuitButton(int suit) const { return m_apSuitButtons[suit]; }

private:
    std::function<void()> m_pass;
    std::function<void(int, bool)> m_name;
    EuchreBidButton* m_pPassButton = nullptr;
    EuchreBidButton* m_apSuitButtons[4] = {};
    kivCheckBox* m_pAloneCheckBox = nullptr;
};
