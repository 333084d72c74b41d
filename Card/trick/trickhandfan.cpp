#include "Card/trick/trickhandfan.h"

TrickPoint TrickHandFan::GetCardPosition(int n, int handSize, int fullHand, bool faceUp, bool flip) const {
    const int step = faceUp ? faceUpStep : faceDownStep;
    int along = 0;
    if (centred) {
        // A face-down fan is shorter: it starts where the middle of the face-up one would be.
        if (!faceUp) along += (faceUpStep - faceDownStep) * fullHand / 2;
        along += (fullHand - handSize) * step / 2;
    }
    const bool backwards = (reversed != flip) == faceUp;
    along += step * (backwards ? handSize - 1 - n : n);
    if (alongX) return {start.x + along, start.y};
    return {start.x, start.y + along};
}
