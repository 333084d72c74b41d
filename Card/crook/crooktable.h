// What an open Crook room owns for its table: the rules state, the computer player, the turn
// flow and the display, handed to every part of the display.
#pragma once

#include "Card/cardtable.h"

class CrookAI;
class CrookDisplay;
class CrookGame;
class CrookRoom;
class CrookTableHooks;
class CrookState;

class CrookTable
    : public CardTable<CrookRoom, CrookTableHooks, CrookState, CrookAI, CrookGame, CrookDisplay> {
public:
    // Builds the state, the computer player, the turn flow and then the display.
    CrookTable(CrookRoom& room, CrookTableHooks& hooks);
    ~CrookTable();
};

// The table of the shell's current room when that is a Crook room that has been set up; null
// otherwise.
CrookTable* FindOpenCrookTable();
