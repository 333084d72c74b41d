// The Hearts tutorial's data and its positions: the lesson table the shell's tutorial walks,
// the scripted hands, passes and plays, and the position of every step rebuilt from them, so
// that any step can be shown without going through the ones before it.
#pragma once

#include <cstdint>

#include "Card/trick/tricktutorial.h"
#include "shell/card/cardcode.h"

class HeartsState;

constexpr int HEARTS_TUTORIAL_ROWS = 115;
// The guide's lines are numbered from here, two apart.
constexpr int HEARTS_TUTORIAL_LINE_BASE = 1003103800;
// Rows of {lesson, step, action, argument, scratch}, then a row of zeros.
extern const int32_t (&heartsTutorialTable)[HEARTS_TUTORIAL_ROWS + 1][5];
// The lesson of the table's first row with the step; 0 for a step the table does not hold.
int GetHeartsTutorialLesson(int step);

using HeartsTutorialPlay = CardTutorialPlay;
// The plays, then a row of zeros.
extern const HeartsTutorialPlay heartsTutorialPlayCardStates[];
// The steps at which the trick on the table goes to its winner, then 0.
extern const int32_t heartsTutorialSweepSteps[];
// The lessons' script: the table, the plays and the sweeps.
extern const TrickTutorial heartsTutorial;

// Before this step every hand lies face up.
constexpr int HEARTS_TUTORIAL_HIDDEN_FROM_STEP = 9;
// The deal of the tutorial hand is animated at this step, South's hand face down.
constexpr int HEARTS_TUTORIAL_DEAL_STEP = 10;
// The step whose expected play is South's pass.
constexpr int HEARTS_TUTORIAL_PASS_STEP = 13;
// The cards a seat passes in the passing lesson.
void GetHeartsTutorialPassCards(int seat, CardCode cards[3]);
// Builds the position at the start of a lesson's step on the rules state: the scripted deal,
// the passes made by then and every scripted play and sweep up to the step.
void BuildHeartsTutorialPosition(HeartsState& state, int lesson, int step);
