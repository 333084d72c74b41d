// Fast 21's pile: four columns built with any card up to 21, the one-card flip pile the stock
// turns onto, and the discard pile of three cards a round. A card that would take a column past
// 21 (aces counted 1) is refused and counted against the round.
#pragma once

#include "Card/solitaire/sol21game.h"

constexpr int kZipColumns = 4;
constexpr int kZipFlip = 4;
constexpr int kZipDiscard = 5;
// The shared base puts the flip and discard piles right after the columns.
static_assert(kZipFlip == kZipColumns && kZipDiscard == kZipColumns + 1);

class ZipHand : public Sol21Hand {
public:
    using Sol21Hand::Sol21Hand;

    void Layout(int index) override;
    bool CanAccept(SolCard* card) override;
};

// A card's value with every ace 1 and faces 10.
int GetZipCardValue(const SolCard* card);
