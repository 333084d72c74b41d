// The cards of the SpaceFlight table: a card of a hand, a safety slot or a pile, clicked with
// either button to choose it, raised to the front while the pointer is over it; never dragged.
// Only seat 0's hand and the table show faces.
#pragma once

#include "shell/card/carddisplay.h"

class SpaceFlightTable;

class SpaceFlightCardDisplay : public CardDisplay {
public:
    explicit SpaceFlightCardDisplay(SpaceFlightTable* table, kivPlane* plane = nullptr)
        : CardDisplay(0, plane), m_pTable(table) {
        SetDraggable(false);
    }

    bool WantsLeftDown(kivEvent& /*event*/) override { return true; }
    bool WantsRightDown(kivEvent& /*event*/) override { return true; }
    void OnLeftDown(kivEvent& event) override;
    // Acts as a left click and writes one diagnostic line.
    void OnRightDown(kivEvent& event) override;
    void OnLeftUp(kivEvent& /*event*/) override {}
    void OnMouseMove(kivEvent& event) override;
    int GetCardView() override;
    int GetCardCel() override;

    int m_nSeat = -1;      // the seat holding the card; -1 for table cards
    int m_nHandSlot = 0;   // its slot in that hand
    int m_nHoverLift = 0;  // 20 while the pointer is over it

private:
    SpaceFlightTable* m_pTable;
};

// A pile of the table: every card of it shows the pile's top card.
class SpaceFlightStockDisplay : public StockDisplay {
public:
    explicit SpaceFlightStockDisplay(SpaceFlightTable& table) : StockDisplay(0, 0), m_table(table) {}

    CardDisplay* CreateCardDisplay(kivPlane* plane) override;
    int GetEdgeView() override;

private:
    SpaceFlightTable& m_table;
};
