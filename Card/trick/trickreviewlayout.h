// Where a trick game's review dialog puts each seat's parts in either of its forms: the last
// trick alone, or the whole hand with every seat's cards.
#pragma once

#include "Card/trick/trickpoint.h"

constexpr int kTrickReviewMaxSeats = 6;
// The longest hand a review shows, and so the most tricks in a hand.
constexpr int kTrickReviewMaxHand = 24;

struct TrickReviewSeatLayout {
    TrickPoint namePlateWholeHand;
    TrickPoint namePlateLastTrick;
    TrickPoint trickCardWholeHand;
    TrickPoint trickCardLastTrick;
    TrickPoint firstHandCard;
    // The hand runs left to right; else top to bottom.
    bool upright;
    // Each card of the hand lies under the one before it.
    bool reversed;
    // The markers, from the top-left of the seat's trick card: who led, and who won when the
    // winner also led.
    TrickPoint leaderOffset;
    TrickPoint winnerLedOffset;
};

struct TrickReviewLayout {
    int seats;
    TrickReviewSeatLayout seat[kTrickReviewMaxSeats];
    // From one card of a hand to the next.
    int handStep = 17;
    // The whole-hand review's trick area (the replay button 40 right of it and 133 down), its
    // done button and the x of its upright rule.
    TrickPoint wholeHandTrickArea = {591, 93};
    TrickPoint wholeHandDone = {631, 544};
    int wholeHandRuleX = 577;
};

// Four seats round the table: South, West, North, East. In the whole hand each name stands
// beside its hand: left of the upright ones, above the ones down the sides.
// clang-format off
inline constexpr TrickReviewLayout kFourSeatTrickReview = {4, {
    {{80, 497},  {157, 313}, {250, 312}, {152, 199}, {149, 458}, true,  false, {0, 90},  {0, 68}},
    {{23, 138},  {4, 180},   {169, 267}, {71, 154},  {23, 164},  false, false, {0, 0},   {0, 22}},
    {{80, 75},   {157, 49},  {250, 186}, {152, 73},  {149, 38},  true,  false, {55, 0},  {55, 22}},
    {{443, 138}, {312, 180}, {295, 267}, {197, 154}, {443, 164}, false, true,  {90, 55}, {90, 33}},
}};
// clang-format on
