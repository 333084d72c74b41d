// The current standings: the hands played, the stakes and every seat's bankroll, richest first.
// Its OK button closes it, and starts the next game when the last one is over.
#pragma once

#include "kivlib/kivbutton.h"
#include "kivlib/kivdialogbox.h"

class PokerTable;
class PokerStandingsDialog;
class kivText;

class PokerStandingsOKButton : public kivButton {
public:
    explicit PokerStandingsOKButton(PokerStandingsDialog* dialog) : owner(dialog) {}
    void Click() override;
    PokerStandingsDialog* owner;
};

class PokerStandingsDialog : public kivDialogBox {
public:
    explicit PokerStandingsDialog(PokerTable& table) : kivDialogBox(true, nullptr), m_table(table) {}
    void Init() override;
    void Show(const char* title);
    PokerTable& GetTable() const { return m_table; }
    kivText* GetRow(int i) const { return i >= 0 && i < 8 ? apRows[i] : nullptr; }
    kivText* GetLine(int i) const { return i >= 0 && i < 4 ? apLines[i] : nullptr; }
    kivButton* GetOKButton() const { return pOKButton; }

private:
    PokerTable& m_table;
    PokerStandingsOKButton* pOKButton = nullptr;
    kivText* apLines[4] = {};
    kivText* apRows[8] = {};
};
