// The SpaceFlight table's picture and sound numbers, shared by the game and the tool that draws
// them.
#pragma once

#include "shell/look/picturenumbers.h"
#include "shell/look/soundnumbers.h"

// The game's picture on the main menu's wheel.
constexpr int SPACE_FLIGHT_WHEEL_PICTURE = 3100934;
// The table, the card backs (cel 0), the faces (a row of 13 cels per kind: distance 0 to 4,
// hazards 13 to 17, remedies 26 to 30, safeties 39 to 42) and a pile's edge.
constexpr int SPACE_FLIGHT_TABLE_PICTURE = 3403000;
constexpr int SPACE_FLIGHT_BACK_VIEW = 3403002;
constexpr int SPACE_FLIGHT_FACE_VIEW = 3403004;
constexpr int SPACE_FLIGHT_EDGE_VIEW = 3403005;
constexpr int SPACE_FLIGHT_FACE_ROW = 13;
constexpr int SPACE_FLIGHT_CARD_WIDTH = 50;
constexpr int SPACE_FLIGHT_CARD_HEIGHT = 72;
// The standings: the shared frame, its OK button and the winner mark.
constexpr int SPACE_FLIGHT_STANDINGS_VIEW = pictures::kFaceDialogFrame;
constexpr int SPACE_FLIGHT_OK_BUTTON_VIEW = pictures::kOkButton;
constexpr int SPACE_FLIGHT_WINNER_MARK_VIEW = pictures::kWinnerBadge;

// Sounds.
constexpr int SPACE_FLIGHT_SOUND_DEAL = sounds::kShuffleBeforeDeal;
constexpr int SPACE_FLIGHT_SOUND_CARD = sounds::kCardDealt;
