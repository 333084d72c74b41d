// The usual answers of a table to its room (see CardTable), for a table's own file to
// instantiate where the state, flow and display are complete.
#pragma once

#include "Card/cardtable.h"

// The table must have built its flow before this is called: m_pGame is empty until then, and again
// after Close. The same holds for the state and display used below.
template <class Room, class Hooks, class State, class AI, class Game, class Display>
void CardTable<Room, Hooks, State, AI, Game, Display>::Advance() {
    m_pGame->Advance();
}

template <class Room, class Hooks, class State, class AI, class Game, class Display>
void CardTable<Room, Hooks, State, AI, Game, Display>::NewGame() {
    m_pGame->NewGame();
}

// Constness stops at the unique_ptr, so a State whose IsGameOver is not const still compiles here.
template <class Room, class Hooks, class State, class AI, class Game, class Display>
bool CardTable<Room, Hooks, State, AI, Game, Display>::IsGameOver() const {
    return m_pState->IsGameOver();
}

template <class Room, class Hooks, class State, class AI, class Game, class Display>
void CardTable<Room, Hooks, State, AI, Game, Display>::Refresh() {
    m_pDisplay->Refresh();
}

template <class Room, class Hooks, class State, class AI, class Game, class Display>
void CardTable<Room, Hooks, State, AI, Game, Display>::OnButtonClicked(int32_t id) {
    m_pDisplay->OnButtonClicked(id);
}

template <class Room, class Hooks, class State, class AI, class Game, class Display>
bool CardTable<Room, Hooks, State, AI, Game, Display>::WriteSavedGame(uint8_t* data, size_t size) const {
    return m_pState->WriteSavedGame(data, size);
}

// Only the state is handed the data; this call itself neither restarts the flow nor refreshes the
// display. The state's own verdict is returned unchanged.
template <class Room, class Hooks, class State, class AI, class Game, class Display>
bool CardTable<Room, Hooks, State, AI, Game, Display>::ReadSavedGame(const uint8_t* data, size_t size) {
    return m_pState->ReadSavedGame(data, size);
}
