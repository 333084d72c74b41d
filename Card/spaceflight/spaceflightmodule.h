// The SpaceFlight row of the collection.
#pragma once

#include "Card/cardgamemodule.h"

extern const CardGameModule kSpaceFlightModule;
