/*
 * Creates one card for each of the four suits and thirteen ranks, then sets the deal index to 51,
 * the last of the 52.
 */
#include "Card/cribbage/older/cribbagedeck.h"

Cribbage_Deck::Cribbage_Deck() {
    for (int suit = 0; suit < 4; suit++)
        for (int rank = 1; rank <= 13; rank++) {
            auto* card = new CribCard;
            AddCard(card, rank, suit, false);
            card->SetOwner(-1);
            card->Reset();
        }
    SetDealIndex(51);
}

// The base deletes the cards.
Cribbage_Deck::~Cribbage_Deck() = default;
