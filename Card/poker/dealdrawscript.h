// The start of every hand: the seats that play, the dealer button, the shuffle, the pot and the
// antes, and five cards a seat, one a round.
#pragma once

#include "Card/poker/pokerscript.h"

class PokerGame;

class DealDrawScript : public PokerScript {
public:
    explicit DealDrawScript(PokerGame* game) : pGame(game) {}

protected:
    void ChangeState(int state) override;

private:
    PokerGame* pGame;
};
