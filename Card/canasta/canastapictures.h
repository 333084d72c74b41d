// The Canasta pictures named with the game, shared by its table and the tool that draws them.
#pragma once

#include <cstdint>

namespace canasta_pictures {

// The game's picture on the main menu's wheel.
constexpr int32_t kWheel = 3100910;
// Meld views: empty, short (1 to 6), short with a wild card; red threes empty and laid; black
// threes empty and laid; long (7 and more) and long with a wild card. The rank captions (cel
// rank - 4) and the digits (cel = digit).
constexpr int32_t kMeldEmpty = 3115100;
constexpr int32_t kMeldShort = 3115101;
constexpr int32_t kRedThreesEmpty = 3115103;
constexpr int32_t kRedThrees = 3115104;
constexpr int32_t kBlackThreesEmpty = 3115105;
constexpr int32_t kBlackThrees = 3115106;
constexpr int32_t kMeldLong = 3115107;
constexpr int32_t kRankCaption = 3115109;
constexpr int32_t kDigits = 3115110;
// The frozen-pile marker and the Undo, Ask partner and End hand buttons.
constexpr int32_t kFrozenMarker = 3115120;
constexpr int32_t kUndoButton = 3115121;
constexpr int32_t kAskButton = 3115122;
constexpr int32_t kEndHandButton = 3115123;
// The two teams' meld racks: ours at the bottom, theirs along the left.
constexpr int32_t kRackOurs = 3115130;
constexpr int32_t kRackTheirs = 3115131;
// The base under each pile.
constexpr int32_t kPileBase = 3115140;
// Shared pictures: the score panel, the standings frame, its OK button and the winner's marker.
constexpr int32_t kScorePanel = 3100020;
constexpr int32_t kStandingsFrame = 3100242;
constexpr int32_t kStandingsButton = 3300229;
constexpr int32_t kWinnerMarker = 2300604;

}  // namespace canasta_pictures
