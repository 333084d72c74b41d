// Nestor's pile: six columns fanned down, two rows of one-card reserves, and the foundation that
// takes every pair.
#pragma once

#include "Card/solitaire/solhand.h"

constexpr int kNestorColumns = 6;
constexpr int kNestorFirstReserve = 6;
constexpr int kNestorLastReserve = 15;
constexpr int kNestorFoundation = 16;

class NestorHand : public SolHand {
public:
    using SolHand::SolHand;

    void Layout(int index) override;
    // A card home asks for the end-of-move test.
    void AddCard(SolCard* card) override;
    void AdvanceFan() override;
    void RetreatFan() override;
};
