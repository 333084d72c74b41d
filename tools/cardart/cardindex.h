// The corner index of a face redrawn to read in the strip a stepped column leaves visible: the
// rank with its suit beside it along the top edge, and the suit again under the rank for the
// cards fanned to the right.
#pragma once

#include "tools/look/picture.h"

// Where a deck draws its own index in the top-left corner (and turned, in the bottom-right), and
// how tall the fitted rank stands: no more than the strip a column's step leaves (17 pixels)
// less the card's edge.
struct CardIndexBox {
    int left, top, right, bottom;
    int rankHeight;
};

// Clears the deck's index in both corners and draws the fitted one; suit 1 clubs to 4 spades,
// rank 2 to 14 (ace).
void FitCardIndex(Picture& face, int suit, int rank, const CardIndexBox& box);
