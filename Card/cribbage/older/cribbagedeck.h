// The 52 cards of the older Cribbage, made once and dealt from the top down.
#pragma once

#include "Card/cribbage/older/cribcard.h"
#include "Card/oldcard.h"

class Cribbage_Deck : public DravoDeck {
public:
    Cribbage_Deck();
    ~Cribbage_Deck() override;

    CribCard* GetCard(int i) const { return static_cast<CribCard*>(At(i)); }
};
