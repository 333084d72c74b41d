// The games that keep a data block in every player profile: for each game number the block's
// size, the game's fewest seats, and the routines that write its option defaults and zero its
// statistics. Each game registers its row as it lands; a game number without a row keeps an
// empty block, so profiles stay readable as games are added.
#pragma once

#include <cstdint>

#include "kivlib/musicnumbers.h"
#include "shell/card/cardpictures.h"

struct GameDataEntry {
    int nGame = -1;
    int nDataSize = 0;
    int nMinPlayers = 4;
    // Write the option defaults / zero the statistics of a zero-filled block; false for a null block.
    bool (*pfnInitGameData)(uint8_t* block) = nullptr;
    bool (*pfnInitStatistics)(uint8_t* block) = nullptr;
};

// Adds a game's row, or replaces the row already registered under its number.
void RegisterGameData(const GameDataEntry& entry);
// Empties the table; the games register their rows again at the card shell's start.
void ResetGameDataRegistry();

// One past the highest registered game number: the number of blocks in every profile.
int GetNumberOfGames();
bool IsRegisteredGame(int game);
// The size of a game's profile block; 0 for a number below GetNumberOfGames without a row,
// 1 and an assertion for a number outside the table.
int GetSizeOfGameSpecificSettings(int game);
// 4 and an assertion for a number outside the table.
int GetGameMinPlayers(int game);
// Lets the game write its option defaults and zero its statistics in a new block.
void SetGamePlayerData(int game, uint8_t* block);
void InitGameStatistics(int game, uint8_t* block);

// Profile values the product decides.
struct ProductProfileDefaults {
    int nProductSettingsSize = 1;
    int nDefaultMusic = music::kCardTheme;
    int nDefaultCardBack = kDefaultCardBack;
    bool bBackgroundNoise = false;
};
const ProductProfileDefaults& GetProductProfileDefaults();
