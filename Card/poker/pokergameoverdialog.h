// The final ranking when a game ends: the outcome and every seat's name and bankroll, richest
// first. Its OK button starts the next game.
#pragma once

#include "kivlib/kivdialogbox.h"

class PokerTable;
class kivButton;
class kivText;

class PokerGameOverDialog : public kivDialogBox {
public:
    // Name x, bankroll x, first row's y and the step between rows, by the ranked seats (2..8).
    struct RowLayout {
        int nameX;
        int moneyX;
        int firstY;
        int step;
    };
    static RowLayout GetRowLayout(int ranked);

    explicit PokerGameOverDialog(PokerTable& table) : kivDialogBox(true, nullptr), m_table(table) {}
    void OnButtonClicked(int32_t id) override;
    void Init() override;
    void Show();
    void Hide();

    int GetRankedCount() const { return nRanked; }
    kivText* GetMessage() const { return pMessage; }
    kivText* GetName(int i) const { return i >= 0 && i < 8 ? apNames[i] : nullptr; }
    kivText* GetBankroll(int i) const { return i >= 0 && i < 8 ? apBankrolls[i] : nullptr; }
    kivButton* GetOKButton() const { return pOKButton; }

private:
    PokerTable& m_table;
    kivButton* pOKButton = nullptr;
    kivText* pMessage = nullptr;
    kivText* apNames[8] = {};
    kivText* apBankrolls[8] = {};
    int nRanked = 0;
};
