// The newer games' deck: card codes built by deck type, shuffled and dealt from the top
// (the highest index) one card at a time. It draws nothing.
#pragma once

#include <cstdint>

#include "kivlib/kivlib.h"
#include "shell/card/cardcode.h"

class Random;

class LogicalDeck : public kivObject {
public:
    LogicalDeck();
    ~LogicalDeck() override;

    void Build(int type);
    void SetTop(int index) { top = index; }
    CardCode DealCard();
    void PutCard(int rank, int suit);
    bool IsEmpty() const { return top < 0; }
    // One Fisher-Yates pass on the given generator, or the application's when none.
    void Shuffle(bool resetTop, Random* generator = nullptr);
    bool MoveCardTo(CardCode card, int pos);
    // Stacks a built and shuffled deck for the preset deal in the settings keys "<prefix>Hand<n>".
    void ArrangeFromIni(int nHands, int cardsPerHand, const char* keyPrefix, bool roundRobin);

    CardCode cards[MAX_DECK_SIZE];
    int32_t deckType = 0;
    int32_t top = 0;
    int32_t numCards = 0;

private:
    // Swaps the first copy of card outside the held slots (none when null) into slot pos.
    bool MoveCardFrom(CardCode card, int pos, const bool* heldSlots);
};
