// The Pinochle pictures named with the game, shared by its table and the tool that draws them.
// The trump indicator, its backdrop and the score board are drawn once for the games that share
// them.
#pragma once

#include <cstdint>

namespace pinochle_pictures {

// The game's picture on the main menu's wheel.
constexpr int32_t kWheel = 3100925;
// The marker over a picked card of the human's hand.
constexpr int32_t kSelectionMarker = 3112001;
constexpr int32_t kTrumpIndicator = 3100000;  // + trump suit - 1
constexpr int32_t kTrumpBackdrop = 3100004;
constexpr int32_t kScoreBoard = 3100020;
// The variation dialog: its frame and cancel button (shared), its heading and the two choices
// (cels 0 and 1 two players, 2 and 3 four players, each placed in the dialog).
constexpr int32_t kVariationDialog = 3100030;
constexpr int32_t kVariationCancel = 3100031;
constexpr int32_t kVariationHeading = 3100032;
constexpr int32_t kVariationChoice = 3100033;
constexpr int kVariationWidth = 380;
// The meld tiles: cels 0 to 3 the suits, 4 to 7 aces to jacks around, drawn over the meld's
// kind (8 run, 9 marriage, 10 around, 11 pinochle, 12 dix), and 13 to 15 two, three and four
// copies.
constexpr int32_t kMeldTiles = 25311;
constexpr int kMeldTileWidth = 46;
constexpr int kMeldTileHeight = 26;
// The frames of the meld box and of the bidding and trump dialogs, dialog frames other games
// share.
constexpr int32_t kMeldBox = 3100269;
constexpr int32_t kBiddingDialog = 3100264;
constexpr int32_t kTrumpDialog = 3100265;
// The suit buttons of the trump dialog: clubs to spades.
constexpr int32_t kSuitButton = 3100000;

}  // namespace pinochle_pictures
