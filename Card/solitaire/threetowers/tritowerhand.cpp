/*
 * Lays out the tower pile by computing a place for each card number, while the waste uses the base
 * class's own stepping. FindTowerTop goes the other way and tells from a position whether a card
 * is a tower's top.
 */
#include "Card/solitaire/threetowers/tritowerhand.h"

#include <array>

#include "Card/solitaire/sollayout.h"

namespace {

constexpr int kTopXs[] = {122, 362, 602};
constexpr int kTopY = 184;
constexpr int kSecondRowXs[] = {82, 162, 322, 402, 562, 642};

constexpr std::array<SolPileLayout, 2> kLayout = {{
    {.nFirst = kTowersPile,
     .nLast = kTowersPile,
     .nKind = SOL_TABLEAU,
     .nHomeX = 122,
     .nHomeY = 184,
     .nDirection = 0,
     .nMaxCards = kTowerCards,
     .nFaceUp = kTowerCards},
    {.nFirst = kTowersWaste,
     .nLast = kTowersWaste,
     .nKind = SOL_FLIP,
     .nHomeX = 410,
     .nHomeY = 450,
     .bSpread = false,
     .nMaxCards = 52,
     .bPileView = true,
     .bOutline = true},
}};

}  // namespace

void GetTowerPlace(int i, int& x, int& y) {
    // The rows hold 3, 6, 9 and 10 cards, 40 pixels apart. Card 9 lies at (42, 264) and card 27,
    // the last, at (722, 304).
    if (i < 3) {
        x = kTopXs[i], y = kTopY;
    } else if (i < 9) {
        x = kSecondRowXs[i - 3], y = 224;
    } else if (i < 18) {
        x = 42 + 80 * (i - 9), y = 264;
    } else {
        x = 2 + 80 * (i - 18), y = 304;
    }
}

int FindTowerTop(int x, int y) {
    if (y != kTopY) return -1;
    for (int k = 0; k < 3; ++k)
        if (kTopXs[k] == x) return k;
    return -1;
}

void TritowerHand::Layout(int index) {
    ApplyPileLayout(*this, index, kLayout);
}

void TritowerHand::AdvanceFan() {
    if (!IsSpread()) return;
    if (GetKind() != SOL_TABLEAU) {
        AdvancePosition();
        return;
    }
    int x = 0, y = 0;
    GetTowerPlace(Size(), x, y);
    SetNextX(x);
    SetNextY(y);
}

void TritowerHand::RetreatFan() {
    if (!IsSpread()) return;
    if (GetKind() != SOL_TABLEAU) {
        RetreatPosition();
        return;
    }
    // The next place follows from the card count and not from a step back, so working it out again
    // serves a removal too.
    AdvanceFan();
}
