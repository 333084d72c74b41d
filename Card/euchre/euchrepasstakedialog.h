// The human's first-round bid: pass, order the up card up (the dealer picks it up), and whether
// to play alone.
#pragma once

#include <functional>

#include "kivlib/kivdialogbox.h"

class EuchreBidButton;
class kivCheckBox;

class PassTakeOrAloneDialog : public kivDialogBox {
public:
    // pass(), take(alone): what the buttons do; the dialog is disposed of by its owner.
    PassTakeOrAloneDialog(bool dealer, std::function<void()> pass, std::function<void(bool)> take);
    void Init() override;
    void ShowDialog();

    kivCheckBox* GetAloneCheckBox() const { return m_pAloneCheckBox; }
    EuchreBidButton* GetPassButton() const { return m_pPassButton; }
    EuchreBidButton* GetTakeButton() const { return m_pTakeButton; }

private:
    bool m_bDealer;
    std::function<void()> m_pass;
    std::function<void(bool)> m_take;
    kivCheckBox* m_pAloneCheckBox = nullptr;
    EuchreBidButton* m_pPassButton = nullptr;
    EuchreBidButton* m_pTakeButton = nullptr;
};
