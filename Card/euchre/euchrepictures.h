// The pictures the Euchre table shows, all drawn once for the card tables.
#pragma once

#include <cstdint>

namespace euchre_pictures {

constexpr int32_t kScoreBoard = 3100267;
// Trump icons: clubs, diamonds, hearts, spades.
constexpr int32_t kClubsIcon = 3100005;
constexpr int32_t kDiamondsIcon = 3100006;
constexpr int32_t kHeartsIcon = 3100007;
constexpr int32_t kSpadesIcon = 3100008;
constexpr int32_t kScorePanel = 3100020;
constexpr int32_t kStandings = 3100263;
// The second-round bidding dialog's frame.
constexpr int32_t kPickTrump = 3100265;
// The game's picture on the main menu's wheel.
constexpr int32_t kWheel = 3100913;

}  // namespace euchre_pictures
