// The standings after a Spades hand: each partnership's lines and values as the rules state
// wrote them when it scored the hand, under a title that tells the scores, the tie or the end
// of the game, with the badge on the winning partnership's total. Its OK lets the turn flow go
// on; while a hand is replayed it ends the replay instead. Review tricks opens the review of the
// hand.
#pragma once

#include "Card/spades/spadesstate.h"
#include "Card/trick/trickstandingsdialog.h"

class SpadesTable;
class kivGroupBox;

constexpr int SPADES_STANDINGS_REVIEW = 102;

class SpadesStandingsDialog : public TrickStandingsDialog {
public:
    explicit SpadesStandingsDialog(SpadesTable& table);

    void Init() override;
    // Fills the boxes, lines, values and title from the live position and shows the dialog.
    void ShowResults();
    // The tutorial's standings of its hand: no button, as the tutorial's own buttons go on.
    void SetTutorialMark(bool on) { m_bTutorialMark = on; }
    bool HasTutorialMark() const { return m_bTutorialMark; }
    // Rows 0 to 5 north-south, 6 to 11 west-east.
    kivText* GetLineText(int row) const { return m_apLines[row]; }
    kivText* GetValueText(int row) const { return m_apValues[row]; }
    kivGroupBox* GetBox(int team) const { return m_apBoxes[team]; }

private:
    void OpenReview(bool replayEnded) override;
    void EndReplay() override;
    void SetBoxTitles();

    SpadesTable& m_table;
    kivGroupBox* m_apBoxes[SPADES_NUM_TEAMS] = {};
    kivText* m_apLines[SPADES_NUM_TEAMS * SPADES_STANDINGS_LINES] = {};
    kivText* m_apValues[SPADES_NUM_TEAMS * SPADES_STANDINGS_LINES] = {};
    bool m_bTutorialMark = false;
};
