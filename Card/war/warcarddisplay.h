// The cards of the War table: a card laid on the table, which can be neither clicked nor
// dragged, and each seat's face-down hand, which the human plays from by a click (either button)
// or the space bar.
#pragma once

#include "shell/card/carddisplay.h"

class WarTable;
class kivPlane;

class WarCardDisplay : public CardDisplay {
public:
    WarCardDisplay(int owner, kivPlane* plane = nullptr) : CardDisplay(owner, plane) {}
    void OnLeftDown(kivEvent& /*event*/) override {}
};

class WarStockDisplay : public StockDisplay {
public:
    // North's pile is drawn in variant 2, south's in 0.
    WarStockDisplay(WarTable& table, int seat)
        : StockDisplay(seat, seat == 1 ? 2 : 0), m_table(table), m_nSeat(seat) {}

    void OnRightDown(kivEvent& event) override;
    void OnRightUp(kivEvent& event) override;
    void OnKey(kivEvent& event) override;
    // The seat is human, it is its turn and nothing moves on the table.
    bool IsSelectable() override;
    // Plays the seat's top card when it may.
    void OnClick() override;
    CardDisplay* CreateCardDisplay(kivPlane* plane) override;

    int GetSeat() const { return m_nSeat; }

private:
    WarTable& m_table;
    int m_nSeat;
    bool m_bFromKey = false;  // the click comes from the space bar
};
