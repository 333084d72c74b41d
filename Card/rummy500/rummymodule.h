// The Rummy 500 row of the collection.
#pragma once

#include "Card/cardgamemodule.h"

extern const CardGameModule kRummyModule;
