// The Canasta tutorial's stacked hand: every move of it as a row {state, seat, rank, suit, row,
// type}, ordered by the tutorial step (state) it happens in, the position of any step rebuilt by
// replaying the rows before it, and what the human's own move at a step must be. South's rows
// are the human's moves. The stacked stock holds both packs whole and the up-card is an extra
// card, so the tutorial's table is never a game to save.
#pragma once

#include <cstdint>

#include "shell/card/cardcode.h"

class CanastaState;

constexpr int CANASTA_TUTORIAL_ROWS = 106;
constexpr int CANASTA_TUTORIAL_LESSON_ROWS = 143;
// The narrator's line n is CANASTA_TUTORIAL_LINE_BASE + n.
constexpr int CANASTA_TUTORIAL_LINE_BASE = 1003115800;
// The lessons: the empty table, the stacked hand played out, and its standings.
constexpr int CANASTA_TUTORIAL_INTRO = 1;
constexpr int CANASTA_TUTORIAL_PLAYING = 2;
constexpr int CANASTA_TUTORIAL_SCORING = 3;
// The lesson's computer characters.
constexpr int CANASTA_TUTORIAL_WEST_CHARACTER = 14;
constexpr int CANASTA_TUTORIAL_NORTH_CHARACTER = 13;
constexpr int CANASTA_TUTORIAL_EAST_CHARACTER = 1;

// The kinds of row.
enum CanastaTutorialRowType : int32_t {
    CANASTA_TUTORIAL_FILL_STOCK = 1,  // the ordered stock and the up-card
    CANASTA_TUTORIAL_DEAL = 2,
    CANASTA_TUTORIAL_DRAW = 3,
    CANASTA_TUTORIAL_DRAW_RED_THREE = 4,
    CANASTA_TUTORIAL_TAKE_TOP = 5,
    CANASTA_TUTORIAL_DISCARD = 6,
    CANASTA_TUTORIAL_MELD = 7,
    CANASTA_TUTORIAL_MELD_WILD = 8,
    CANASTA_TUTORIAL_PICK_UP = 9,
    CANASTA_TUTORIAL_MARK_MELDED = 10,
    CANASTA_TUTORIAL_SET_SCORES = 11,
};

struct CanastaTutorialRow {
    int32_t state, seat, rank, suit, row, type;
};

// The rows, then one whose state is 0.
extern const CanastaTutorialRow canastaTutorialPlayCardStates[CANASTA_TUTORIAL_ROWS + 1];
// The lesson table the shell's tutorial walks: rows {lesson, step, action, argument, 0}, then a
// row of zeros. A step before one of the human's moves prepares it; the others play the next
// step's rows.
extern const int32_t (&canastaTutorialLessons)[CANASTA_TUTORIAL_LESSON_ROWS + 1][5];

// The table as it stands at the start of a step: a new game with North dealing, then every row
// of an earlier or the same state replayed (a state of 1 or less: the empty table); the stock
// stacked for the draws the human makes next.
void BuildCanastaTutorialPosition(CanastaState& state, int step);

// The human's row of a step; null (with an assertion) for a step without one.
const CanastaTutorialRow* FindCanastaTutorialMove(int step);
// The steps the human makes rather than watches.
bool IsCanastaTutorialHumanStep(int step);
bool IsCanastaTutorialDrawStep(int step);
bool IsCanastaTutorialPileTakeStep(int step);
// The step's row names the card (a click only for a plain meld, with meldOnly).
bool IsCanastaTutorialCardAllowed(int step, CardCode card, bool meldOnly);
bool IsCanastaTutorialMeldAllowed(int step, CardCode card, int row);
// The step's row discards this card.
bool IsCanastaTutorialDiscardAllowed(int step, CardCode card);
