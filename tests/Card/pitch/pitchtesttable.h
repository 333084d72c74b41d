// Positions for the Pitch tests: hands written as card texts, bids made and cards played
// through the rules.
#pragma once

#include "Card/pitch/pitchstate.h"

namespace pitch_test {

CardCode CardOf(const char* text);
// Hand slots from a text such as "AS KS 2H"; the rest empty.
void SetHand(PitchState& state, int seat, const char* text);
// A fresh hand at trick 1 (dealt, nobody bid) with the dealer given and the hands set; an
// empty text deals six cards nobody else holds.
void StartHand(PitchState& state, int dealer, const char* south, const char* west, const char* north,
               const char* east);
// The bids from the dealer's left, recorded through SetBid.
void BidAround(PitchState& state, const int bids[PITCH_NUM_PLAYERS]);
// The current player plays the card (text), with the trick swept when it is complete.
void Play(PitchState& state, const char* card);
// Cards played in turn from the current player, each trick swept to its winner when full.
void PlayAll(PitchState& state, const char* cards);

}  // namespace pitch_test
