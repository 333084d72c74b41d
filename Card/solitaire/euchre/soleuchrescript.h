// One North turn of Euchre Solitaire: a wait, then North's cards one at a time (the ordered-up
// turn-up card or the stock's next) until the turn is over, then the room's play state.
#pragma once

#include "kivlib/kivscript.h"

class EuchreSol;

class SolEuchreScript : public kivScript {
public:
    explicit SolEuchreScript(EuchreSol& game) : m_game(game) {}
    void ChangeState(int32_t state) override;

    // Ticks before North's first card, between its cards, and before a trick it answered is
    // decided.
    static constexpr int kFirstWait = 30;
    static constexpr int kNextWait = 20;
    static constexpr int kDecideWait = 50;

private:
    EuchreSol& m_game;
};
