// What an open Crazy Eights room owns for its table: the rules state, the computer player, the
// turn flow and the display. The room builds it once and hands it to every part of the table
// (the display, its seats, cards and dialogs, the animations), which reach each other through
// it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "Card/cardtable.h"

class CrazyAI;
class CrazyDisplay;
class CrazyGame;
class CrazyRoom;
class CrazyRoomHooks;
class CrazyState;

class CrazyTable : public CardTable<CrazyRoom, CrazyRoomHooks, CrazyState, CrazyAI, CrazyGame, CrazyDisplay> {
public:
    // Builds the state, the computer player, the turn flow and then the display, which may ask
    // for the others while it builds.
    CrazyTable(CrazyRoom& room, CrazyRoomHooks& hooks);
    ~CrazyTable();

    // The table as the turn flow shows it: the current human's hand once the look-away prompt
    // was needed.
    void Refresh();
};
