// Clock's pile: twelve face-down hour piles in a circle, one per rank from the ace to the queen,
// the kings' pile beside the dial, and the current-card pile in the centre.
#pragma once

#include "Card/solitaire/solhand.h"

constexpr int kClockHours = 12;
constexpr int kClockKings = 12;
constexpr int kClockCurrent = 13;

class ClockHand : public SolHand {
public:
    using SolHand::SolHand;

    void Layout(int index) override;
    // An hour pile takes only its own rank, the kings' pile kings; the current-card pile nothing.
    bool CanAccept(SolCard* card) override;
    // A king arriving brings the stock's next card onto the current-card pile.
    void AddCard(SolCard* card) override;
    // A card leaving a pile it turned up on leaves the pile's next card face down.
    void RemoveCard(SolCard* card) override;
    // The card in play stays face up when it goes back alone on its pile (a drop refused, the
    // first click of a double click).
    void Relay(int fromIndex) override;
    void AdvanceFan() override;
    void RetreatFan() override;
};
