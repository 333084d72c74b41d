// Card backs the packaged decks lack, drawn by code in the project's palette, and the edge a
// stacked pile shows beside each card.
#pragma once

#include "tools/look/palette.h"
#include "tools/look/picture.h"

enum class BackDesign { Argyle, Leaves, Camouflage, Daisies, Dravo, Planets, Sprockets, TestCard };

struct BackColours {
    look::Colour ground;
    look::Colour first;
    look::Colour second;
};

// An upright card back: white card, rounded corners, the design inside a narrow margin.
Picture DrawBack(BackDesign design, const BackColours& colours, int width, int height);
// A card-sized outline that peeks out at the top and left of the card above it.
Picture DrawCardEdge(int width, int height);
