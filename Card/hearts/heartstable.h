// What an open Hearts room owns for its table: the rules state, the computer player, the turn
// flow and the display. The room builds it once and hands it to every part of the table (the
// display, its dialogs and cards, the animations, the tutorial), which reach each other
// through it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "Card/cardtable.h"

class HeartsAI;
class HeartsDisplay;
class HeartsGame;
class HeartsRoom;
class HeartsRoomHooks;
class HeartsState;

class HeartsTable
    : public CardTable<HeartsRoom, HeartsRoomHooks, HeartsState, HeartsAI, HeartsGame, HeartsDisplay> {
public:
    // Builds the state, the computer player, the turn flow and then the display, which may ask
    // for the others while it builds.
    HeartsTable(HeartsRoom& room, HeartsRoomHooks& hooks);
    // The computer player leaves the hooks before it goes.
    ~HeartsTable();
};
