// The Canasta standings: the last hand's score line by line for both partnerships (We and They),
// the running totals, and at the game's end the winner with a marker. The modal form waits for
// its OK, which lets the flow go on; the tutorial's form has no OK.
#pragma once

#include "kivlib/kivdialogbox.h"

class CanastaState;
class CanastaTable;
class kivButton;
class kivRect;
class kivText;
class kivView;

constexpr int CANASTA_STANDINGS_ROWS = 10;
constexpr int CANASTA_STANDINGS_COLUMNS = 3;

// Rows 1 to 9 of the standings for both teams (row 0 unused): melds, cards in hand, mixed and
// natural canastas, red threes, going out, the hand, the previous and the current score.
void GetCanastaStandingsFigures(CanastaState& state, bool tutorial, int figures[CANASTA_STANDINGS_ROWS][2]);

class CanastaStandingsDialog : public kivDialogBox {
public:
    CanastaStandingsDialog(CanastaTable& table, bool modal);

    void Init() override;
    // Fills and shows the standings from the position.
    void ShowStandings();
    void Hide();
    void OnButtonClicked(int32_t id) override;

    kivText* GetCell(int row, int column) const { return m_apCells[row][column]; }
    kivText* GetTitleText() const { return m_pTitle; }
    kivView* GetMarker() const { return m_pMarker; }
    kivButton* GetOkButton() const { return m_pOk; }

private:
    CanastaTable& m_table;
    kivButton* m_pOk = nullptr;
    kivRect* m_apRules[8] = {};
    kivText* m_apCells[CANASTA_STANDINGS_ROWS][CANASTA_STANDINGS_COLUMNS] = {};
    kivView* m_pMarker = nullptr;
    kivText* m_pTitle = nullptr;
};
