// The collection: one row per game, handed to the card shell.
#pragma once

#include "Card/cardshell.h"

// Every game's row, in game-number order.
CardGameList GetCardGames();
// Creates the card shell with every game of the collection and their descriptors.
Shell* CreateCardGamesShell();
