// The results of a Spite and Malice hand: both names, the payoff bonus, the payoff difference and
// the hand's total for the winner, and in match play the previous and new match totals, with the
// winner's mark. Its OK button lets the flow go on.
#pragma once

#include <cstdint>

#include "kivlib/kivdialogbox.h"

class SpiteTable;
class kivText;
class kivView;

class SpiteStandingsDialog : public kivDialogBox {
public:
    static constexpr int kRows = 5;
    static constexpr int kOkButton = 100;

    explicit SpiteStandingsDialog(SpiteTable& table) : kivDialogBox(true, nullptr), m_table(table) {}

    void Init() override;
    void OnButtonClicked(int32_t id) override;
    void ShowResults();

    kivText* GetValue(int row, int seat) const { return m_apValues[row][seat == 1 ? 1 : 0]; }
    kivText* GetLabel(int row) const { return m_apLabels[row]; }
    kivView* GetWinnerMark() const { return m_pWinnerMark; }

private:
    SpiteTable& m_table;
    kivText* m_pTitle = nullptr;
    kivText* m_apNames[2] = {};
    kivText* m_apLabels[kRows] = {};
    kivText* m_apValues[kRows][2] = {};
    kivView* m_pWinnerMark = nullptr;
};
