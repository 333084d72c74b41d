// The Spades pictures named with the game, shared by its table and the tool that draws them.
#pragma once

#include <cstdint>

namespace spades_pictures {

// The game's picture on the main menu's wheel.
constexpr int32_t kWheel = 3100926;
// The spades-broken indicator: cel 0 unbroken, cel 1 broken.
constexpr int32_t kBrokenIndicator = 3104000;
// The partnerships' score panel at the top left.
constexpr int32_t kScorePanel = 3100020;
// The bid panel and its number buttons.
constexpr int32_t kBidPanel = 3100262;
constexpr int32_t kBidNumberButton = 3100010;
// The standings' frame, drawn by the menu art.
constexpr int32_t kStandingsFrame = 3100253;

}  // namespace spades_pictures
