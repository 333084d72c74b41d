// The discard dialog of the draw: the human's five cards, left to right in hand order, each
// marked to discard or held, up to the limit; OK sends the marks to the round flow. Button i
// shows card 4 - i and owns flag i of the room's discard marks.
#pragma once

#include <cstdint>

#include "Card/poker/pokerdialogbox.h"

class DiscardDialog;
class PokerPlayer;
class kivText;
class kivView;

class DiscardButton : public kivButton {
public:
    DiscardButton(DiscardDialog* dialog, int16_t index) : owner(dialog), shIndex(index) {}
    // A right press toggles at once, as a click does.
    void OnRightDown(kivEvent&) override { Click(); }
    bool WantsRightDown(kivEvent&) override { return true; }
    void Click() override;
    DiscardDialog* owner;
    int16_t shIndex;
};

class DiscardOKButton : public kivButton {
public:
    explicit DiscardOKButton(DiscardDialog* dialog) : owner(dialog) {}
    void Click() override;
    DiscardDialog* owner;
};

class DiscardDialog : public PokerDialogBox {
public:
    static constexpr int kCards = 5;

    using PokerDialogBox::PokerDialogBox;
    void Init() override;
    // preselection: null, or five flags in the order of the marks (flag i for card 4 - i).
    void Open(const PokerPlayer& player, int nDiscardLimitIn, const uint8_t* preselection);
    void HideControls();
    // Button i pressed: its card marked or held, within the limit.
    void Toggle(int index);
    void Close();

    int GetMarkedCount() const { return nMarkedCount; }
    int GetDiscardLimit() const { return nDiscardLimit; }
    DiscardButton* GetCardButton(int i) const { return i >= 0 && i < kCards ? pCardButtons[i] : nullptr; }
    kivText* GetCardLabel(int i) const { return i >= 0 && i < kCards ? pCardLabels[i] : nullptr; }
    kivView* GetDiscardMark(int i) const { return i >= 0 && i < kCards ? pDiscardMarks[i] : nullptr; }
    DiscardOKButton* GetOKButton() const { return pOKButton; }

private:
    void Mark(int index, bool discard);

    DiscardOKButton* pOKButton = nullptr;
    DiscardButton* pCardButtons[kCards] = {};
    kivText* pCardLabels[kCards] = {};
    kivView* pDiscardMarks[kCards] = {};
    int nDiscardLimit = 3;
    int nMarkedCount = 0;
};
