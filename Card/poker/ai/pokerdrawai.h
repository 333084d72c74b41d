// The draw computer player: betting and discard decisions in draw high and lowball for the
// table's current seat, from its plan, its win chance against the opponents' betting, the pot
// odds, the raise planner and its bluff styles. Its memory is the table's DrawAIMemory.
#pragma once

#include <cstdint>

class PokerGame;

// Action codes: 0 fold, 1 check, 2 bet, 3 call, 4 raise.
int ChooseDrawAction(PokerGame& game, bool beforeDraw, int playersDealt, int playersIn, int anteMultiplier);
int ChooseLowballAction(PokerGame& game, bool beforeDraw, int playersDealt, int playersIn);
// Flag i for the card at hand position i, 1 to discard.
void ChooseDrawDiscardsForSeat(PokerGame& game, uint8_t flags[5], int playersIn);
void ChooseLowballDiscardsForSeat(PokerGame& game, uint8_t flags[5], int playersIn);

// Parts of the decision, for tests.
double EstimateDrawHighWinChance(PokerGame& game, bool beforeDraw, int playerCount);
int16_t ChooseDrawHighDiscardStyle(PokerGame& game);
