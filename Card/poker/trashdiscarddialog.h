// Discarding two of seven cards, then choosing the order in which the other five are shown.
#pragma once

#include <cstdint>

#include "Card/poker/pokerdialogbox.h"

// Declared ahead because the buttons point to the dialog and the dialog points to its buttons.
class TrashDiscardDialog;
class kivText;
class kivView;

// One of the seven cards; a click passes its index to PressCard, which decides by the current step
// what the press means.
class TrashDiscardButton : public kivButton {
public:
    TrashDiscardButton(TrashDiscardDialog* dialog, int16_t index) : shIndex(index), owner(dialog) {}
    void Click() override;
    int16_t shIndex;
    TrashDiscardDialog* owner;
};

class TrashDiscardClearButton : public kivButton {
public:
    explicit TrashDiscardClearButton(TrashDiscardDialog* dialog) : owner(dialog) {}
    void Click() override;
    TrashDiscardDialog* owner;
};

class TrashDiscardNextButton : public kivButton {
public:
    explicit TrashDiscardNextButton(TrashDiscardDialog* dialog) : owner(dialog) {}
    void Click() override;
    TrashDiscardDialog* owner;
};

class TrashDiscardBackButton : public kivButton {
public:
    explicit TrashDiscardBackButton(TrashDiscardDialog* dialog) : owner(dialog) {}
    void Click() override;
    TrashDiscardDialog* owner;
};

class TrashDiscardDialog : public PokerDialogBox {
public:
    // kKept is kCards less the two discards that PressCard and Next test for as a plain 2, so the
    // three numbers have to change together.
    static constexpr int kCards = 7;
    static constexpr int kKept = 5;

    using PokerDialogBox::PokerDialogBox;
    void Init() override;
    // With defaults: the discards are marked, then the kept cards placed in their order.
    void Open(const bool* discardDefault, const int16_t* shOrderDefault);
    // Toggles a discard in the first step and gives the card the next free place in the second. An
    // index outside 0 to 6 is ignored.
    void PressCard(int index);
    // Undoes the current step only: the discards, or the placements.
    void Clear();
    // Needs two discards in the first step and five placed cards in the second; both are asserted.
    void Next();
    void Back();

    bool IsDiscarding() const { return bDiscarding; }
    bool IsDiscarded(int i) const { return i >= 0 && i < kCards && bDiscardCard[i]; }
    // The card's place from 0 to 4, or -1 if it is discarded, not yet placed or out of range.
    int16_t GetOrder(int i) const { return i >= 0 && i < kCards ? shOrder[i] : -1; }
    int16_t GetDiscardCount() const { return shDiscardCount; }
    int16_t GetCurrentOrder() const { return shCurrentOrder; }
    TrashDiscardButton* GetCardButton(int i) const {
        return i >= 0 && i < kCards ? pCardButtons[i] : nullptr;
    }
    kivText* GetCardLabel(int i) const { return i >= 0 && i < kCards ? pCardLabels[i] : nullptr; }
    kivView* GetCardMark(int i) const { return i >= 0 && i < kCards ? pCardMarks[i] : nullptr; }
    TrashDiscardClearButton* GetClearButton() const { return pClearButton; }
    TrashDiscardNextButton* GetNextButton() const { return pNextButton; }
    TrashDiscardBackButton* GetBackButton() const { return pBackButton; }

private:
    void SetNextLook(bool done);

    TrashDiscardButton* pCardButtons[kCards] = {};
    kivText* pCardLabels[kCards] = {};
    // One mark per card, used for both the discard sign and the order number.
    kivView* pCardMarks[kCards] = {};
    kivText* pTitle = nullptr;
    TrashDiscardClearButton* pClearButton = nullptr;
    TrashDiscardNextButton* pNextButton = nullptr;
    TrashDiscardBackButton* pBackButton = nullptr;
    bool bDiscardCard[kCards] = {};
    int16_t shOrder[kCards] = {-1, -1, -1, -1, -1, -1, -1};
    // Equals the number of true entries in bDiscardCard, so the two must change together.
    int16_t shDiscardCount = 0;
    bool bDiscarding = true;
    // The place the next pressed card gets, and so also the number of cards placed while ordering.
    int16_t shCurrentOrder = 0;
};
