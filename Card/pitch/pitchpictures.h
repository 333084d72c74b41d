// The Pitch pictures named with the game, shared by its table and the tool that draws them.
// The suit views, the trump label, the bid dialog, its number buttons and the standings frame
// are drawn once for the games that share them.
#pragma once

#include <cstdint>

namespace pitch_pictures {

// The game's picture on the main menu's wheel.
constexpr int32_t kWheel = 3100921;
// The trump indicator: clubs, diamonds, hearts and spades, and its label.
constexpr int32_t kFirstSuitView = 3100000;
constexpr int32_t kTrumpLabel = 3100004;
// The score panel at the top left.
constexpr int32_t kScorePanel = 3100021;
// The bid dialog, its number buttons and its smudge button.
constexpr int32_t kBidDialog = 3100267;
constexpr int32_t kBidNumberButton = 3100010;
constexpr int32_t kSmudgeButton = 3116000;
// The standings' frame.
constexpr int32_t kStandingsFrame = 3100268;
// A point marker of the standings.
constexpr int32_t kPointMarker = 3300010;

}  // namespace pitch_pictures
