// What an open Tarot room owns for its table: the rules state, the computer player, the turn
// flow and the display. The room builds it once and hands it to every part of the table (the
// display, its panels and cards, the animations), which reach each other through it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Card/cardtable.h"

class TarotAI;
class TarotDisplay;
class TarotGame;
class TarotRoom;
class TarotRoomHooks;
class TarotState;

class TarotTable : public CardTable<TarotRoom, TarotRoomHooks, TarotState, TarotAI, TarotGame, TarotDisplay> {
public:
    // Builds the state, the computer player, the turn flow and then the display.
    TarotTable(TarotRoom& room, TarotRoomHooks& hooks);
    ~TarotTable();

    // No game is under way before the first hand is dealt.
    bool IsGameOver() const;
    void OnButtonClicked(int32_t id);
};
