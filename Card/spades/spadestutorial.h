// The Spades tutorial's script: the lesson table the shell's tutorial walks, the tutorial hands,
// the scripted plays and sweeps, the messages for a wrong move, and the position of every step
// rebuilt from them, so that any step can be shown without going through the ones before it.
#pragma once

#include <cstdint>

#include "Card/trick/tricktutorial.h"
#include "shell/card/cardcode.h"

class SpadesState;

constexpr int SPADES_TUTORIAL_ROWS = 159;
// The narrator's line n is SPADES_TUTORIAL_LINE_BASE + n.
constexpr int SPADES_TUTORIAL_LINE_BASE = 1003104800;
// The tutorial's computer characters: West, North (the narrator) and East.
constexpr int SPADES_TUTORIAL_WEST_CHARACTER = 14;
constexpr int SPADES_TUTORIAL_NORTH_CHARACTER = 13;
constexpr int SPADES_TUTORIAL_EAST_CHARACTER = 3;

// The steps of the bidding lesson: the hands are dealt before the deal step and dealt at it;
// South turns the hand up at the show-hand step and bids at the bid step.
constexpr int SPADES_TUTORIAL_BEFORE_DEAL_STEP = 15;
constexpr int SPADES_TUTORIAL_DEAL_STEP = 16;
constexpr int SPADES_TUTORIAL_EAST_BID_STEP = 18;
constexpr int SPADES_TUTORIAL_SHOWHAND_STEP = 19;
constexpr int SPADES_TUTORIAL_BID_STEP = 20;
constexpr int SPADES_TUTORIAL_WEST_BID_STEP = 21;
// South's bid in the lesson.
constexpr int SPADES_TUTORIAL_SOUTH_BID = 5;

// Rows of {topic, step, action, argument, scratch}, then a row of zeros.
extern const int32_t (&spadesTutorialTable)[SPADES_TUTORIAL_ROWS + 1][5];
using SpadesTutorialPlay = CardTutorialPlay;
// The plays, then a row of zeros.
extern const SpadesTutorialPlay spadesTutorialPlayCardStates[];
// The steps at which the trick on the table goes to its winner, then 0.
extern const int32_t spadesTutorialSweepSteps[];
// The table, the plays and the sweeps; the scoring topic 5 shows the hand of topic 4.
extern const TrickTutorial spadesTutorial;

struct SpadesTutorialMessage {
    int32_t step;
    const char* key;
};
// What a wrong move at a waiting step is told, then a row {0, null}.
extern const SpadesTutorialMessage spadesTutorialMessages[];
// The message key of a waiting step; null when it has none.
const char* FindSpadesTutorialMessage(int step);

// The topic of the table's first row with the step; 0 for a step the table does not hold.
int GetSpadesTutorialTopic(int step);
// Every seat's tutorial hand, card i in slot i.
void SetSpadesTutorialHands(SpadesState& state);
// Builds the position at the start of a topic's step on the rules state: the tutorial's dealer
// and leader, the hands, the bids made by then and every scripted play and sweep up to the step;
// the scoring topic scores the hand.
void BuildSpadesTutorialPosition(SpadesState& state, int topic, int step);
