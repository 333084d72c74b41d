// What an open Spite and Malice room owns for its table: the rules state, the computer player,
// the turn flow and the display, handed to every part of the display.
#pragma once

#include "Card/cardtable.h"

class SpiteAI;
class SpiteDisplay;
class SpiteGame;
class SpiteRoom;
class SpiteTableHooks;
class SpiteState;

class SpiteTable
    : public CardTable<SpiteRoom, SpiteTableHooks, SpiteState, SpiteAI, SpiteGame, SpiteDisplay> {
public:
    // Builds the state, the computer player, the turn flow and then the display.
    SpiteTable(SpiteRoom& room, SpiteTableHooks& hooks);
    ~SpiteTable();
};

// The table of the shell's current room when that is a Spite and Malice room that has been set
// up; null otherwise.
SpiteTable* FindOpenSpiteTable();
