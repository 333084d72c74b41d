// The standings after a Pitch hand: a grid of every player's bid, the markers of who took High,
// Low, Jack and Game, the game points, the hand's points and the score, with the points left
// unscored at the game's end shaded, under a title that names the winner, says that nobody
// bid, or marks a replayed hand. Its OK lets the turn flow go on; while a hand is replayed it
// ends the replay instead.
#pragma once

#include "Card/pitch/pitchstate.h"
#include "Card/trick/trickstandingsdialog.h"

class PitchTable;
class kivRect;
class kivText;
class kivView;

constexpr int PITCH_STANDINGS_REVIEW = 102;
// The grid's columns: name, bid, High, Low, Jack, Game points, the hand's points, score.
enum PitchStandingsColumn : int {
    PITCH_COLUMN_NAME = 0,
    PITCH_COLUMN_BID = 1,
    PITCH_COLUMN_HIGH = 2,
    PITCH_COLUMN_GAME = 5,
    PITCH_COLUMN_HAND = 6,
    PITCH_COLUMN_SCORE = 7,
    PITCH_STANDINGS_COLUMNS = 8,
};
constexpr int PITCH_STANDINGS_ROWS = 1 + PITCH_NUM_PLAYERS;
// The four points: High, Low, Jack, Game.
constexpr int PITCH_POINT_COUNT = 4;

class PitchStandingsDialog : public TrickStandingsDialog {
public:
    explicit PitchStandingsDialog(PitchTable& table);

    void Init() override;
    // Fills the grid and the title from the live position and shows the dialog.
    void ShowResults();
    // Row 0 the headers, rows 1 to 4 the seats.
    kivText* GetCell(int row, int column) const { return m_apCells[row][column]; }
    kivView* GetPointMarker(int point) const { return m_apMarkers[point]; }
    kivRect* GetHighlight() const { return m_pHighlight; }

private:
    void OpenReview(bool replayEnded) override;
    void EndReplay() override;

    PitchTable& m_table;
    kivText* m_apCells[PITCH_STANDINGS_ROWS][PITCH_STANDINGS_COLUMNS] = {};
    kivView* m_apMarkers[PITCH_POINT_COUNT] = {};
    kivRect* m_pHighlight = nullptr;
};
