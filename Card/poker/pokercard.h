// One poker card: a suit and a rank in one byte, and the sprite that draws it when the card
// belongs to the deck.
#pragma once

#include <cstdint>

#include "Card/poker/pokercardtypes.h"
#include "kivlib/kivlib.h"

class PokerCardActor;

class PokerCard : public kivObject {
public:
    // No card (0xFF) until a rank and a suit are given.
    PokerCard() = default;
    // Reports a wild or bug rank without its suit (or the other way round) and stores it anyway.
    PokerCard(PokerCardRank pcr, PokerCardSuit pcs);
    // A copy is the card's byte alone: only the deck's own cards carry an actor.
    PokerCard(const PokerCard& other) : ucSuitAndRank(other.ucSuitAndRank) {}
    PokerCard& operator=(const PokerCard& other);
    ~PokerCard() override;

    void SetCard(PokerCardRank pcr, PokerCardSuit pcs);
    void SetSuit(PokerCardSuit pcs);
    void SetRank(PokerCardRank pcr);
    void SetSuitAndRank(uint8_t suitAndRank);
    uint8_t GetSuitAndRank() const { return ucSuitAndRank; }
    PokerCardSuit GetSuit() const;
    PokerCardRank GetRank() const;

    bool operator==(const PokerCard& pcRHS) const;
    bool operator!=(const PokerCard& pcRHS) const { return !(*this == pcRHS); }

    // Owned; set by the deck.
    PokerCardActor* actor = nullptr;

private:
    void UpdateActor();

    uint8_t ucSuitAndRank = 0xFF;
};
