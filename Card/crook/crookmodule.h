// The Crook row of the collection.
#pragma once

#include "Card/cardgamemodule.h"

extern const CardGameModule kCrookModule;
