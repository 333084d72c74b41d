// The standings after a scored hand: every seat's points left in hand and its total, the hand
// winner's total marked. Its OK lets the turn flow go on.
#pragma once

#include "kivlib/kivdialogbox.h"

class CrazyTable;
class kivButton;
class kivText;
class kivView;

constexpr int CRAZY_STANDINGS_OK = 1;
constexpr int CRAZY_STANDINGS_ROWS = 6;
constexpr int CRAZY_STANDINGS_COLUMNS = 3;

class CrazyStandingsDialog : public kivDialogBox {
public:
    explicit CrazyStandingsDialog(CrazyTable& table) : kivDialogBox(true, nullptr), m_table(table) {}

    void Init() override;
    void ShowStandings();
    void HideStandings();
    // OK (or Enter) deals on; Esc puts the standings away and leaves that to the table.
    void OnButtonClicked(int32_t id) override;
    void HandleEvent(kivEvent& event) override;

    kivText* GetCell(int row, int column) const { return m_apTexts[row][column]; }
    kivText* GetTitleText() const { return m_pTitle; }
    kivView* GetWinnerMark() const { return m_pWinnerMark; }
    kivButton* GetOkButton() const { return m_pOk; }

private:
    CrazyTable& m_table;
    kivText* m_apTexts[CRAZY_STANDINGS_ROWS][CRAZY_STANDINGS_COLUMNS] = {};
    kivText* m_pTitle = nullptr;
    kivView* m_pWinnerMark = nullptr;
    kivButton* m_pOk = nullptr;
};
