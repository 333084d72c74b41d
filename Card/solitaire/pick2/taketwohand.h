// Pick 2's pile: the layout of 33 slots in a brick pattern of six overlapping rows, which takes
// a card pushed from the flip pile into its lowest empty slot with the covers it makes, and the
// flip pile the stock turns onto, which pushes its card on before it takes the next.
#pragma once

#include "Card/solitaire/solslothand.h"

constexpr int kTakeTwoLayout = 0;
constexpr int kTakeTwoFlip = 1;
constexpr int kTakeTwoSlots = 33;

// Where slot s lies; (-1, -1) beyond the last.
void GetTakeTwoSlot(int s, int& x, int& y);
// The slot at (x, y); -1 for none.
int FindTakeTwoSlot(int x, int y);
// The slots covering slot s (left, right); -1 for none.
void GetTakeTwoCovers(int s, int& left, int& right);

class TakeTwoHand : public SolSlotHand {
public:
    explicit TakeTwoHand(Solitaire_Game& game);

    void Layout(int index) override;
    // The card just placed covers the cards it overlaps.
    void SetSelection(SolCard* card) override;
};
