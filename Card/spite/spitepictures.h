// The Spite and Malice table's picture and sound numbers, shared by the game and the tool that
// draws its own pictures. The pile bases, the results frame, its OK button and the winner mark
// are the shell's.
#pragma once

#include "shell/look/picturenumbers.h"
#include "shell/look/soundnumbers.h"

// The game's picture on the main menu's wheel.
constexpr int SPITE_WHEEL_PICTURE = 3100927;
// The button under each of the human's hold piles that fans the pile out while it is held:
// normal, pressed, disabled and highlighted cels.
constexpr int SPITE_EXPAND_BUTTON = 3122000;
constexpr int SPITE_EXPAND_BUTTON_WIDTH = 40;
constexpr int SPITE_EXPAND_BUTTON_HEIGHT = 16;
// The mark over a King on a center pile, which shows the card it stands for.
constexpr int SPITE_KING_OVERLAY = 3122001;

// Pile bases: center piles, payoff piles, the stock and the hold piles.
constexpr int SPITE_CENTER_BASE = pictures::kSolFoundationOutline;
constexpr int SPITE_PAYOFF_BASE = pictures::kSolWasteOutline;
constexpr int SPITE_STOCK_BASE = pictures::kSolTableauOutline;
// The badge under a pile that shows its count (the cribbage table's count box).
constexpr int SPITE_COUNT_BADGE = 3102000;
// The results dialog: its frame, its OK button and the winner's mark.
constexpr int SPITE_RESULTS_FRAME = pictures::kFaceDialogFrame;
constexpr int SPITE_RESULTS_OK = pictures::kStandingsButton;
constexpr int SPITE_WINNER_MARK = pictures::kWinnerBadge;

// Sounds: a card moving, the shuffle before the deal.
constexpr int SPITE_SOUND_CARD = sounds::kCardDealt;
constexpr int SPITE_SOUND_DEAL = sounds::kShuffleBeforeDeal;
