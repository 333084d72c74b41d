// The room script's children: the end of a turn with a match or without one, the peek screen
// before a two-player round and the blackout picture of every third round.
#pragma once

#include "kivlib/kivscript.h"

class MemoryGame;
class kivProp;
class kivView;

// Shows the turn on the plaque, turns both cards back and hands the turn on.
class NoMatchScript : public kivScript {
public:
    NoMatchScript(MemoryGame& game, kivScript* caller) : kivScript(caller), m_game(game) {}
    void ChangeState(int32_t state) override;

private:
    MemoryGame& m_game;
};

// Shows the turn on the plaque, fades the turn's cards out and has the winner checked.
class MatchScript : public kivScript {
public:
    MatchScript(MemoryGame& game, kivScript* caller) : kivScript(caller), m_game(game) {}
    void ChangeState(int32_t state) override;

private:
    MemoryGame& m_game;
};

// The peek picture and the starter's name for 180 ticks, then 20 ticks of nothing.
class PeekScreenScript : public kivScript {
public:
    PeekScreenScript(MemoryGame& game, kivScript* caller);
    ~PeekScreenScript() override;
    void ChangeState(int32_t state) override;
    kivView* GetPicture() const { return m_pPicture; }

private:
    MemoryGame& m_game;
    kivView* m_pPicture;
};

// The starter's name and the blackout picture fading in and running its cels once.
class BlackOutScript : public kivScript {
public:
    BlackOutScript(MemoryGame& game, kivScript* caller) : kivScript(caller), m_game(game) {}
    ~BlackOutScript() override;
    void ChangeState(int32_t state) override;
    kivProp* GetPicture() const { return m_pPicture; }

private:
    MemoryGame& m_game;
    kivProp* m_pPicture = nullptr;
};
