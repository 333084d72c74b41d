// A pile pair of fixed-slot games: a layout that fills its lowest empty slot, and a flip pile the
// stock turns onto, which pushes its card onto the layout (or back under the stock when the
// layout is full) before it takes the next.
#pragma once

#include "Card/solitaire/solhand.h"

struct SolSlotPiles {
    int nLayout;  // the layout pile's id
    int nFlip;    // the flip pile's id
    int nSlots;
    // Where slot s lies; (-1, -1) beyond the last.
    void (*pfnGetSlot)(int s, int& x, int& y);
    // The slot at (x, y); -1 for none.
    int (*pfnFindSlot)(int x, int y);
    const char* pszName;  // the pile's name in assertions
};

class SolSlotHand : public SolHand {
public:
    SolSlotHand(Solitaire_Game& game, const SolSlotPiles& piles) : SolHand(game), m_piles(piles) {}

    void AddCard(SolCard* card) override;
    void AdvanceFan() override;
    void RetreatFan() override;
    // The lowest empty slot of the layout.
    void GetSelection(int& x, int& y) override;
    // A slot's drawing priority: slot + 6.
    int GetSelectedCard(SolCard* card) override;

private:
    const SolSlotPiles& m_piles;
};
