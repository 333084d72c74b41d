// What an open Pitch room owns for its table: the rules state, the computer player, the turn
// flow and the display. The room builds it once and hands it to every part of the table (the
// display, its dialogs and cards, the animations), which reach each other through it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Card/cardtable.h"

class PitchAI;
class PitchDisplay;
class PitchGame;
class PitchRoom;
class PitchRoomHooks;
class PitchState;

class PitchTable : public CardTable<PitchRoom, PitchRoomHooks, PitchState, PitchAI, PitchGame, PitchDisplay> {
public:
    // Builds the state, the computer player, the turn flow and then the display.
    PitchTable(PitchRoom& room, PitchRoomHooks& hooks);
    ~PitchTable();

    // No game is under way until the human has bid in the first hand.
    bool IsGameOver() const;
    // A restored game shows no bid dialog until the flow asks for it again.
    bool ReadSavedGame(const uint8_t* data, size_t size);
};
