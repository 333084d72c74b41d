// A seat's hand fanned on a trick game's table: the cards lie along x or y from the fan's start,
// in seat order or reversed; a centred fan keeps a short hand in the middle of the full hand's
// place. Face-down cards lie in the other order, usually closer together (faceDownStep apart
// rather than faceUpStep).
#pragma once

#include "Card/trick/trickpoint.h"

struct TrickHandFan {
    static constexpr int kFaceUpStep = 20;
    static constexpr int kFaceDownStep = 8;

    TrickPoint start;
    bool alongX;
    bool reversed;
    bool centred;
    int faceDownStep = kFaceDownStep;
    int faceUpStep = kFaceUpStep;

    // Where the n-th card of a hand of handSize (out of fullHand) lies; `flip` turns the order
    // round.
    TrickPoint GetCardPosition(int n, int handSize, int fullHand, bool faceUp, bool flip) const;
    // The n-th card's place in the drawing order: in hand order, or else the other way.
    static int GetCardOrder(int n, int handSize, bool inOrder) { return inOrder ? n : handSize - 1 - n; }
};
