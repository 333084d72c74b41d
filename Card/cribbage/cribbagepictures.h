// The Cribbage table's picture and sound numbers, shared by the game and the tool that draws
// its pictures.
#pragma once

#include "shell/look/picturenumbers.h"
#include "shell/look/soundnumbers.h"

// The game's picture on the main menu's wheel, and the classic table's.
constexpr int CRIBBAGE_WHEEL_PICTURE = 3100912;
constexpr int CRIBBAGE_CLASSIC_WHEEL_PICTURE = 3100935;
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

// The classic table: its board, pegs and markers (colour 0 and 1), and the board's holes on the
// screen, which the game places pegs in and the tool draws: 121 holes a track (the last, the game
// hole, shared), the start holes of the two scoring pegs and the game peg, and the game-peg holes.
namespace crib_classic_pictures {

constexpr int kBoardView = 27647;
constexpr int kBoardX = 612;
constexpr int kBoardY = 60;
constexpr int kMarkerView[2] = {27645, 27648};
constexpr int kPegView[2] = {27646, 27649};
constexpr int kHoles = 121;

struct CribClassicHole {
    int x;
    int y;
};

// clang-format off
inline constexpr CribClassicHole kHoleTable[2][kHoles] = {
    {
    {638, 383}, {638, 375}, {638, 368}, {638, 360}, {638, 353}, {638, 343},
    {638, 335}, {638, 328}, {638, 320}, {638, 313}, {638, 303}, {638, 295},
    {638, 288}, {638, 280}, {638, 273}, {638, 263}, {638, 255}, {638, 248},
    {638, 240}, {638, 233}, {638, 223}, {638, 215}, {638, 208}, {638, 200},
    {638, 193}, {638, 183}, {638, 175}, {638, 168}, {638, 160}, {638, 153},
    {638, 143}, {638, 136}, {638, 128}, {638, 120}, {638, 113}, {638, 103},
    {641, 94}, {646, 84}, {654, 77}, {665, 73}, {676, 73}, {687, 77},
    {695, 84}, {700, 94}, {702, 103}, {702, 113}, {702, 120}, {702, 128},
    {702, 135}, {702, 143}, {702, 153}, {702, 160}, {702, 168}, {702, 175},
    {702, 183}, {702, 193}, {702, 200}, {702, 208}, {702, 215}, {702, 223},
    {702, 233}, {702, 240}, {702, 248}, {702, 255}, {702, 263}, {702, 273},
    {702, 280}, {702, 288}, {702, 295}, {702, 303}, {702, 313}, {702, 320},
    {702, 328}, {702, 335}, {702, 343}, {702, 353}, {702, 360}, {702, 368},
    {702, 375}, {702, 383}, {702, 393}, {698, 402}, {689, 406}, {680, 402},
    {677, 393}, {677, 383}, {677, 375}, {677, 368}, {677, 360}, {677, 353},
    {677, 343}, {677, 335}, {677, 328}, {677, 320}, {677, 313}, {677, 303},
    {677, 295}, {677, 288}, {677, 280}, {677, 273}, {677, 263}, {677, 255},
    {677, 248}, {677, 240}, {677, 233}, {677, 223}, {677, 215}, {677, 208},
    {677, 200}, {677, 193}, {677, 183}, {677, 175}, {677, 168}, {677, 160},
    {677, 153}, {677, 143}, {677, 135}, {677, 128}, {677, 120}, {677, 113},
    {670, 93},
    },
    {
    {626, 383}, {626, 375}, {626, 368}, {626, 360}, {626, 353}, {626, 343},
    {626, 335}, {626, 328}, {626, 320}, {626, 313}, {626, 303}, {626, 295},
    {626, 288}, {626, 280}, {626, 273}, {626, 263}, {626, 255}, {626, 248},
    {626, 240}, {626, 233}, {626, 223}, {626, 215}, {626, 208}, {626, 200},
    {626, 193}, {626, 183}, {626, 176}, {626, 168}, {626, 160}, {626, 153},
    {626, 143}, {626, 136}, {626, 128}, {626, 120}, {626, 113}, {626, 103},
    {629, 89}, {637, 76}, {649, 66}, {663, 61}, {678, 61}, {693, 67},
    {704, 76}, {712, 90}, {714, 103}, {714, 113}, {714, 121}, {714, 128},
    {714, 136}, {714, 143}, {714, 153}, {714, 161}, {714, 168}, {714, 176},
    {714, 183}, {714, 193}, {714, 200}, {714, 208}, {714, 216}, {714, 223},
    {714, 233}, {714, 241}, {714, 248}, {714, 255}, {714, 263}, {714, 273},
    {714, 280}, {714, 288}, {714, 295}, {714, 303}, {714, 313}, {714, 320},
    {714, 328}, {714, 335}, {714, 343}, {714, 353}, {714, 360}, {714, 368},
    {714, 375}, {714, 383}, {714, 393}, {707, 410}, {690, 418}, {672, 410},
    {665, 393}, {665, 383}, {665, 375}, {665, 368}, {665, 360}, {665, 353},
    {665, 343}, {665, 335}, {665, 328}, {665, 320}, {665, 313}, {665, 303},
    {665, 295}, {665, 288}, {665, 280}, {665, 273}, {665, 263}, {665, 255},
    {665, 248}, {665, 240}, {665, 233}, {665, 223}, {665, 215}, {665, 208},
    {665, 200}, {665, 193}, {665, 183}, {665, 175}, {665, 168}, {665, 160},
    {665, 153}, {665, 143}, {665, 135}, {665, 128}, {665, 121}, {665, 113},
    {670, 93},
    },
};
// clang-format on

inline constexpr int kStartY[3] = {398, 407, 416};
inline constexpr int kTrackX[2] = {638, 626};
inline constexpr int kGameX[7] = {631, 644, 657, 670, 684, 697, 710};
inline constexpr int kGameY[2] = {453, 441};

}  // namespace crib_classic_pictures
