// Match or fold when the game asks for it; the suggested answer framed.
#pragma once

#include <cstdint>

#include "Card/poker/pokerdialogbox.h"

class BaseballMatchDialog;
class kivView;

class BaseballMatchButton : public kivButton {
public:
    BaseballMatchButton(BaseballMatchDialog* dialog, int16_t choice) : shChoice(choice), owner(dialog) {}
    void Click() override;
    int16_t shChoice;
    BaseballMatchDialog* owner;
};

class BaseballMatchDialog : public PokerDialogBox {
public:
    using PokerDialogBox::PokerDialogBox;
    void Init() override;
    // shDefault: 0 no suggestion, 1 match, 2 fold.
    void Open(int16_t shDefault);
    // The dialog goes with the answer in the room's result slot: 1 match, 2 fold.
    void Answer(int16_t choice);

    BaseballMatchButton* GetMatchButton() const { return pMatchButton; }
    BaseballMatchButton* GetFoldButton() const { return pFoldButton; }
    kivView* GetHintFrame() const { return pHintFrame; }

private:
    BaseballMatchButton* pMatchButton = nullptr;
    BaseballMatchButton* pFoldButton = nullptr;
    kivView* pHintFrame = nullptr;
};
