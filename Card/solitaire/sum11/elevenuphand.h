// Sum 11's pile: the layout of 22 fixed slots in six overlapping rows, which takes a card pushed
// from the flip pile into its lowest empty slot with the covers it makes, and the flip pile the
// stock turns onto, which pushes its card on before it takes the next.
#pragma once

#include "Card/solitaire/solslothand.h"

constexpr int kElevenLayout = 0;
constexpr int kElevenFlip = 1;
constexpr int kElevenSlots = 22;

// Where slot s lies; (-1, -1) beyond the last.
void GetElevenSlot(int s, int& x, int& y);
// The slot at (x, y); -1 for none.
int FindElevenSlot(int x, int y);
// The slots covering slot s (left, right); -1 for none.
void GetElevenCovers(int s, int& left, int& right);

class ElevenUpHand : public SolSlotHand {
public:
    explicit ElevenUpHand(Solitaire_Game& game);

    void Layout(int index) override;
    // The card just placed covers the cards it overlaps.
    void SetSelection(SolCard* card) override;
};
