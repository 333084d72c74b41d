// The 106 cards of a SpaceFlight deal: distance cards, hazards, remedies and the four safeties.
#pragma once

#include "shell/card/logicaldeck.h"

class SpaceFlightDeck : public LogicalDeck {
public:
    // Writes the cards kind by kind, rank by rank; the top is the last.
    void Build();
};
