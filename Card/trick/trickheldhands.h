// The hands the turn flow dealt, held back while a deal animation hands them out again card by
// card; a deal cut short puts them back whole.
#pragma once

#include <cstring>

#include "shell/card/cardcode.h"

template <int Seats, int HandSize>
class TrickHeldHands {
public:
    // Takes the state's hands (State::GetHand(seat)), leaving them empty.
    template <class State>
    void Take(State& state) {
        for (int seat = 0; seat < Seats; seat++) {
            CardCode* hand = state.GetHand(seat);
            std::memcpy(m_aaHands[seat], hand, sizeof(m_aaHands[seat]));
            for (int i = 0; i < HandSize; i++) hand[i] = EMPTY_CARD;
        }
        m_bHeld = true;
    }
    // The held hands back whole; nothing when none are held.
    template <class State>
    void Return(State& state) {
        if (!m_bHeld) return;
        for (int seat = 0; seat < Seats; seat++)
            std::memcpy(state.GetHand(seat), m_aaHands[seat], sizeof(m_aaHands[seat]));
        m_bHeld = false;
    }
    CardCode Get(int seat, int index) const { return m_aaHands[seat][index]; }

private:
    CardCode m_aaHands[Seats][HandSize] = {};
    bool m_bHeld = false;
};
