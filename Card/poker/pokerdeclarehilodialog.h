// Declaring in a high-low game: high, low or both ways, and for both ways which of two splits of
// the cards; with the hands shown, the seat's hand names follow the choice.
#pragma once

#include <cstdint>

#include "Card/poker/pokerdialogbox.h"
#include "Card/poker/pokerhandvalue.h"

class PokerDeclareHiLoDialog;
class kivView;

class PokerDeclareButton : public kivButton {
public:
    PokerDeclareButton(PokerDeclareHiLoDialog* dialog, int16_t choice) : shChoice(choice), owner(dialog) {}
    void Click() override;
    int16_t shChoice;
    PokerDeclareHiLoDialog* owner;
};

// The picture of a split, a further place to choose it.
class PokerDeclareButton2 : public kivButton {
public:
    PokerDeclareButton2(PokerDeclareHiLoDialog* dialog, int16_t choice) : shChoice(choice), owner(dialog) {}
    void Click() override;
    int16_t shChoice;
    PokerDeclareHiLoDialog* owner;
};

class PokerDeclareOKButton : public kivButton {
public:
    explicit PokerDeclareOKButton(PokerDeclareHiLoDialog* dialog) : owner(dialog) {}
    void Click() override;
    PokerDeclareHiLoDialog* owner;
};

class PokerDeclareHiLoDialog : public PokerDialogBox {
public:
    static constexpr int kChoices = 5;
    static constexpr int kValues = 6;

    using PokerDialogBox::PokerDialogBox;
    void Init() override;
    // shHiLoStatus: 1 only the first split possible, 2 only the second, 3 both. values: 1 best
    // high, 2 best low, 3 and 4 high and low of the first split, 5 and 6 of the second.
    void Open(int16_t shDefault, int16_t shHiLoStatus, bool bShowHandsIn, int nHandSeatIn,
              const PokerHandValue values[kValues]);
    void Declare(int16_t choice);
    void Close();

    int16_t GetDeclare() const { return shDeclare; }
    int16_t GetSplit() const { return shSplit; }
    PokerDeclareButton* GetDeclareButton(int choice) const {
        return choice >= 1 && choice <= kChoices ? pDeclareButtons[choice - 1] : nullptr;
    }
    PokerDeclareButton2* GetSplitButton(int split) const {
        return split >= 1 && split <= 2 ? pSplitButtons[split - 1] : nullptr;
    }
    kivView* GetHintFrame(int i) const { return i >= 0 && i < 2 ? pHintFrames[i] : nullptr; }
    PokerDeclareOKButton* GetOKButton() const { return pOKButton; }
    // The hand values a choice names on its two lines (0 for a line hidden).
    static void GetShownValues(int16_t choice, int16_t split, int* first, int* second);

private:
    void FrameAround(kivView* frame, kivButton* button);
    void ShowHandNames(int first, int second);

    PokerDeclareButton* pDeclareButtons[kChoices] = {};
    PokerDeclareButton2* pSplitButtons[2] = {};
    kivView* pHintFrames[2] = {};
    PokerDeclareOKButton* pOKButton = nullptr;
    int16_t shDeclare = 1;
    int16_t shSplit = 1;
    int nHandSeat = 0;
    bool bShowHands = false;
    PokerHandValue handValues[kValues];
};
