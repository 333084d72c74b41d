// The Bridge tutorial's data and positions: the lesson table the shell's tutorial walks, the
// two scripted deals, the scripted plays and trick ends, and the position of every step rebuilt
// from them, so that any step can be shown without going through the ones before it.
#pragma once

#include <cstdint>

#include "Card/trick/tricktutorial.h"
#include "shell/card/cardcode.h"

class BridgeState;

constexpr int BRIDGE_TUTORIAL_ROWS = 214;
// Rows of {lesson, step, action, argument, 0}, then a row of zeros.
extern const int32_t (&bridgeTutorialItems)[BRIDGE_TUTORIAL_ROWS + 1][5];
// The lesson of the table's first row with the step; 0 for a step the table does not hold.
int GetBridgeTutorialLesson(int step);
using BridgeTutorialPlay = CardTutorialPlay;
// The plays, then a row of zeros.
extern const BridgeTutorialPlay bridgeTutorialPlayCardStates[];
// The first scripted play of the step; null when none.
const BridgeTutorialPlay* FindBridgeTutorialPlay(int step);
// The steps at which the trick on the table goes to its winner, then 0.
extern const int32_t bridgeTutorialTrickEnds[];
// The lessons' script: the items, the plays and the trick ends.
extern const TrickTutorial bridgeTutorial;

// The hands of a lesson's deal, by seat (lesson 2, or the deal of lessons 3 to 5).
const char* GetBridgeTutorialHand(int lesson, int seat);
// The n-th card of the seat's hand in the lesson's deal.
CardCode GetBridgeTutorialCard(int lesson, int seat, int n);

// The steps at which South must make the scripted call.
constexpr int BRIDGE_TUTORIAL_1H_STEP = 30;
constexpr int BRIDGE_TUTORIAL_4H_STEP = 42;
// The call South must make at the step; 0 when none.
int GetBridgeTutorialExpectedCall(int step);
// The messages for a call or card the step does not ask for: the step's own message, then the
// card it wants.
void ShowBridgeTutorialRefusal(int step);

// The step whose transition deals the lessons' hand with the animation; at the step before it
// the hands are still empty.
constexpr int BRIDGE_TUTORIAL_DEAL_STEP = 18;
// The step at which the score sheet opens.
constexpr int BRIDGE_TUTORIAL_SCORE_STEP = 114;
// Builds the position at the start of a lesson's step on the rules state: the deal, the calls
// made by then and every scripted play and trick end up to the step, and the score in lesson 5.
void BuildBridgeTutorialPosition(BridgeState& state, int lesson, int step);
