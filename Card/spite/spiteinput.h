// Where the human's input on a Spite and Malice card goes, apart from the card displays: the
// center pile a click plays to, and the pile a dragged card is dropped on.
#pragma once

#include "Card/spite/spitestate.h"

// A card's rectangle on the table, edges included.
struct SpiteCardRect {
    int left = 0;
    int top = 0;
    int right = -1;
    int bottom = -1;
};

// The first center pile in use that takes the top card of `pile` for seat 0, for a King the
// first empty one; -1 for a card of the other seat or a card no center pile takes.
int FindSpiteClickPile(const SpiteState& state, int pile);
// The pile whose card rectangle (`places`, one per pile) the dragged card overlaps most, the
// lower index on ties, never the card's own pile; -1 with no overlap.
int FindSpiteDropPile(const SpiteCardRect& dragged, const SpiteCardRect (&places)[SPITE_NUM_PILES],
                      int ownPile);
