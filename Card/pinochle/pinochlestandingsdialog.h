// The standings after a Pinochle hand of the partnership games and of two-hand: each side's
// bid, meld, trick points, hand score and total in a frame of its own, the winner's badge and
// the winner named in the game-over title. OK goes on to the next hand or ends a replay; the
// review shows the hand's tricks.
#pragma once

#include <functional>

#include "Card/trick/trickstandingsdialog.h"

class PinochleGame;
class kivGroupBox;
class kivText;

class PinochleStandingsDialog : public TrickStandingsDialog {
public:
    // `closed`: OK was pressed on a finished hand (the game goes on next).
    PinochleStandingsDialog(PinochleGame& game, std::function<void()> closed);

    void Init() override;
    // Fills the dialog from the game and shows it.
    virtual void ShowStandings();

    kivText* GetRowLabel(int row) const { return m_apLabels[row]; }
    kivText* GetRowValue(int row) const { return m_apValues[row]; }
    kivGroupBox* GetSideFrame(int side) const { return m_apFrames[side]; }

protected:
    PinochleStandingsDialog(PinochleGame& game, std::function<void()> closed,
                            const TrickStandingsLayout& layout);

    void OpenReview(bool replayEnded) override;
    void EndReplay() override;
    bool LetsFlowGoOn() override;
    // The game's name of the player with this index.
    const char* NameOf(int player) const;
    // A grey text of the standings' font.
    kivText* AddRowText(int width, int height, int x, int y, int align);
    // The title of a hand's standings, the game over with its winner line, or the replay's.
    void SetTitle(const char* key, const char* winnerLine);
    bool IsReplay() const;

    PinochleGame& m_game;

private:
    void FillSides();

    std::function<void()> m_closed;
    kivGroupBox* m_apFrames[2] = {};
    kivText* m_apLabels[12] = {};
    kivText* m_apValues[12] = {};
};
