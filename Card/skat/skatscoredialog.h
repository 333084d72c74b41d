// The score sheet after a Skat hand: the hand's result lines and the previous, hand and total
// scores of each seat; at the game's end the winner is named and marked. OK deals the next hand
// or starts a new game; during a replay it ends the replay and shows the hand's results again.
#pragma once

#include <cstdint>

#include "Card/skat/skatdialoghost.h"
#include "Card/trick/trickstandingsdialog.h"

class kivText;

// The result lines of a hand on the sheet.
constexpr int SKAT_NUM_SCORE_LINES = 10;

class SkatScoreDialog : public TrickStandingsDialog {
public:
    static constexpr int32_t kReviewButton = 12;
    static constexpr int kRows = 4;
    static constexpr int kColumns = 4;

    explicit SkatScoreDialog(SkatDialogHost& host);

    void Init() override;
    // Fills the sheet from the state and shows it.
    void Open();
    void Close();
    // The next result line, `rows` lines high.
    void AddLine(const char* text, int rows);

    int GetLineCount() const { return m_nLineCount; }
    kivText* GetLine(int line) const { return m_apLines[line]; }
    kivText* GetCell(int row, int column) const { return m_apCells[row][column]; }

protected:
    void OpenReview(bool replayEnded) override;
    void EndReplay() override;
    bool LetsFlowGoOn() override;

private:
    SkatDialogHost& m_host;
    SkatDialogTableHooks m_tableHooks;
    int m_nNextLineY = 35;
    int m_nLineCount = 0;
    kivText* m_apLines[SKAT_NUM_SCORE_LINES] = {};
    kivText* m_apCells[kRows][kColumns] = {};
};
