// The Bridge table's picture numbers, shared by the game and the tool that draws them.
#pragma once

// The game's picture on the main menu's wheel.
constexpr int BRIDGE_WHEEL_PICTURE = 3100909;
// The compass tag on each plaque: cel 0 North, 1 South, 2 East, 3 West.
constexpr int BRIDGE_COMPASS_TAG_VIEW = 25241;
// The bidding box's panel and its bid buttons (normal, pressed, disabled, highlighted).
constexpr int BRIDGE_BIDDING_BOX_VIEW = 3100261;
constexpr int BRIDGE_BID_BUTTON_VIEW = 3111000;
// The suit symbols, clubs to spades.
constexpr int BRIDGE_CLUBS_SYMBOL_VIEW = 3100005;
constexpr int BRIDGE_DIAMONDS_SYMBOL_VIEW = 3100006;
constexpr int BRIDGE_HEARTS_SYMBOL_VIEW = 3100007;
constexpr int BRIDGE_SPADES_SYMBOL_VIEW = 3100008;
// The play summary's panel and the auction grids' panels.
constexpr int BRIDGE_PLAY_SUMMARY_VIEW = 3100267;
constexpr int BRIDGE_AUCTION_REVIEW_VIEW = 3100268;
constexpr int BRIDGE_AUCTION_LIVE_VIEW = 3100269;
