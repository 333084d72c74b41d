// The Gin pictures named with the game, shared by its table and the tool that draws them.
#pragma once

#include <cstdint>

namespace gin_pictures {

// The game's picture on the main menu's wheel.
constexpr int32_t kWheel = 3100914;
// The table's felt.
constexpr int32_t kBackground = 2300106;
// The Knock and Pass buttons, the word drawn on them (Pass, which Rummy 500 shows too, by the menu
// art).
constexpr int32_t kKnockButton = 27195;
constexpr int32_t kPassButton = 27197;
// The score panel at the top left and its Oklahoma box of the up card and knock limit.
constexpr int32_t kScorePanel = 3100021;
constexpr int32_t kOklahomaBox = 3106000;
// The suit signs, clubs (base + 1) to spades (base + 4).
constexpr int32_t kSuitSignBase = 3100004;
// The standings sheet, its OK button and the winner's marker.
constexpr int32_t kStandingsSheet = 3100270;
constexpr int32_t kSheetButton = 3300228;
constexpr int32_t kWinnerMarker = 2300604;

}  // namespace gin_pictures
