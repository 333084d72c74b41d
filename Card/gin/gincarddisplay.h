// A card of the Gin table. A card of the human's hand is pressed, dragged within the hand to
// reorder it, and discarded by a right click or a drop on the discard pile; the cards the
// animations and the standings show only show a card.
#pragma once

#include "shell/card/carddisplay.h"

class GinTable;
class kivPlane;

class GinCardDisplay : public CardDisplay {
public:
    GinCardDisplay(GinTable& table, int owner, kivPlane* plane = nullptr)
        : CardDisplay(owner, plane), m_table(table) {}

    void OnMouseMove(kivEvent& event) override;
    bool IsSelectable() override;
    // The discard attempt.
    void OnClick() override;
    // A drop within the hand moves the card there; on the discard pile it is a discard.
    void OnDrop() override;

private:
    GinTable& m_table;
};
