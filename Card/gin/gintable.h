// What an open Gin room owns for its table: the rules state, the computer player, the turn flow
// and the display, built in that order and handed to every part of the display and to the
// animations, which reach each other through it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Card/cardtable.h"

class GinAI;
class GinDisplay;
class GinGame;
class GinRoom;
class GinRoomHooks;
class GinState;

class GinTable : public CardTable<GinRoom, GinRoomHooks, GinState, GinAI, GinGame, GinDisplay> {
public:
    GinTable(GinRoom& room, GinRoomHooks& hooks);
    ~GinTable();

    // A new first dealer and a new match.
    void NewGame();
};
