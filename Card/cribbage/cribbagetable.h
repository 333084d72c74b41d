// What an open Cribbage room owns for its table: the rules state, the computer player, the turn
// flow and the display, handed to every part of the display.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Card/cardtable.h"

class CribbageAI;
class CribbageDisplay;
class CribbageGame;
class CribbageRoom;
class CribbageRoomHooks;
class CribbageState;

class CribbageTable : public CardTable<CribbageRoom, CribbageRoomHooks, CribbageState, CribbageAI,
                                       CribbageGame, CribbageDisplay> {
public:
    // Builds the state, the computer player, the turn flow and then the display.
    CribbageTable(CribbageRoom& room, CribbageRoomHooks& hooks);
    ~CribbageTable();

    // A new match from the stored first dealer; its first step follows.
    void NewGame();
    // Nothing is at stake before the first starter is cut.
    bool IsGameOver() const;
    bool WriteSavedGame(uint8_t* data, size_t size) const;
    // The table shows the restored position: shades and each seat's next peg.
    bool ReadSavedGame(const uint8_t* data, size_t size);
    // The dealer of a new match: South, North or a draw, as the options say.
    void ApplyFirstDealer();
};

// The table of the shell's current room when that is a Cribbage room that has been set up;
// null otherwise.
CribbageTable* FindOpenCribbageTable();
