// The pictures and sounds of the Crazy Eights table, named once for the game and its art tool.
#pragma once

#include <cstdint>

#include "shell/look/soundnumbers.h"

namespace crazy_pictures {

// The game's picture on the main menu's wheel.
constexpr int32_t kWheel = 3100911;
constexpr int32_t kTable = 3406001;
constexpr int32_t kStatusPanel = 3406002;
constexpr int32_t kChooseSuitPanel = 3406004;
constexpr int32_t kCardBack = 3406006;  // cel = the card's seat variant
// Suit buttons: cels 4i normal, 4i + 1 highlighted, 4i + 2 disabled, 4i + 3 pressed for button
// i (spades, clubs, diamonds, hearts); each cel's offset places it around the discard pile.
constexpr int32_t kSuitButtons = 3406010;
// The named suit's sign: cels 0 to 16 grow it in; cel 16 is the sign at rest.
constexpr int32_t kSuitSignDiamonds = 3406011;
constexpr int32_t kSuitSignHearts = 3406012;
constexpr int32_t kSuitSignSpades = 3406013;
constexpr int32_t kSuitSignClubs = 3406014;
constexpr int32_t kSuitSignCels = 17;
constexpr int32_t kSuitSignBlank = 27747;
// The named suit's sign of the player's own card design: + the suit (1 clubs to 4 spades), one
// cel that fades in; the clubs sign shares its number with the blank one.
constexpr int32_t kPlainSuitSignBase = 27746;
constexpr int32_t kDirectionPanel = 3406020;
constexpr int32_t kDirectionForward = 3406021;
constexpr int32_t kDirectionReversed = 3406022;
// The buttons beside a drawn card that may be played: play it, pass. Cels: normal, pressed,
// disabled, highlighted; their offsets set them side by side on the card.
constexpr int32_t kMauMauButtonFirst = 3406030;
constexpr int32_t kMauMauPlayButton = 3406030;
constexpr int32_t kMauMauPassButton = 3406031;
// The faces: upright, turned for the left seat, turned for the right seat.
constexpr int32_t kFacesUpright = 3406032;
constexpr int32_t kFacesLeft = 3406033;
constexpr int32_t kFacesRight = 3406034;
// Face cels: suit base + rank - 1, with the bases spades 0, clubs 13, diamonds 26, hearts 39;
// in Very Crazy the special cards are marked: twos from 53, jacks from 69, the queen of spades
// 73, kings from 74 (each + base / 13).
constexpr int32_t kFaceCels = 78;
constexpr int32_t kMarkedTwoCel = 53;
constexpr int32_t kMarkedJackCel = 69;
constexpr int32_t kMarkedQueenOfSpadesCel = 73;
constexpr int32_t kMarkedKingCel = 74;

constexpr int32_t kStandingsFrame = 3100242;
constexpr int32_t kStandingsOkButton = 3300229;
constexpr int32_t kWinnerMark = 2300604;

}  // namespace crazy_pictures

namespace crazy_sounds {

constexpr int32_t kShuffle = sounds::kShuffleBeforeDeal;
constexpr int32_t kCard = sounds::kCardDealt;  // a card dealt to the bottom seat, a card drawn
constexpr int32_t kSkip = sounds::kTableCleared;
constexpr int32_t kSuitButton = sounds::kMoveMade;
constexpr int32_t kCardLands = sounds::kCardLands;
constexpr int32_t kSuitNamed = sounds::kBrightChoice;
constexpr int32_t kDrawFive = sounds::kQueenOfSpades;
constexpr int32_t kDrawTwo = sounds::kDrawTwo;
constexpr int32_t kReverse = sounds::kDirectionReversed;

}  // namespace crazy_sounds
