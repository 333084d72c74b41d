// What an open Spades room owns for its table: the rules state, the computer player, the turn
// flow and the display. The room builds it once and hands it to every part of the table (the
// display, its panels, dialogs and cards, the animations), which reach each other through it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "Card/cardtable.h"

class SpadesAI;
class SpadesDisplay;
class SpadesGame;
class SpadesRoom;
class SpadesRoomHooks;
class SpadesState;

class SpadesTable
    : public CardTable<SpadesRoom, SpadesRoomHooks, SpadesState, SpadesAI, SpadesGame, SpadesDisplay> {
public:
    // Builds the state, the computer player, the turn flow and then the display.
    SpadesTable(SpadesRoom& room, SpadesRoomHooks& hooks);
    ~SpadesTable();

    // No game is under way until the human has bid in the first hand (or a replay runs).
    bool IsGameOver() const;
    // A restored game: the computer player rebuilds what it knows from the position.
    bool ReadSavedGame(const uint8_t* data, size_t size);
};
