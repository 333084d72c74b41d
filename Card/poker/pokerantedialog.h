// The ante dialog before every hand: Ante deals the hand with the human in it, Sit Out deals it
// without (refused when only two sit at the table).
#pragma once

#include "Card/poker/pokerdialogbox.h"

class AnteDialog;

class AnteButton : public kivButton {
public:
    explicit AnteButton(AnteDialog* dialog) : owner(dialog) { SetStateCels(0, 1, 0, 0); }
    void Click() override;
    AnteDialog* owner;
};

class SitOutButton : public kivButton {
public:
    explicit SitOutButton(AnteDialog* dialog) : owner(dialog) { SetStateCels(0, 1, 0, 0); }
    void Click() override;
    AnteDialog* owner;
};

class AnteDialog : public PokerDialogBox {
public:
    using PokerDialogBox::PokerDialogBox;
    void Init() override;
    void Open();
    // The ante's steps: the dialog goes, the hand is counted and dealt; result 1 ante, 2 sit out.
    void Answer(bool sitOut);

    AnteButton* GetAnteButton() const { return pAnteButton; }
    SitOutButton* GetSitOutButton() const { return pSitOutButton; }

private:
    AnteButton* pAnteButton = nullptr;
    SitOutButton* pSitOutButton = nullptr;
};
