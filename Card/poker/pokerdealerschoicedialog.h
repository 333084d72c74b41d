// Dealer's choice: the dealer picks the game of the next deal from fifteen; OK applies it and deals.
#pragma once

#include <cstdint>

#include "Card/poker/pokerdialogbox.h"

class PokerDealersChoiceDialog;

class PokerDealersChoiceButton : public kivButton {
public:
    PokerDealersChoiceButton(PokerDealersChoiceDialog* dialog, int16_t index)
        : shIndex(index), owner(dialog) {}
    void Click() override;
    int16_t shIndex;
    PokerDealersChoiceDialog* owner;
};

class PokerDealersChoiceOKButton : public kivButton {
public:
    explicit PokerDealersChoiceOKButton(PokerDealersChoiceDialog* dialog) : owner(dialog) {}
    void Click() override;
    PokerDealersChoiceDialog* owner;
};

class PokerDealersChoiceDialog : public PokerDialogBox {
public:
    static constexpr int kChoices = 15;

    using PokerDialogBox::PokerDialogBox;
    void Init() override;
    void Open();
    void Choose(int16_t index);
    // Applies the chosen game and starts the deal.
    void Apply();

    // The variation code of a choice; -1 outside the fifteen.
    static int GetVariationCode(int index);
    int16_t GetChoice() const { return shChoice; }
    PokerDealersChoiceButton* GetChoiceButton(int i) const {
        return i >= 0 && i < kChoices ? pChoiceButtons[i] : nullptr;
    }
    PokerDealersChoiceOKButton* GetOKButton() const { return pOKButton; }

    static int16_t shLastDealersChoice;

private:
    PokerDealersChoiceButton* pChoiceButtons[kChoices] = {};
    PokerDealersChoiceOKButton* pOKButton = nullptr;
    int16_t shChoice = 0;
};
