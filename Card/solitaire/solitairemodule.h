// The solitaire collection's row of the program's game list.
#pragma once

#include "Card/cardgamemodule.h"

extern const CardGameModule kSolitaireModule;
