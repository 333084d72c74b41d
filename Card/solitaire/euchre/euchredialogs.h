// Euchre Solitaire's dialogs: pass or order up the turn-up card (with double stakes), pick trump
// after a pass, and the standings after a hand.
#pragma once

#include <cstdint>

#include "kivlib/kivbutton.h"
#include "kivlib/kivdialogbox.h"

class EuchreSol;
class kivCheckBox;
class kivText;

class SolPassTakeOrAloneDialog : public kivDialogBox {
public:
    explicit SolPassTakeOrAloneDialog(EuchreSol& game);

    // The drag strip and the controls still missing.
    void Init() override;
    void ShowControls();
    EuchreSol& GetGame() const { return m_game; }
    // The double-stakes box's value, the box unchecked again.
    bool TakeDoubleStakes();

    kivCheckBox* m_pDoubleStakesBox = nullptr;
    kivText* m_pTitle = nullptr;
    kivButton* m_pPassButton = nullptr;
    kivButton* m_pOrderItUpButton = nullptr;

private:
    EuchreSol& m_game;
};

class SolEuchrePassButton : public kivButton {
public:
    explicit SolEuchrePassButton(SolPassTakeOrAloneDialog& dialog) : m_pDialog(&dialog) {}
    void Click() override;

private:
    SolPassTakeOrAloneDialog* m_pDialog;
};

class SolEuchreTakeItUpButton : public kivButton {
public:
    explicit SolEuchreTakeItUpButton(SolPassTakeOrAloneDialog& dialog) : m_pDialog(&dialog) {}
    void Click() override;

private:
    SolPassTakeOrAloneDialog* m_pDialog;
};

class SolSuitTrumpButton;

class SolPickTrumpDialog : public kivDialogBox {
public:
    explicit SolPickTrumpDialog(EuchreSol& game);

    void Init() override;
    // Every suit but the passed turn-up card's.
    void ShowSuits();
    EuchreSol& GetGame() const { return m_game; }

    kivText* m_pTitle = nullptr;
    SolSuitTrumpButton* m_apSuitButtons[4] = {};

private:
    EuchreSol& m_game;
};

class SolSuitTrumpButton : public kivButton {
public:
    explicit SolSuitTrumpButton(SolPickTrumpDialog& dialog) : m_dialog(dialog) {}
    void Click() override;
    // The suit the button names.
    int GetSuit();

private:
    SolPickTrumpDialog& m_dialog;
};

class SolEuchreStandingsDialog : public kivDialogBox {
public:
    explicit SolEuchreStandingsDialog(EuchreSol& game);

    // The hand's tricks and points and the totals, the controls built when missing.
    void ShowStandings(int16_t tricks, int16_t playerTotal, int16_t northTotal);
    EuchreSol& GetGame() const { return m_game; }

    kivButton* m_pOkayButton = nullptr;
    kivText* m_pTitle = nullptr;
    kivText* m_apColumnTitles[3] = {};
    kivText* m_apRowTitles[2] = {};
    kivText* m_apValues[6] = {};

private:
    EuchreSol& m_game;
};

class SolEuchreDialogOkayButton : public kivButton {
public:
    explicit SolEuchreDialogOkayButton(SolEuchreStandingsDialog& dialog) : m_dialog(dialog) {}
    void Click() override;

private:
    SolEuchreStandingsDialog& m_dialog;
};
