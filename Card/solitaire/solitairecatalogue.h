// The fifty solitaire types: their constant catalogue (keys, group, difficulty, picture, pile
// count, room number, chooser position, reward value) and the tables keyed by type.
#pragma once

#include <cstdint>

// A type's chooser record; every text field is a string key.
struct SolitaireGameInfo {
    int32_t nType;
    char szNameKey[52];
    int32_t nGroup;  // 1 single-deck, 2 two-deck, 3 arcade
    char szDifficultyKey[50];
    char szAlsoKnownAsKey[300];
    char szDescriptionKey[300];
    int32_t nPicture;
};

// Everything the tables hold of one type.
struct SolitaireTypeRow {
    const char* pszName;  // the key suffix: SID_SOLITAIRE_<NAME>, SID_SOLAKA_<NAME>, ...
    const char* pszTag;   // the tutorial texts' key part: SID_<TAG>_TUTORIAL_SUMMARY, ...
    const char* pszMenuKey;
    int nGroup;
    int nDifficulty;  // 0 easy, 1 medium, 2 hard
    int nPicture;
    int nPiles;
    int nRoomId;
    int nPosition;
    int nRewardValue;
    int nOptionCount;  // the type's own option bits the options page shows
};

// The row of a type 0..49; null outside.
const SolitaireTypeRow* GetSolitaireTypeRow(int type);
// The chooser's record of a type, looked up by its type field; null outside.
const SolitaireGameInfo* GetSolitaireGameInfo(int type);

// The name key of a type; "" and an assertion outside 0..49.
const char* GetSolitaireNameKey(int type);
// The room number column; 3101000 and an assertion outside 0..49.
int GetSolitaireRoomId(int type);
// Piles of a type; 0 and an assertion outside 0..49.
int GetSolitairePileCount(int type);
// The reward trigger of a type: 196 + type.
int GetSolitaireRewardId(int type);
int GetSolitaireMenuCommand(int type);
// Group 0: 0..34, 1: 35..44, 2: 45..49; any other asserts and gives 0..34.
void GetSolitaireTypeRange(int group, int& first, int& last);

bool IsTwoDeckType(int type);
bool IsArcadeType(int type);
bool IsSingleDeckType(int type);
// Types that keep an average score instead of a won count: Bowling, Cribbage Square, Poker
// Square, Slide.
bool KeepsAverageScore(int type);
// The fourteen types with a winnable-deal search.
bool HasWinnableSearch(int type);
// Type-specific options the options page shows.
int GetSolitaireOptionCount(int type);
// The label key of a type's option bit 0..6; null where the type has none.
const char* GetSolitaireOptionLabelKey(int type, int bit);
const char* GetSolitaireDifficultyKey(int type);
