// The Tarot pictures named with the game, shared by its table and the tool that draws them. The
// chien panel, the dialog frames and the buttons are the pictures other games use too.
#pragma once

#include <cstdint>

namespace tarot_pictures {

// The game's picture on the main menu's wheel.
constexpr int32_t kWheel = 3100928;
// The plaque tags: chelem announced, misere, poignee.
constexpr int32_t kChelemTag = 3117010;
constexpr int32_t kMisereTag = 3117011;
constexpr int32_t kPoigneeTag = 3117012;
// Laid over a card that may not be played: cel 0 upright, cel 1 on its side.
constexpr int32_t kShading = 3117020;
// The faces: this number + the seat variant, 78 cels (spades, hearts, diamonds, clubs 1 to 14,
// trumps 1 to 21, the excuse).
constexpr int32_t kFaces = 3117030;
constexpr int kFaceCels = 78;
// The back, one cel per variant.
constexpr int32_t kBack = 3117072;
// The panels: the chien's (shared), the poignee's, the score, its taker mark, and the small panel
// of the count and of the card values.
constexpr int32_t kChienPanel = 3100013;
// The chien's panel while the bids go round: as high as its cards, so that the bid box below
// it leaves it whole.
constexpr int32_t kChienBiddingPanel = 3117013;
constexpr int kChienBiddingPanelWidth = 268;
constexpr int kChienBiddingPanelHeight = 130;
constexpr int32_t kPoigneePanel = 3100015;
constexpr int32_t kScorePanel = 3100023;
constexpr int32_t kTakerMark = 3100024;
constexpr int32_t kSmallPanel = 3100025;

}  // namespace tarot_pictures
