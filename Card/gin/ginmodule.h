// The Gin Rummy row of the collection.
#pragma once

#include "Card/cardgamemodule.h"

extern const CardGameModule kGinModule;
