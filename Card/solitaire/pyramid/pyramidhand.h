// Pyramid's pile: the pyramid of seven rows in one pile, the reserve row, the flip pile the
// stock turns onto, the waste the flip card moves on to, and the one foundation.
#pragma once

#include "Card/solitaire/solhand.h"

constexpr int kPyramidPile = 0;
constexpr int kPyramidFirstReserve = 1;
constexpr int kPyramidLastReserve = 7;
constexpr int kPyramidFlip = 8;
constexpr int kPyramidWaste = 9;
constexpr int kPyramidFoundation = 10;
constexpr int kPyramidCards = 28;

// Where card k of the pyramid lies: row r holds k = r(r-1)/2 .. r(r+1)/2 - 1.
void GetPyramidPlace(int k, int& x, int& y);
// The pyramid index of a card lying at (x, y); -1 when no place is there.
int FindPyramidPlace(int x, int y);

class PyramidHand : public SolHand {
public:
    using SolHand::SolHand;

    void Layout(int index) override;
    // The flip pile passes its card on to the waste (or, without a waste, keeps it stacked);
    // a card coming back into the pyramid takes its old place and priority; a removal that
    // completes a pair, or wins, asks for the end-of-move test.
    void AddCard(SolCard* card) override;
    void AdvanceFan() override;
    void RetreatFan() override;
};
