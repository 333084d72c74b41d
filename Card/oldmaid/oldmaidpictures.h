// The Old Maid table's picture and sound numbers.
#pragma once

#include "shell/look/oldmaidpictures.h"
#include "shell/look/soundnumbers.h"

// Sounds.
// The laugh, or the chuckle after it, drawn at random.
constexpr int OLDMAID_SOUND_TROLL_LAUGH = sounds::kTrollLaughs;
static_assert(sounds::kTrollChuckles == sounds::kTrollLaughs + 1);
constexpr int OLDMAID_SOUND_PUFF = sounds::kPuffOfSmoke;
constexpr int OLDMAID_SOUND_TROLL_APPEARS = sounds::kTrollAppears;
// Plus the rank 1 (cat) to 10 (sheep).
constexpr int OLDMAID_SOUND_ANIMAL = sounds::kAnimal;
constexpr int OLDMAID_SOUND_SHUFFLE = sounds::kShuffleBeforeDeal;
constexpr int OLDMAID_SOUND_DEALT = sounds::kCardDealt;
constexpr int OLDMAID_SOUND_PICK = sounds::kTableCleared;
constexpr int OLDMAID_SOUND_PAIR_OUT = sounds::kTrickSwept;
constexpr int OLDMAID_SOUND_PAIR_LANDS = sounds::kCardLands;
constexpr int OLDMAID_SOUND_PAIR_GONE = sounds::kBrightChoice;
constexpr int OLDMAID_SOUND_SWITCH = sounds::kMoveMade;
constexpr int OLDMAID_SOUND_REFUSED = sounds::kClickDoesNothing;
