// What an open Canasta room owns for its table: the rules state, the computer player, the turn
// flow and the display, built in that order and handed to every part of the display and to the
// animations, which reach each other through it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Card/cardtable.h"

class CanastaAI;
class CanastaDisplay;
class CanastaGame;
class CanastaRoom;
class CanastaRoomHooks;
class CanastaState;

class CanastaTable
    : public CardTable<CanastaRoom, CanastaRoomHooks, CanastaState, CanastaAI, CanastaGame, CanastaDisplay> {
public:
    CanastaTable(CanastaRoom& room, CanastaRoomHooks& hooks);
    ~CanastaTable();

    // Nothing to lose before any score and any human draw: the shell leaves, restores or
    // restarts without asking.
    bool IsGameOver() const;
    // The restored position in all three copies, every hand sorted.
    bool ReadSavedGame(const uint8_t* data, size_t size);
};
