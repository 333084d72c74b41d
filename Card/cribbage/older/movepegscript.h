// A peg move of the older Cribbage, run as the room script's child: the current seat's (or the
// other seat's) rear scoring peg to its new score, then a won game's steps.
#pragma once

#include "kivlib/kivscript.h"

class MovePegScript : public kivScript {
public:
    MovePegScript(bool switchPlayer, bool otherPlayer, bool showScore)
        : m_bSwitchPlayer(switchPlayer), m_bOtherPlayer(otherPlayer), m_bShowScore(showScore) {}
    void ChangeState(int32_t state) override;

private:
    bool m_bSwitchPlayer;
    bool m_bOtherPlayer;
    bool m_bShowScore;
};
