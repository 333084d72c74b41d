// A card of the Spite and Malice table. It knows its pile (its owner) and its place in it; the
// human plays the top card of a hand slot, a hold pile or the payoff pile by a click, which sends
// it to the first center pile that takes it, or by dragging it where the rules allow.
#pragma once

#include "shell/card/carddisplay.h"

class SpiteTable;

class SpiteCardDisplay : public CardDisplay {
public:
    // `pile` -1: a card that belongs to no pile (a moving card, a King's stand-in).
    SpiteCardDisplay(SpiteTable& table, int pile) : CardDisplay(pile, nullptr), m_table(table) {}

    // Any press collapses a fanned hold pile first.
    void OnLeftDown(kivEvent& event) override;
    // The top card of one of seat 0's piles, on seat 0's turn, with nothing moving.
    bool IsSelectable() override;
    void OnClick() override;
    void OnDrop() override;

    int GetPile() const { return m_nOwner; }
    int m_nIndex = 0;  // its place in its pile, 0 the bottom

private:
    SpiteTable& m_table;
    bool m_bHeld = false;
};
