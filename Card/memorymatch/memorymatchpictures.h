// The Memory Match picture and sound numbers, shared by the game and the tool that draws them.
#pragma once

#include "shell/look/picturenumbers.h"
#include "shell/look/soundnumbers.h"

// Picture faces by deck difficulty (easy, medium, hard, brain strain): cels 0 to 17 the pairs,
// 18 and 19 the two wild pictures.
constexpr int MEMORY_FACE_VIEWS[4] = {2465, 2466, 2467, 2524};
constexpr int MEMORY_FACE_CELS = 20;
// Backs by deck colour (blue, green, yellow, purple): cel 0 the back, cel 1 the card half turned.
constexpr int MEMORY_BACK_VIEWS[4] = {3113002, 3113001, 3113006, 3113004};
// A card picture's size; cards lie 90 pixels apart.
constexpr int MEMORY_CARD_WIDTH = 80;
constexpr int MEMORY_CARD_HEIGHT = 80;
constexpr int MEMORY_TRIPLET_MARKER_VIEW = 2527;
constexpr int MEMORY_PEEK_VIEW = 2523;
// The blackout picture: its cels run forward to the end once.
constexpr int MEMORY_BLACKOUT_VIEW = 2468;
constexpr int MEMORY_BLACKOUT_CELS = 8;
constexpr int MEMORY_BANNER_VIEW = 2528;
constexpr int MEMORY_FRAME_VIEW = 2529;
constexpr int MEMORY_SOLO_STANDINGS_VIEW = pictures::kTallDialogFrame;  // drawn by the menu art
constexpr int MEMORY_DUO_STANDINGS_VIEW = pictures::kSmallDialogFrame;  // 258 x 168
constexpr int MEMORY_OK_BUTTON_VIEW = pictures::kBiographyOkButton;
constexpr int MEMORY_WINNER_MARK_VIEW = pictures::kWinnerBadge;
// The variation dialog: its panel, its cancel button, its heading and the two choice buttons
// (cels 0 to 1 one player, 2 to 3 two players).
constexpr int MEMORY_VARIATION_DIALOG_VIEW = 3100030;
constexpr int MEMORY_VARIATION_CANCEL_VIEW = 3100031;
constexpr int MEMORY_VARIATION_HEADING_VIEW = 3100034;
constexpr int MEMORY_VARIATION_CHOICE_VIEW = 3100035;
constexpr int MEMORY_DEBUG_DIALOG_VIEW = 25011;
constexpr int MEMORY_DEBUG_CLOSE_VIEW = 25003;
// The game's picture on the main menu's wheel.
constexpr int MEMORY_WHEEL_PICTURE = 3100917;

// Sounds.
constexpr int MEMORY_SOUND_CARD_CLICK = sounds::kTrickSwept;
constexpr int MEMORY_SOUND_NO_MATCH = sounds::kCardDealt;
constexpr int MEMORY_SOUND_WILD = sounds::kBrightChoice;
constexpr int MEMORY_SOUND_TRIPLET = sounds::kTaDum;
constexpr int MEMORY_SOUND_READY = sounds::kMemoryReady;
constexpr int MEMORY_SOUND_PEEK_OVER = sounds::kCardsTurnFaceDown;
constexpr int MEMORY_SOUND_GAME_OVER = sounds::kMatchOver;
