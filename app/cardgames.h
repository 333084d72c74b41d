// The collection: every game module, handed to the card shell, which registers them at its start.
#pragma once

#include <span>

#include "Card/cardshell.h"

// Each game module's registration, in game-number order.
std::span<const CardGameRegistration> GetCardGames();
// Puts every game's profile-block row into the game-block table, as the card shell's start does.
void RegisterCardGameData();
// Hands the card shell the descriptors of the games whose rooms exist.
void InstallCardGameDescriptors(CardShell& shell);
// Creates the card shell with every game of the collection.
Shell* CreateCardGamesShell();
