// A card of the Rummy 500 table. Its owner says what it shows: 0 and 1 that seat's hand, 2 the
// discard pile, 4 a meld on the table, -1 a card an animation moves. The human's hand cards are
// dragged onto the new-meld zone, a meld or the discard pile, and discarded by a right click; a
// discard-pile card is clicked, never dragged, to take it and every card above it.
#pragma once

#include "shell/card/carddisplay.h"

class RummyTable;
class kivPlane;

enum RummyCardOwner : int {
    RUMMY_OWNER_MOVING = -1,
    RUMMY_OWNER_DISCARDS = 2,
    RUMMY_OWNER_MELDS = 4,
};

class RummyCardDisplay : public CardDisplay {
public:
    RummyCardDisplay(RummyTable& table, int owner, kivPlane* plane = nullptr);

    void OnLeftUp(kivEvent& event) override;
    void OnMouseMove(kivEvent& event) override;
    bool IsSelectable() override;
    // The right click: a discard once the seat has drawn.
    void OnClick() override;
    void OnDrop() override;
    int GetDragPriority() override { return 2000; }

private:
    // The pick from the discard pile of this card and every card above it.
    void TakeFromPile();

    RummyTable& m_table;
    // A left press and release with no drag: for a hand card, no discard.
    bool m_bInLeftUp = false;
};
