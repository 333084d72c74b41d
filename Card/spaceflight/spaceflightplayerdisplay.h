// One seat of the SpaceFlight table: its character with its name plaque, and its hand, drawn
// with cards lent from the display's pool at each redraw.
#pragma once

#include "Card/spaceflight/spaceflightstate.h"
#include "kivlib/kivlib.h"

class SpaceFlightCardDisplay;
class SpaceFlightTable;

struct SpaceFlightPoint {
    int x = 0;
    int y = 0;
};

// Where a seat's figure stands and where its hand starts.
struct SpaceFlightSeatLayout {
    SpaceFlightPoint seat;
    SpaceFlightPoint hand;
};

class SpaceFlightPlayerDisplay : public kivObject {
public:
    explicit SpaceFlightPlayerDisplay(SpaceFlightTable& table) : m_table(table) {}

    void Init(int seat);
    // The character and its plaque, and unless characterOnly the hand.
    void Refresh(bool characterOnly);
    void Hide();
    // Where a dealt card flies for hand slot `slot`.
    SpaceFlightPoint GetCardTarget(int slot) const;
    int GetBackCel() const { return 0; }
    int GetSeat() const { return m_nSeat; }
    // The pool card showing hand slot `slot` since the last redraw; null when none.
    SpaceFlightCardDisplay* GetCard(int slot) const;

private:
    SpaceFlightTable& m_table;
    int m_nSeat = 0;
    SpaceFlightCardDisplay* m_apCards[SPACE_FLIGHT_HAND_SIZE] = {};
};
