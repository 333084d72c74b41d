// The displays of a trick table's seats, one a seat: made by the table's display for each seat
// in turn and deleted with it.
#pragma once

template <class Player, int Seats>
class TrickSeatDisplays {
public:
    TrickSeatDisplays() = default;
    TrickSeatDisplays(const TrickSeatDisplays&) = delete;
    TrickSeatDisplays& operator=(const TrickSeatDisplays&) = delete;
    ~TrickSeatDisplays() { Clear(); }

    // Makes each seat's display from `owner` and initialises it for its seat.
    template <class Owner>
    void Make(Owner& owner) {
        for (int seat = 0; seat < Seats; seat++) {
            m_apSeats[seat] = new Player(owner);
            m_apSeats[seat]->Init(seat);
        }
    }
    void Clear() {
        for (Player*& seat : m_apSeats) {
            delete seat;
            seat = nullptr;
        }
    }

    // The seat must lie in 0 to Seats - 1.
    Player* operator[](int seat) const { return m_apSeats[seat]; }
    Player* const* begin() const { return m_apSeats; }
    Player* const* end() const { return m_apSeats + Seats; }

private:
    Player* m_apSeats[Seats] = {};
};
