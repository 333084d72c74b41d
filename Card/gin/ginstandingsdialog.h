// The Gin score sheet shown after each hand: 14 rows of a label and both seats' values that
// explain the hand's result, the game's totals when it has ended and the match totals, under a
// line that says who won the hand, game or match. Its OK lets the flow go on.
#pragma once

#include "kivlib/kivdialogbox.h"

class GinCardDisplay;
class GinTable;
class kivButton;
class kivText;
class kivView;

constexpr int GIN_STANDINGS_ROWS = 14;
constexpr int GIN_STANDINGS_COLUMNS = 3;

class GinStandingsDialog : public kivDialogBox {
public:
    explicit GinStandingsDialog(GinTable& table);
    ~GinStandingsDialog() override;

    void Init() override;
    // Shows the sheet and fills it from the position.
    void ShowStandings();
    void OnButtonClicked(int32_t id) override;

    kivText* GetCell(int row, int column) const { return m_apCells[row][column]; }
    kivText* GetTitleText() const { return m_pTitle; }
    kivView* GetMarker() const { return m_pMarker; }
    kivButton* GetOkButton() const { return m_pOk; }
    GinCardDisplay* GetUpCard() const { return m_pUpCard; }
    kivText* GetUpCardCaption() const { return m_pUpCardCaption; }

private:
    void SetRow(int row, bool shown);

    GinTable& m_table;
    kivButton* m_pOk = nullptr;
    kivText* m_apCells[GIN_STANDINGS_ROWS][GIN_STANDINGS_COLUMNS] = {};
    kivView* m_pMarker = nullptr;
    kivText* m_pTitle = nullptr;
    GinCardDisplay* m_pUpCard = nullptr;
    kivText* m_pUpCardCaption = nullptr;
};
