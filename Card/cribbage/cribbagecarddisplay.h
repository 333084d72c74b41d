// A card on the Cribbage table (hand, crib, tray, pegging row or the card that flies in the
// deal) and the undealt pack. A human chooses crib cards and pegs by clicking or dragging his
// own cards; the rules state decides.
#pragma once

#include "shell/card/carddisplay.h"

class CribbageTable;

class CribbageCardDisplay : public CardDisplay {
public:
    explicit CribbageCardDisplay(CribbageTable& table) : CardDisplay(0, nullptr), m_table(table) {}

    // A card dealt to the current human seat, not played yet, while nothing moves and the play
    // goes on.
    bool IsSelectable() override;
    void OnMouseMove(kivEvent& event) override;
    // Into or out of the crib tray while the crib is chosen; a play in the pegging.
    void OnClick() override;
    void OnDrop() override;
    // Shows `card` (FACE_DOWN_CARD a back) at (x, y) with the priority.
    void Place(CardCode card, int x, int y, int priority);

private:
    CribbageTable& m_table;
};

class CribbageStockDisplay : public StockDisplay {
public:
    CribbageStockDisplay() : StockDisplay(0, 0) {}
    void OnRightDown(kivEvent& event) override { StockDisplay::OnLeftDown(event); }
    void OnRightUp(kivEvent& event) override { StockDisplay::OnLeftUp(event); }
};
