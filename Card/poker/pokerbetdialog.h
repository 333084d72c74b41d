// The bet dialog: the human chooses the amount of a bet or a raise by pressing chip buttons,
// within the minimum, the maximum and the bankroll left; OK accepts, Cancel goes back to the
// make-play dialog, Clear puts the amount back.
#pragma once

#include <cstdint>

#include "Card/poker/pokerdialogbox.h"

class BetDialog;
class kivText;

// A button that adds its value to the amount on a click and takes it back on a right press.
class ChipButton : public kivButton {
public:
    ChipButton(int value, BetDialog* dialog) : lValue(value), owner(dialog) {}
    // A right press takes back at once: no pressed look, capture or repeat.
    void OnRightDown(kivEvent& event) override;
    bool WantsRightDown(kivEvent&) override { return true; }
    void Click() override;
    void RightClick() override;

    int lValue;
    BetDialog* owner;
};

class BetOKButton : public ChipButton {
public:
    explicit BetOKButton(BetDialog* dialog) : ChipButton(0, dialog) {}
    void Click() override;
};

class BetCancelButton : public ChipButton {
public:
    explicit BetCancelButton(BetDialog* dialog) : ChipButton(0, dialog) {}
    void Click() override;
};

class BetClearButton : public ChipButton {
public:
    explicit BetClearButton(BetDialog* dialog) : ChipButton(0, dialog) { SetStateCels(0, 1, 1, 0); }
    void Click() override;
};

class BetDollarButton : public ChipButton {
public:
    BetDollarButton(int value, BetDialog* dialog);
    void Click() override;
    void RightClick() override;
};

class BetDialog : public PokerDialogBox {
public:
    static constexpr int kChips = 8;
    static constexpr int kChipValues[kChips] = {1, 5, 25, 100, 500, 1000, 5000, 25000};

    using PokerDialogBox::PokerDialogBox;

    void Init() override;
    void SetBetMode();
    void SetRaiseMode();
    void Open(int bankroll, int minimum, int maximum, int initial);
    int GetAmount() const { return lAmount; }
    int GetRemaining() const { return lRemaining; }
    int GetMinimum() const { return lMinimum; }
    int GetMaximum() const { return lMaximum; }
    bool IsRaise() const { return bRaise; }
    void SetAmount(int amount) { lAmount = amount; }
    void SetRemaining(int amount) { lRemaining = amount; }
    void AddToAmount(int amount) { lAmount += amount; }
    void SubtractFromAmount(int amount) { lAmount -= amount; }
    void AddToRemaining(int amount) { lRemaining += amount; }
    void SubtractFromRemaining(int amount) { lRemaining -= amount; }
    void UpdateAmountText();
    void UpdateBankrollText();
    void ShowAmountTexts();
    // The press of a chip, Clear or OK is noted in the bet result slot.
    void SetResult(int value);

    kivText* GetAmountValue() const { return pAmountValue; }
    kivText* GetBankrollValue() const { return pBankrollValue; }
    kivText* GetAmountLabel() const { return pAmountLabel; }
    kivText* GetPotLine() const { return pPotLine; }
    BetOKButton* GetOKButton() const { return pOKButton; }
    BetCancelButton* GetCancelButton() const { return pCancelButton; }
    BetClearButton* GetClearButton() const { return pClearButton; }
    BetDollarButton* GetChipButton(int i) const { return i >= 0 && i < kChips ? pChipButtons[i] : nullptr; }

private:
    kivText* pAmountValue = nullptr;
    kivText* pBankrollValue = nullptr;
    kivText* pAmountLabel = nullptr;
    kivText* pBankrollLabel = nullptr;
    kivText* pPotLine = nullptr;
    int lAmount = 0;
    int lRemaining = 0;
    BetOKButton* pOKButton = nullptr;
    int lMinimum = 0;
    int lMaximum = 0;
    bool bRaise = false;
    BetCancelButton* pCancelButton = nullptr;
    BetClearButton* pClearButton = nullptr;
    BetDollarButton* pChipButtons[kChips] = {};
};
