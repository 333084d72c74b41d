// Passing three of seven cards: each card toggles between Hold and Pass.
#pragma once

#include <cstdint>

#include "Card/poker/pokerdialogbox.h"

class TrashPassDialog;
class kivText;
class kivView;

class TrashPassButton : public kivButton {
public:
    TrashPassButton(TrashPassDialog* dialog, int16_t index) : shIndex(index), owner(dialog) {}
    void Click() override;
    int16_t shIndex;
    TrashPassDialog* owner;
};

class TrashPassOKButton : public kivButton {
public:
    explicit TrashPassOKButton(TrashPassDialog* dialog) : owner(dialog) {}
    void Click() override;
    TrashPassDialog* owner;
};

class TrashPassDialog : public PokerDialogBox {
public:
    static constexpr int kCards = 7;

    using PokerDialogBox::PokerDialogBox;
    void Init() override;
    // preselect: three card indexes, or null.
    void Open(const int16_t* preselect);
    void Toggle(int index);
    // Warns unless exactly three cards are marked; true when they are.
    bool CheckPassCount();
    // OK: with three cards marked the dialog goes and the answer is in the room's result slot.
    void Confirm();

    bool IsPassed(int i) const { return i >= 0 && i < kCards && bPass[i]; }
    int16_t GetPassCount() const { return shPassCount; }
    TrashPassButton* GetCardButton(int i) const { return i >= 0 && i < kCards ? pCardButtons[i] : nullptr; }
    kivText* GetCardLabel(int i) const { return i >= 0 && i < kCards ? pCardLabels[i] : nullptr; }
    kivView* GetCardMark(int i) const { return i >= 0 && i < kCards ? pCardMarks[i] : nullptr; }
    TrashPassOKButton* GetOKButton() const { return pOKButton; }

private:
    TrashPassButton* pCardButtons[kCards] = {};
    kivText* pCardLabels[kCards] = {};
    kivView* pCardMarks[kCards] = {};
    TrashPassOKButton* pOKButton = nullptr;
    bool bPass[kCards] = {};
    int16_t shPassCount = 0;
};
