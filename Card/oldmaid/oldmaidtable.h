// What an open Old Maid room owns for its table: the rules state, the computer player, the turn
// flow and the display. The room builds it once and hands it to every part of the table (the
// display, its seats and dialog, the animations), which reach each other through it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "Card/cardtable.h"

class OldMaidAI;
class OldMaidDisplay;
class OldMaidGame;
class OldMaidRoom;
class OldMaidRoomHooks;
class OldMaidState;

class OldMaidTable
    : public CardTable<OldMaidRoom, OldMaidRoomHooks, OldMaidState, OldMaidAI, OldMaidGame, OldMaidDisplay> {
public:
    // Builds the state, the computer player, the turn flow and then the display, which may ask
    // for the others while it builds.
    OldMaidTable(OldMaidRoom& room, OldMaidRoomHooks& hooks);
    ~OldMaidTable();

    // The flow's step; a turn it ends is taken as seen.
    void Advance();
    // From a new game until the first press on a card: nothing to lose before then.
    bool IsGameOver() const;
    // The turn flow writes and reads the saved game: false, and the game left as it was, for a
    // short or damaged block.
    bool WriteSavedGame(uint8_t* data, size_t size) const;
    bool ReadSavedGame(const uint8_t* data, size_t size);
};
