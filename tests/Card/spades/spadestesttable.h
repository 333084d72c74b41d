// Positions for the Spades tests: hands written as card texts, tricks played into the history.
#pragma once

#include "Card/spades/spadesstate.h"

namespace spades_test {

// Hand slots from a text such as "AS KS 2H"; the rest empty.
void SetHand(SpadesState& state, int seat, const char* text);
CardCode CardOf(const char* text);
// A fresh hand at trick 1 with dealer and leader given, all four bids made.
void StartPlay(SpadesState& state, int dealer, const int bids[SPADES_NUM_PLAYERS]);
// Finished trick `trick` in the history, led by `leader`, cards by seat.
void PutTrick(SpadesState& state, int trick, int leader, const char* south, const char* west,
              const char* north, const char* east);

}  // namespace spades_test
