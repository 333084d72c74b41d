// The Skat pictures named with the game, shared by its table and the tool that draws them. The
// tray panel, the review pictures, the table buttons and the dialog frames are the pictures
// other games use too.
#pragma once

#include <cstdint>

namespace skat_pictures {

// The game's picture on the main menu's wheel.
constexpr int32_t kWheel = 3100924;
// The mark over a hand card that is a legal play and wins the trick.
constexpr int32_t kWinningMarker = 3100009;
// Laid over a card that may not be played: cel 0 upright, cel 1 on its side (shared).
constexpr int32_t kShading = 3100014;
// The tray the skat is laid into, with its two slots.
constexpr int32_t kSkatTray = 3118026;
// Contract icons: this number + the contract, 3100060 clubs to 3100063 diamonds.
constexpr int32_t kContractIconBase = 3100058;
constexpr int32_t kFirstContractIcon = 3100058;
constexpr int32_t kLastContractIcon = 3100063;
// Plaque tags: forehand, the third seat, the dealer; the Null and Grand icons beside a bid;
// Schneider, Schwarz and open announced; the multiplier 2, 4 and 8.
constexpr int32_t kForehandTag = 3118000;
constexpr int32_t kThirdSeatTag = 3118001;
constexpr int32_t kDealerTag = 3118002;
constexpr int32_t kNullIcon = 3118003;
constexpr int32_t kGrandIcon = 3118008;
constexpr int32_t kSchneiderTag = 3118009;
constexpr int32_t kSchwarzTag = 3118010;
constexpr int32_t kOpenTag = 3118011;
constexpr int32_t kMultiplier2Tag = 3118012;
constexpr int32_t kMultiplier4Tag = 3118013;
constexpr int32_t kMultiplier8Tag = 3118014;
constexpr int32_t kFirstTag = 3118000;
constexpr int32_t kLastTag = 3118014;
// The score panel (cel 0 with the points column, cel 1 without), the key panel's background,
// its three frames and the Ramsch picture.
constexpr int32_t kScorePanel = 3118020;
constexpr int32_t kKeyPanel = 3118021;
constexpr int32_t kKeyFrameValues = 3118022;
constexpr int32_t kKeyFrameTrumps = 3118023;
constexpr int32_t kKeyFrameContract = 3118024;
constexpr int32_t kRamschPicture = 3118025;
// The table buttons: Kontra, Re, Schenken.
constexpr int32_t kKontraButton = 3118040;
constexpr int32_t kReButton = 3118041;
constexpr int32_t kSchenkenButton = 3118042;

// The frames of the pick-up question (also the Schieberamsch grand question, 146 x 124) and of
// the contract dialog (359 x 216), shared with Bridge and drawn with its pictures; the bid spin
// box's field.
constexpr int32_t kQuestionDialogFrame = 3100267;
constexpr int32_t kContractDialogFrame = 3100268;
constexpr int32_t kBidSpinField = 3300231;

// Sizes the table lays out by.
constexpr int kScorePanelWidth = 174;
constexpr int kScorePanelHeight = 100;
constexpr int kKeyPanelWidth = 800;
constexpr int kKeyPanelHeight = 100;
constexpr int kIconSize = 12;
constexpr int kButtonWidth = 80;
constexpr int kButtonHeight = 28;
constexpr int kBidSpinFieldWidth = 64;
constexpr int kBidSpinFieldHeight = 40;

}  // namespace skat_pictures
