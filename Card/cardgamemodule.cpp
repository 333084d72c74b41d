/*
 * Copies the profile-block fields of each game's row into an entry and hands it to the game-block
 * registry; null rows are skipped.
 */
#include "Card/cardgamemodule.h"

#include "shell/gameregistry.h"

void RegisterCardGameData(CardGameList games) {
    for (const CardGameModule* game : games)
        if (game) RegisterCardGameData(*game);
}

void RegisterCardGameData(const CardGameModule& game) {
    GameDataEntry entry;
    entry.nGame = game.nGame;
    entry.nDataSize = game.nDataSize;
    entry.nMinPlayers = game.nMinPlayers;
    entry.pfnInitGameData = game.pfnInitGameData;
    entry.pfnInitStatistics = game.pfnInitStatistics;
    RegisterGameData(entry);
}
