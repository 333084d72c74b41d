/*
 * Builds the deck by stepping through suit and rank codes, and finds a card by its combined byte.
 */
#include "Card/poker/pokerdeck.h"

#include "Card/poker/pokercardactor.h"

PokerDeck::PokerDeck() {
    // Suit codes lie 0x10 apart, so this step visits each suit from clubs to spades.
    for (uint8_t suit = ClubsSuit.ucSuit; suit <= SpadesSuit.ucSuit; suit += 0x10) {
        for (uint8_t rank = TwoRank.ucRank; rank <= AceRank.ucRank; ++rank) {
            auto* card = new PokerCard(PokerCardRank(rank), PokerCardSuit(suit));
            card->actor = new PokerCardActor(card);
            AddToFront(card);
        }
    }
}

PokerCard* PokerDeck::FindCard(uint8_t suitAndRank) const {
    for (int i = 0; i < Size(); ++i) {
        auto* card = GetCard(i);
        if (card && card->GetSuitAndRank() == suitAndRank) return card;
    }
    return nullptr;
}
