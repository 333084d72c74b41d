// The standings after each hand: the points needed, each partnership's tricks and points of the
// hand and game totals, with the winners named and marked at the end of a game.
#pragma once

#include "Card/trick/trickstandingsdialog.h"

class Euchre_Game;
class kivText;

class EuchreStandingsDialog : public TrickStandingsDialog {
public:
    explicit EuchreStandingsDialog(Euchre_Game& game);
    void Init() override;
    // Fills the values and title from the game and shows the dialog.
    void Refresh();
    kivText* GetValue(int index) const { return m_apValues[index]; }

protected:
    // The end of a replay opens the review itself.
    void OpenReview(bool replayEnded) override;
    void EndReplay() override;

private:
    Euchre_Game& m_game;
    kivText* m_apLabels[3] = {};
    kivText* m_apColumnHeads[2] = {};
    // We tricks, points, total; they tricks, points, total.
    kivText* m_apValues[6] = {};
};
