// Pieces the open-deal, fan and discard solitaires share: the aces moved to the end of the deck so
// that the deal gives them out first, a pile class with fixed fan steps, the foundation fit their
// blocked tests ask, and an empty-pile outline an option switches.
#pragma once

#include <array>

#include "Card/solitaire/solhand.h"

class SolCard;
class Solitaire_Deck;

// Takes the four aces out and appends them in the order of `suits` (0 spades, 1 clubs,
// 2 diamonds, 3 hearts); the deal, which runs from the last card, gives the last suit first.
void MoveAcesToEnd(Solitaire_Deck& deck, const std::array<int, 4>& suits);
// An ace on an empty foundation, else the next rank of the top card's suit (no wrap).
bool FitsFoundation(const SolCard* card, const SolHand* foundation);
void ShowOutline(SolHand* pile, bool shown);

// A pile that fans `kDown` pixels a card downward (direction 0) and `kRight` to the right
// (direction 1).
template <int kDown, int kRight>
class SolSteppedHand : public SolHand {
public:
    using SolHand::SolHand;
    void AdvanceFan() override { Step(1); }
    void RetreatFan() override { Step(-1); }

private:
    void Step(int sign) {
        if (GetDirection() == 0) SetNextY(GetNextY() + sign * kDown);
        if (GetDirection() == 1) SetNextX(GetNextX() + sign * kRight);
    }
};
