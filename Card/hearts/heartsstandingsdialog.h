// The standings after a hand: every seat's points taken in the hand and its total, from the
// lowest total, under a title that tells what happened. Its OK lets the turn flow go on; while a
// hand is replayed it ends the replay instead.
#pragma once

#include <array>
#include <string>

#include "Card/trick/trickstandingsdialog.h"

class HeartsState;
class HeartsTable;

struct HeartsStandingsRow {
    int seat = 0;
    int taken = 0;
    int total = 0;
};

struct HeartsStandings {
    std::string title;
    std::array<HeartsStandingsRow, 4> rows;
    bool showWinner = false;
};

// A moon shot counts 0 for the shooter and 26 for every other seat.
HeartsStandings MakeHeartsStandings(const HeartsState& state, const char* const names[4], bool replay);

constexpr int HEARTS_STANDINGS_VIEW = 3100242;
// The dialog's own controls.
constexpr int HEARTS_STANDINGS_OK = 0;
constexpr int HEARTS_STANDINGS_REVIEW = 2;
constexpr int HEARTS_STANDINGS_TITLE = 0;

class HeartsStandingsDialog : public TrickStandingsDialog {
public:
    explicit HeartsStandingsDialog(HeartsTable& table);

    void Init() override;
    // Fills the rows and the title from the live position and shows the dialog.
    void ShowResults();

    // The seats from the lowest total; equal totals keep seat order.
    static void SortSeatsByScore(int order[4], const int totals[4]);

    // column 0 name, 1 points taken, 2 total.
    kivText* GetRowText(int row, int column) const { return m_apRows[row][column]; }

private:
    void OpenReview(bool replayEnded) override;
    void EndReplay() override;

    HeartsTable& m_table;
    kivText* m_apHeadings[2] = {};
    kivText* m_apRows[4][3] = {};
};
