// The Rummy 500 pictures named with the game, shared by its table and the tool that draws the
// game's own ones.
#pragma once

#include <cstdint>

namespace rummy_pictures {

// The game's picture on the main menu's wheel.
constexpr int32_t kWheel = 3100923;
// The take-back buttons: the whole turn (solitaire's Turn button, drawn by the menu art), the
// last card laid.
constexpr int32_t kUndoTurnButton = 1030;
constexpr int32_t kUndoCardButton = 3124002;
// The Pass button, the word drawn on it (Gin's, drawn by the menu art).
constexpr int32_t kPassButton = 27197;
// The new-meld zone: a card outline, its plain cel (cel 4 carries solitaire's redeal sign).
constexpr int32_t kMeldZone = 3100066;
constexpr int32_t kMeldZoneCel = 5;
// The standings dialog, its OK button and the game winner's marker.
constexpr int32_t kStandingsDialog = 3100242;
constexpr int32_t kStandingsButton = 3300230;
constexpr int32_t kWinnerMarker = 2300604;

}  // namespace rummy_pictures
