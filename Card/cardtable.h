// What an open table room owns for its table: the rules state, the computer player, the turn
// flow and the display. A game's table builds them in that order (the display may ask for the
// others while it builds) and is handed to every part of the display, which reach each other
// through it. The answers the room asks of a table (see CardTableRoom) are the usual ones here,
// defined in Card/cardtableanswers.h: a table's own file includes it and instantiates those it
// keeps (the whole CardTable when it keeps them all), and declares again those it answers
// otherwise.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

template <class Room, class Hooks, class State, class AI, class Game, class Display>
class CardTable {
public:
    CardTable(Room& room, Hooks& hooks) : m_room(room), m_hooks(hooks) {}
    ~CardTable() { Close(); }
    CardTable(const CardTable&) = delete;
    CardTable& operator=(const CardTable&) = delete;

    Room& GetRoom() const { return m_room; }
    Hooks& GetHooks() const { return m_hooks; }
    State& GetState() const { return *m_pState; }
    AI& GetAI() const { return *m_pAI; }
    Game& GetGame() const { return *m_pGame; }
    Display& GetDisplay() const { return *m_pDisplay; }

    using TableBase = CardTable;

    // What the room asks of its table: the flow's step and new game, the state's game over and
    // saved game, the display's refresh and buttons.
    void Advance();
    void NewGame();
    bool IsGameOver() const;
    void Refresh();
    void OnButtonClicked(int32_t id);
    bool WriteSavedGame(uint8_t* data, size_t size) const;
    bool ReadSavedGame(const uint8_t* data, size_t size);

protected:
    // The display's parts reach the others: it goes first, the state last.
    void Close() {
        m_pDisplay.reset();
        m_pGame.reset();
        m_pAI.reset();
        m_pState.reset();
    }

    Room& m_room;
    Hooks& m_hooks;
    std::unique_ptr<State> m_pState;
    std::unique_ptr<AI> m_pAI;
    std::unique_ptr<Game> m_pGame;
    std::unique_ptr<Display> m_pDisplay;
};
