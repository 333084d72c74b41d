// Every card of the current deal, in deck order, matched or not; it owns them.
#pragma once

#include "Card/memorymatch/memorycard.h"
#include "Card/oldcard.h"

class MemoryGame;

class MemoryDeck : public DravoDeck {
public:
    MemoryDeck() = default;

    MemoryCard* GetCard(int index) const {
        return index >= 0 && index < Size() ? static_cast<MemoryCard*>(At(index)) : nullptr;
    }
    // A new card at the front of the deck with its rank, pictures and priority, initialised and
    // hidden until it is laid out.
    MemoryCard* MakeCard(MemoryGame& game, int index, int rank, int faceCel, int faceView, int backView);
    // Takes every card off the deck and deletes it.
    void DiscardCards();
    void MakeAllSelectable();
    void Shuffle() override {}
};
