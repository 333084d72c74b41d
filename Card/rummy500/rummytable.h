// What an open Rummy 500 room owns for its table: the rules state, the computer player, the turn
// flow and the display, built in that order and handed to every part of the display and to the
// animations, which reach each other through it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Card/cardtable.h"

class RummyAI;
class RummyDisplay;
class RummyGame;
class RummyRoom;
class RummyRoomHooks;
class RummyState;

class RummyTable : public CardTable<RummyRoom, RummyRoomHooks, RummyState, RummyAI, RummyGame, RummyDisplay> {
public:
    RummyTable(RummyRoom& room, RummyRoomHooks& hooks);
    ~RummyTable();

    // A new first dealer and a new game.
    void NewGame();
};
