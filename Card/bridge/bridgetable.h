// What an open Bridge room owns for its table: the rules state, the computer player's adapter,
// the turn flow and the display. The room builds it once and hands it to every part of the
// table (the display, its dialogs and cards, the animations), which reach each other through it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "Card/cardtable.h"

class BridgeAI;
class BridgeDisplay;
class BridgeGame;
class BridgeRoom;
class BridgeRoomHooks;
class BridgeState;

class BridgeTable
    : public CardTable<BridgeRoom, BridgeRoomHooks, BridgeState, BridgeAI, BridgeGame, BridgeDisplay> {
public:
    // Builds the state, the adapter, the turn flow and then the display, which may ask for the
    // others while it builds.
    BridgeTable(BridgeRoom& room, BridgeRoomHooks& hooks);
    // The trial deals go with the table.
    ~BridgeTable();

    // A saved game taken closes the bidding box and every dialog and forgets the trial deals
    // of the hand it replaces.
    bool ReadSavedGame(const uint8_t* data, size_t size);
};
