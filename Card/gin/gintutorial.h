// The Gin tutorial's data and its positions: the lesson table the shell's tutorial walks over
// five topics, the three stacked decks, the moves the lessons make, and the position of every
// step rebuilt from them, so that any step can be shown without going through the ones before.
#pragma once

#include <cstdint>

#include "shell/card/cardcode.h"

class GinState;

constexpr int GIN_TUTORIAL_ROWS = 85;
// The guide's line n is this plus n.
constexpr int GIN_TUTORIAL_LINE_BASE = 1003106800;
// Rows of {topic, step, action, argument, scratch}, then a row of zeros.
extern const int32_t (&ginTutorialTable)[GIN_TUTORIAL_ROWS + 1][5];

// The decks in dealing order: the first twenty cards alternately to the non-dealer and the
// dealer, the rest to the stock, the last the up card.
extern const char* const ginTutorialDecks[3];

// Deals a stacked deck onto the state's empty hands and stock, turns the up card and sorts both
// hands.
void DealGinTutorialDeck(GinState& state, const char* deck);
// Builds the position at the start of a topic's step from a new match: the deals and every move
// the lessons make before it. True when the step shows the hand's score sheet.
bool BuildGinTutorialPosition(GinState& state, int topic, int step);

// What the step that waits for the human's move accepts.
bool IsGinTutorialPassStep(int step);
bool IsGinTutorialDiscardStep(int step);
bool IsGinTutorialStockStep(int step);
bool IsGinTutorialDiscardsStep(int step);
bool IsGinTutorialKnockStep(int step);
// The card the step expects to be discarded; EMPTY_CARD for none (the knock step takes no card
// before Knock is pressed).
CardCode GetGinTutorialDiscard(int step);
