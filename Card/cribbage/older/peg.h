// A peg of the older Cribbage board: for a scoring peg the hole it stands in (score - 1), for
// the game peg the game points - 1.
#pragma once

#include "kivlib/kivview.h"

class Peg : public kivActor {
public:
    int value = 0;
};
