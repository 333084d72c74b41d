// The standings after a Tarot hand: the hand's thirteen scoring lines, a table of each player's
// previous score, hand score and total, and at the game's end the winner. Its OK deals the next
// hand or game; after a replayed hand it brings back the hand as it was first played.
#pragma once

#include "Card/tarot/tarotstate.h"
#include "Card/trick/trickstandingsdialog.h"

class TarotTable;
class kivText;

constexpr int TAROT_STANDINGS_REVIEW = 1004;
constexpr int TAROT_STANDINGS_ROWS = 1 + TAROT_NUM_PLAYERS;
// Name, previous score, hand score, total.
constexpr int TAROT_STANDINGS_COLUMNS = 4;

class TarotStandingsDialog : public TrickStandingsDialog {
public:
    explicit TarotStandingsDialog(TarotTable& table);

    void Init() override;
    // Fills the lines, the table and the headline from the rules state and shows the dialog.
    void ShowResults();

    kivText* GetLine(int line) const { return m_apLines[line]; }
    kivText* GetPoigneeLabel() const { return m_pPoigneeLabel; }
    // Row 0 the heads, rows 1 to 4 the seats.
    kivText* GetCell(int row, int column) const { return m_apCells[row][column]; }

private:
    void OpenReview(bool replayEnded) override;
    void EndReplay() override;
    bool LetsFlowGoOn() override;

    TarotTable& m_table;
    kivText* m_apLines[TAROT_SUMMARY_LINES] = {};
    kivText* m_pPoigneeLabel = nullptr;
    kivText* m_apCells[TAROT_STANDINGS_ROWS][TAROT_STANDINGS_COLUMNS] = {};
};
