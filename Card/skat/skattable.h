// What an open Skat room owns for its table: the rules state, the computer player, the turn flow
// and the display. The room builds it once and hands it to every part of the table (the display,
// its panels and cards, the dialogs, the animations), which reach each other through it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Card/cardtable.h"

class SkatAI;
class SkatDisplay;
class SkatGame;
class SkatRoom;
class SkatRoomHooks;
class SkatState;

class SkatTable : public CardTable<SkatRoom, SkatRoomHooks, SkatState, SkatAI, SkatGame, SkatDisplay> {
public:
    // Builds the state, the computer player, the turn flow and then the display.
    SkatTable(SkatRoom& room, SkatRoomHooks& hooks);
    ~SkatTable();

    // The flow's next step; a step that speaks a stored event goes on once the line is said.
    void Advance();
    // A new game: the display stops and the flow deals.
    void NewGame();
    // No game is under way before the first bid.
    bool IsGameOver() const;
    void OnButtonClicked(int32_t id);
    bool ReadSavedGame(const uint8_t* data, size_t size);
};
