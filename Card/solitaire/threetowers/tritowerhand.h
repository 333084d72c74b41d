// 3 Towers' pile: the three towers in one pile, laid out in their overlapping pattern, and the
// waste the tower cards are played onto.
#pragma once

#include "Card/solitaire/solhand.h"

constexpr int kTowersPile = 0;
constexpr int kTowersWaste = 1;
constexpr int kTowerCards = 28;

// Where tower card i (0 the first dealt) lies; beyond the last, 80 pixels right of it.
void GetTowerPlace(int i, int& x, int& y);
// The tower (0, 1, 2) whose top lies at (x, y); -1 for any other place.
int FindTowerTop(int x, int y);

class TritowerHand : public SolHand {
public:
    using SolHand::SolHand;

    void Layout(int index) override;
    void AdvanceFan() override;
    void RetreatFan() override;
};
