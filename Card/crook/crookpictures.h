// The Crook table's picture and sound numbers, shared by the game and the tool that draws them.
#pragma once

#include "shell/look/picturenumbers.h"
#include "shell/look/soundnumbers.h"

// The game's picture on the main menu's wheel.
constexpr int CROOK_WHEEL_PICTURE = 3100929;
// Match, Build and Discard; the standings frame, its OK button and the winner mark.
constexpr int CROOK_BUTTON_VIEW = pictures::kWideButton;
constexpr int CROOK_STANDINGS_VIEW = pictures::kFaceDialogFrame;
constexpr int CROOK_OK_BUTTON_VIEW = pictures::kOkButton;
constexpr int CROOK_WINNER_MARK_VIEW = pictures::kWinnerBadge;
// The variation dialog: its panel and cancel button (shared with Memory Match's dialog), its
// heading and the two choice buttons (cels 0 to 1 Quick Play, 2 to 3 Tournament).
constexpr int CROOK_VARIATION_DIALOG_VIEW = 3100030;
constexpr int CROOK_VARIATION_CANCEL_VIEW = 3100031;
constexpr int CROOK_VARIATION_HEADING_VIEW = 3100036;
constexpr int CROOK_VARIATION_CHOICE_VIEW = 3100037;
// The variation panel's size and where the choices stand on it.
constexpr int CROOK_VARIATION_WIDTH = 380;
constexpr int CROOK_VARIATION_HEIGHT = 250;

// Sounds.
constexpr int CROOK_SOUND_DEAL = sounds::kShuffleBeforeDeal;
constexpr int CROOK_SOUND_CARD = sounds::kCardDealt;
constexpr int CROOK_SOUND_SWEEP = sounds::kTableCleared;
constexpr int CROOK_SOUND_MOVE = sounds::kMoveMade;
constexpr int CROOK_SOUND_REFUSED = sounds::kMoveRefused;
