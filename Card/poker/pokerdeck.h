// The 52-card poker deck: it owns its cards, each with its sprite. There is no bug and no wild
// card in it.
#pragma once

#include <cstdint>

#include "Card/oldcard.h"
#include "Card/poker/pokercard.h"

class PokerDeck : public DealingDeck {
public:
    // Suit by suit from clubs, two to ace, each put at the front: index 0 holds the ace of
    // spades, index 51 the two of clubs.
    PokerDeck();

    PokerCard* DealCard() { return static_cast<PokerCard*>(DealNext()); }
    PokerCard* GetCard(int index) const { return static_cast<PokerCard*>(At(index)); }
    // The first card from index 0 with that byte; null when none.
    PokerCard* FindCard(uint8_t suitAndRank) const;

    static constexpr int kCardCount = 52;
};
