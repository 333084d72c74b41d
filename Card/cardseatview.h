// The frame of a seat view: what one seat of a table may see, taken from the game's rules state
// for a computer player's decision. Each game's view hands out only that seat's share of the
// state; the state must not change while the view is in use.
#pragma once

template <class State>
class CardSeatView {
public:
    CardSeatView(const State& state, int seat) : m_state(state), m_nSeat(seat) {}

    int GetSeat() const { return m_nSeat; }

protected:
    // Only the view reads the state: it hands out what the seat may see.
    const State& m_state;
    int m_nSeat;
};
