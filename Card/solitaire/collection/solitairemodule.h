// The solitaire collection's row of the program's game list, and the class of every variant.
#pragma once

#include "Card/cardgamemodule.h"

// The row; its room and its chooser give the room's variant factory every variant's class
// first (InstallSolitaireVariants for the types that have none).
extern const CardGameModule kSolitaireModule;

// Gives the solitaire room the class of each variant type, in place of any it had.
void InstallSolitaireVariants();
