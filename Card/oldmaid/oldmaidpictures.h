// The Old Maid table's picture and sound numbers.
#pragma once

#include "shell/look/oldmaidpictures.h"

// Sounds.
constexpr int OLDMAID_SOUND_TROLL_LAUGH = 3108000;  // or 3108001, drawn at random
constexpr int OLDMAID_SOUND_PUFF = 3108002;
constexpr int OLDMAID_SOUND_TROLL_APPEARS = 3108003;
// Plus the rank 1 (cat) to 10 (sheep).
constexpr int OLDMAID_SOUND_ANIMAL = 3108009;
constexpr int OLDMAID_SOUND_SHUFFLE = 4001;
constexpr int OLDMAID_SOUND_DEALT = 4002;
constexpr int OLDMAID_SOUND_PICK = 4009;
constexpr int OLDMAID_SOUND_PAIR_OUT = 4016;
constexpr int OLDMAID_SOUND_PAIR_LANDS = 4017;
constexpr int OLDMAID_SOUND_PAIR_GONE = 4021;
constexpr int OLDMAID_SOUND_SWITCH = 4014;
constexpr int OLDMAID_SOUND_REFUSED = 10001;
