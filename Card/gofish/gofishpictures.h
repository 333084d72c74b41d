// The pictures and sounds of the Go Fish table in one place: the room and the art tool that
// draws them both read these numbers, the fish kinds' cel ranges and the bottles' places.
#pragma once

#include "shell/look/picturenumbers.h"
#include "shell/look/soundnumbers.h"

// Pictures.
// The game's picture on the main menu's wheel.
constexpr int GOFISH_WHEEL_PICTURE = 3100915;
constexpr int GOFISH_TABLE_PICTURE = 3402000;
constexpr int GOFISH_BACK_VIEW = 3402003;     // cel = rotation
constexpr int GOFISH_BOTTLE_VIEW = 3402004;   // + seat; bob cels, then the idle and blink cels
constexpr int GOFISH_BALLOON_VIEW = 3402010;  // cels 0 to 6 by where the tail points
constexpr int GOFISH_BALLOON_CELS = 7;
constexpr int GOFISH_FISH_VIEW = 3402011;  // + kind
constexpr int GOFISH_FISH_KINDS = 17;
constexpr int GOFISH_COMPACT_BACK_VIEW = 3402028;  // cel = rotation
constexpr int GOFISH_HIGHLIGHT_VIEW = 3402030;     // cel 1 lies on its side
constexpr int GOFISH_COMPACT_HIGHLIGHT_VIEW = 3402031;
constexpr int GOFISH_BUBBLE_VIEW = 3402032;  // and the next one
constexpr int GOFISH_STARFISH_VIEW = 3402034;
constexpr int GOFISH_CRAB_VIEW = 3402035;  // walking
constexpr int GOFISH_CRAB_POINTING_VIEW = 3402036;
constexpr int GOFISH_FACE_VIEW = 3402037;  // + rotation; cel = suit base + rank - 1, aces at the base
// The book's sparkle is the shared pair sparkle.
constexpr int GOFISH_BOOK_EFFECT_VIEW = pictures::kPairSparkle;
constexpr int GOFISH_BOOK_EFFECT_LEFT = pictures::kPairSparkleLeft;
constexpr int GOFISH_BOOK_EFFECT_ABOVE = pictures::kPairSparkleAbove;

// The bottle's cels: the bob from cel 0 (the bottle up with its "Go Fish" flag) down to the
// idle cel, then the blink cel.
constexpr int GOFISH_BOTTLE_BOB_CELS = 8;
constexpr int GOFISH_BOTTLE_CELS = GOFISH_BOTTLE_BOB_CELS + 2;
// Where each seat's bottle floats, its top-left corner at rest (the pictures carry it; their
// view lies at 0, 0).
constexpr int GOFISH_BOTTLE_AT[4][2] = {{196, 336}, {96, 318}, {520, 96}, {684, 318}};
// The crab: walking cels loop from 0; pointing rises through cels 0 to 11, then waves from the
// loop-back cel 12 to the last.
constexpr int GOFISH_CRAB_WALK_CELS = 6;
constexpr int GOFISH_CRAB_POINT_CELS = 16;
constexpr int GOFISH_CRAB_POINT_LOOP_CEL = 12;
constexpr int GOFISH_CRAB_RISE = 42;  // the pointing picture stands this much higher
constexpr int GOFISH_BUBBLE_CELS = 6;
constexpr int GOFISH_STARFISH_CELS = 6;
// Card sizes: upright, and the compact hands' smaller backs.
constexpr int GOFISH_CARD_WIDTH = 71;
constexpr int GOFISH_CARD_HEIGHT = 96;
constexpr int GOFISH_COMPACT_WIDTH = 48;
constexpr int GOFISH_COMPACT_HEIGHT = 65;

// A fish kind: the cel ranges (first and last) of swimming left, turning to the right,
// swimming right and turning to the left, and ticks per step. A turn to the left whose last
// cel is 0 ends after its first cel.
struct GoFishFishKind {
    int left0, left1;
    int toRight0, toRight1;
    int right0, right1;
    int toLeft0, toLeft1;
    int speed;
};

// clang-format off
constexpr GoFishFishKind GOFISH_FISH_KIND_TABLE[GOFISH_FISH_KINDS] = {
    {0, 3, 4, 6, 6, 9, 10, 0, 8},  {0, 3, 4, 6, 6, 9, 10, 0, 7},  {0, 3, 4, 6, 6, 9, 10, 0, 7},
    {0, 3, 4, 6, 6, 9, 10, 0, 4},  {0, 3, 4, 6, 6, 9, 10, 0, 3},  {0, 3, 4, 6, 6, 9, 10, 0, 3},
    {0, 3, 4, 6, 6, 9, 10, 0, 9},  {0, 3, 4, 6, 6, 9, 10, 0, 10}, {0, 3, 4, 6, 6, 9, 10, 0, 10},
    {0, 4, 5, 7, 7, 11, 12, 0, 9}, {0, 3, 4, 6, 6, 9, 10, 0, 9},  {0, 3, 4, 6, 6, 9, 10, 0, 10},
    {0, 3, 4, 6, 6, 9, 10, 0, 10}, {0, 3, 4, 6, 6, 9, 10, 0, 1},  {0, 3, 4, 6, 6, 9, 10, 0, 1},
    {0, 3, 4, 6, 6, 9, 10, 0, 2},  {0, 3, 4, 6, 6, 9, 10, 0, 5},
};
// clang-format on

// Sounds.
enum GoFishSound {
    GOFISH_SOUND_DEAL_START = sounds::kShuffleBeforeDeal,
    GOFISH_SOUND_CARD_DEALT = sounds::kCardDealt,
    GOFISH_SOUND_BOOK_SHOWN = sounds::kTrickSwept,
    GOFISH_SOUND_BOOK_GATHERED = sounds::kCardLands,
    GOFISH_SOUND_BOOK_DONE = sounds::kBrightChoice,
    GOFISH_SOUND_OUT_OF_FISH = sounds::kCardOutOfFish,
    GOFISH_SOUND_CARD_ARRIVES = sounds::kCardArrivesInHand,
    GOFISH_SOUND_BOTTLE_UNCORKED = sounds::kBottleUncorked,
    GOFISH_SOUND_CHOICE = sounds::kChoiceClicked,
    GOFISH_SOUND_BOTTLE_BUBBLING = sounds::kBottleBubbling,
};
