// The Old Maid table's picture and sound numbers, shared by the game and the tool that draws
// them.
#pragma once

#include "shell/look/picturenumbers.h"
#include "shell/look/soundnumbers.h"

// Pictures. A card picture's cel (backs, troll, highlight) or view (animal faces) follows the
// card's orientation: quarter turns clockwise, 0 upright.
// The game's picture on the main menu's wheel.
constexpr int OLDMAID_WHEEL_PICTURE = 3100919;
constexpr int OLDMAID_TABLE_VIEW = 3108000;
// The shared pair sparkle carries a laid-down card away; at least 14 cels, so that the 64-tick
// fade of the card ends before its last cel at the fastest cycle speed.
constexpr int OLDMAID_PAIR_EFFECT_VIEW = pictures::kPairSparkle;
constexpr int OLDMAID_PAIR_EFFECT_MIN_CELS = 14;
constexpr int OLDMAID_PAIR_EFFECT_LEFT = pictures::kPairSparkleLeft;
constexpr int OLDMAID_PAIR_EFFECT_ABOVE = pictures::kPairSparkleAbove;
// The tutorial switch: cel 0 on, 1 off, 2 pressed, 3 the blink of the hint.
constexpr int OLDMAID_SWITCH_VIEW = 3108005;
constexpr int OLDMAID_SWITCH_CEL_ON = 0;
constexpr int OLDMAID_SWITCH_CEL_OFF = 1;
constexpr int OLDMAID_SWITCH_CEL_BLINK = 3;
constexpr int OLDMAID_BACK_VIEW = 3108030;
constexpr int OLDMAID_TROLL_VIEW = 3108031;
// Faces: this plus the orientation; the cel is the rank - 1.
constexpr int OLDMAID_FACE_VIEW = 3108032;
// The troll change: a cloud in cels 0 to 5, the troll figure in cels 6 to 8; the second picture
// faces the other way, for a character on the right of the table.
constexpr int OLDMAID_TROLL_CHANGE_VIEW = 3108036;
constexpr int OLDMAID_TROLL_CHANGE_RIGHT_VIEW = 3108037;
constexpr int OLDMAID_TROLL_CHANGE_CLOUD_CELS = 6;
constexpr int OLDMAID_TROLL_CHANGE_FIGURE_CEL = 6;
constexpr int OLDMAID_TROLL_CHANGE_LAST_CEL = 8;
constexpr int OLDMAID_HIGHLIGHT_VIEW = 3108038;
constexpr int OLDMAID_ORIENTATIONS = 4;
// An upright card; a turned one swaps the two.
constexpr int OLDMAID_CARD_WIDTH = 71;
constexpr int OLDMAID_CARD_HEIGHT = 96;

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
