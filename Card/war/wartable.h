// What an open War room owns for its table: the rules state, the computer player, the turn flow
// and the display, handed to every part of the display.
#pragma once

#include "Card/cardtable.h"

class WarAI;
class WarDisplay;
class WarGame;
class WarRoom;
class WarTableHooks;
class WarState;

class WarTable : public CardTable<WarRoom, WarTableHooks, WarState, WarAI, WarGame, WarDisplay> {
public:
    // Builds the state, the computer player, the turn flow and then the display.
    WarTable(WarRoom& room, WarTableHooks& hooks);
    ~WarTable();

    // Nothing is at stake before the first battle is decided.
    bool IsGameOver() const;
};

// The table of the shell's current room when that is a War room that has been set up; null
// otherwise.
WarTable* FindOpenWarTable();
