// Baroness's pile: five columns the stock deals onto, the discard pile, and the two single-card
// piles that take the stock's last two cards.
#pragma once

#include "Card/solitaire/solhand.h"

constexpr int kBaronessColumns = 5;
constexpr int kBaronessDiscards = 5;
constexpr int kBaronessFirstExtra = 6;
constexpr int kBaronessLastExtra = 7;

class BaronessHand : public SolHand {
public:
    using SolHand::SolHand;

    void Layout(int index) override;
    // A card turned from the stock clears the selection.
    void AddCard(SolCard* card) override;
    void AdvanceFan() override;
    void RetreatFan() override;
};
