// The Cribbage table's picture and sound numbers, shared by the game and the tool that draws
// its pictures.
#pragma once

#include "shell/look/picturenumbers.h"
#include "shell/look/soundnumbers.h"

// The game's picture on the main menu's wheel.
constexpr int CRIBBAGE_WHEEL_PICTURE = 3100912;
// The count box, and the peg points bubble for one, two and three lines.
constexpr int CRIBBAGE_COUNT_BOX = 3102000;
constexpr int CRIBBAGE_BUBBLE = 3102001;
// Pegs 3102010 to 3102019, three cels each (lifted at the last); each colour's plaque tag at the
// peg's number + 10.
constexpr int CRIBBAGE_PEG_FIRST = 3102010;
constexpr int CRIBBAGE_PEG_COLOURS = 10;
constexpr int CRIBBAGE_PEG_CELS = 3;
constexpr int CRIBBAGE_TAG_FIRST = 3102020;
// Per board style (five): the overlay drawn over the pegs and the board itself.
constexpr int CRIBBAGE_OVERLAY_FIRST = 3102030;
constexpr int CRIBBAGE_BOARD_FIRST = 3102035;
constexpr int CRIBBAGE_BOARD_STYLES = 5;
// The Go button, a played card's shade, and in the game's own range the crib tray with its two
// slots and the hand score frames (three sizes).
constexpr int CRIBBAGE_GO_BUTTON = 27650;
constexpr int CRIBBAGE_TRAY = 3102043;
constexpr int CRIBBAGE_SHADE = pictures::kReviewCardShade;
constexpr int CRIBBAGE_HAND_SCORE_FRAME = 3102040;
constexpr int CRIBBAGE_DIALOG_FRAME = pictures::kSmallDialogFrame;
constexpr int CRIBBAGE_OK_BUTTON = pictures::kOkButton;
constexpr int CRIBBAGE_WINNER_MARK = pictures::kWinnerBadge;
constexpr int CRIBBAGE_DROP_LIST = pictures::kDropListButton;

// The board's size, as drawn.
constexpr int CRIBBAGE_BOARD_WIDTH = 130;
constexpr int CRIBBAGE_BOARD_HEIGHT = 560;

// Sounds.
constexpr int CRIBBAGE_SOUND_SHUFFLE = sounds::kShuffleBeforeDeal;
constexpr int CRIBBAGE_SOUND_DEALT = sounds::kCardDealt;
constexpr int CRIBBAGE_SOUND_CARD = sounds::kCardLands;
constexpr int CRIBBAGE_SOUND_TRAY = sounds::kMoveMade;
constexpr int CRIBBAGE_SOUND_PLAYED = sounds::kCardPlayed;
constexpr int CRIBBAGE_SOUND_PEG = sounds::kGameWon;
constexpr int CRIBBAGE_SOUND_SKUNK = sounds::kOtherSideMarches;
