// The buttons on the solitaire table: undo and new game, which every game places, and the
// stock reset and redeal buttons of the variants that recycle or redeal.
#pragma once

#include "kivlib/kivbutton.h"

class Solitaire_Game;

class SolUndoButton : public kivButton {
public:
    explicit SolUndoButton(Solitaire_Game& game) : m_game(game) {}
    void Click() override;

private:
    Solitaire_Game& m_game;
};

// Arcade games end the round; the others count the deal as ended and offer a new one.
class SolNewGameButton : public kivButton {
public:
    explicit SolNewGameButton(Solitaire_Game& game) : m_game(game) {}
    void Click() override;

private:
    Solitaire_Game& m_game;
};

// The waste back into the stock, one undoable move.
class StockResetButton : public kivButton {
public:
    explicit StockResetButton(Solitaire_Game& game);
    void Click() override;

private:
    Solitaire_Game& m_game;
};

class ReDealButton : public kivButton {
public:
    explicit ReDealButton(Solitaire_Game& game) : m_game(game) {}
    void Click() override;

private:
    Solitaire_Game& m_game;
};
