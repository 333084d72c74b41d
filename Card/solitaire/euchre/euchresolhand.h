// Euchre Solitaire's pile: the player's five hand places, the turn-up card, North's trick pile
// and the player's trick card. Only the trick card takes a card, by the rules of the trick.
#pragma once

#include "Card/solitaire/solhand.h"

class EuchreSolHand : public SolHand {
public:
    using SolHand::SolHand;

    void Layout(int index) override;
    bool CanAccept(SolCard* card) override;
};
