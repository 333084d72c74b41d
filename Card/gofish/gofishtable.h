// What an open Go Fish room owns for its table: the rules state, the computer player, the turn
// flow and the display. The room builds it once and hands it to every part of the table (the
// display, its seats, cards, pond and standings, the animations), which reach each other
// through it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "Card/cardtable.h"

class GoFishAI;
class GoFishDisplay;
class GoFishGame;
class GoFishRoom;
class GoFishRoomHooks;
class GoFishState;

class GoFishTable
    : public CardTable<GoFishRoom, GoFishRoomHooks, GoFishState, GoFishAI, GoFishGame, GoFishDisplay> {
public:
    // Builds the state, the computer player, the turn flow and then the display, which may ask
    // for the others while it builds.
    GoFishTable(GoFishRoom& room, GoFishRoomHooks& hooks);
    // The computer player leaves the hooks before it goes.
    ~GoFishTable();

    // The turn flow writes and reads the saved game: false, and nothing changed, for a short or
    // damaged block.
    bool WriteSavedGame(uint8_t* data, size_t size) const;
    bool ReadSavedGame(const uint8_t* data, size_t size);
};
