// What an open SpaceFlight room owns for its table: the rules state, the computer player, the
// turn flow and the display, handed to every part of the display.
#pragma once

#include "Card/cardtable.h"

class SpaceFlightAI;
class SpaceFlightDisplay;
class SpaceFlightGame;
class SpaceFlightRoom;
class SpaceFlightTableHooks;
class SpaceFlightState;

class SpaceFlightTable : public CardTable<SpaceFlightRoom, SpaceFlightTableHooks, SpaceFlightState,
                                          SpaceFlightAI, SpaceFlightGame, SpaceFlightDisplay> {
public:
    // Builds the state, the computer player, the turn flow and then the display.
    SpaceFlightTable(SpaceFlightRoom& room, SpaceFlightTableHooks& hooks);
    ~SpaceFlightTable();
};

// The table of the shell's current room when that is a SpaceFlight room that has been set up;
// null otherwise.
SpaceFlightTable* FindOpenSpaceFlightTable();
