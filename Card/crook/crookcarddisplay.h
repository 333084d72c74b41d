// A card of the Crook table: a hand card or a table card, clicked with either button to select
// it or toggle it. It is never pressed or dragged.
#pragma once

#include "shell/card/carddisplay.h"

class CrookTable;

class CrookCardDisplay : public CardDisplay {
public:
    explicit CrookCardDisplay(CrookTable& table) : CardDisplay(0, nullptr), m_table(table) {}

    // Any press on the card reaches it; the click asks the rules.
    bool WantsLeftDown(kivEvent& /*event*/) override { return true; }
    bool WantsRightDown(kivEvent& /*event*/) override { return true; }
    void OnLeftDown(kivEvent& event) override;
    void OnRightDown(kivEvent& event) override { OnLeftDown(event); }
    void OnLeftUp(kivEvent& /*event*/) override {}
    void OnMouseMove(kivEvent& /*event*/) override {}

    int m_nOwnerSeat = -1;  // the seat whose hand it shows; -1 a table card
    int m_nIndex = 0;       // in that hand or on the table

private:
    CrookTable& m_table;
};
