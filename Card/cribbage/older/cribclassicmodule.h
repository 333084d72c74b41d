// The classic Cribbage table's row of the collection: a second Cribbage with its own block.
#pragma once

#include "Card/cardgamemodule.h"

extern const CardGameModule kCribbageClassicModule;
