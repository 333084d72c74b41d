// The Rummy 500 hand results: for both seats the total before the hand, the hand's meld points,
// their sum, the bonus or penalty for the cards left in a hand and the new total, with a marker
// beside the game winner's total. Its OK (or Enter) lets the flow go on.
#pragma once

#include "kivlib/kivdialogbox.h"

class RummyTable;
class kivButton;
class kivText;
class kivView;

constexpr int RUMMY_STANDINGS_ROWS = 5;
constexpr int RUMMY_STANDINGS_COLUMNS = 3;

enum RummyStandingsRow : int {
    RUMMY_ROW_PREVIOUS = 0,
    RUMMY_ROW_MELDED = 1,
    RUMMY_ROW_SUBTOTAL = 2,
    RUMMY_ROW_CARDS_LEFT = 3,
    RUMMY_ROW_TOTAL = 4,
};

class RummyStandingsDialog : public kivDialogBox {
public:
    explicit RummyStandingsDialog(RummyTable& table);

    void Init() override;
    // Shows the dialog filled from the hand's scores.
    void ShowResults();
    void OnButtonClicked(int32_t id) override;

    kivText* GetCell(int row, int column) const { return m_apCells[row][column]; }
    kivText* GetHeader(int seat) const { return m_apHeaders[seat]; }
    kivView* GetMarker() const { return m_pMarker; }
    kivButton* GetOkButton() const { return m_pOk; }

private:
    // Both seats pay for their cards left: a hand with no winner, or ended by a pass.
    void ShowPenalties();
    // Rows 0, 1, 2 and 4 of both seats.
    void FillTotals();
    void ShowWinnerMarker();
    void SetValue(int row, int seat, int value);

    RummyTable& m_table;
    kivText* m_pTitle = nullptr;
    kivButton* m_pOk = nullptr;
    kivText* m_apHeaders[2] = {};
    kivText* m_apCells[RUMMY_STANDINGS_ROWS][RUMMY_STANDINGS_COLUMNS] = {};
    kivView* m_pMarker = nullptr;
};
