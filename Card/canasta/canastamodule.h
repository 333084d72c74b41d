// The Canasta row of the collection.
#pragma once

#include "Card/cardgamemodule.h"

extern const CardGameModule kCanastaModule;
