// Cards a variant sets out itself before play. Foundations built by steps whatever the suit:
// foundation k (1..4) adds k to its top card's rank again and again, wrapping past the king, and
// a king closes it; beside each lies its key card for good, the ace of spades, two of clubs,
// three of diamonds and four of hearts. And the foundation cards the two-pack games deal first.
#pragma once

#include <span>

#include "Card/solitaire/solslotgame.h"
#include "Card/solitaire/solvariant.h"

class SolCard;
class SolHand;
class Solitaire_Deck;

// A card of the deck: its rank, suit (0 spades, 1 clubs, 2 diamonds, 3 hearts) and which of its
// copies (0 the first from the deck's start, 1 the second).
struct SolDeckCard {
    int nRank;
    int nSuit;
    int nCopy;
};

constexpr int kSolStepCount = 4;

// The rank the foundation of this step takes next (the step itself counts as the top of an
// empty one); 0 once a king closes it.
int GetStepTarget(const SolHand& foundation, int step);
bool StepFoundationTakes(const SolHand& foundation, int step, const SolCard* card);
// The key card of step 1..4: rank and suit (0 spades, 1 clubs, 2 diamonds, 3 hearts) step - 1.
bool IsStepKeyCard(const SolCard* card);
// The deck's first card of the rank and suit; null when it has none.
SolCard* FindDeckCard(const Solitaire_Deck& deck, int rank, int suit);
// A card laid beside the piles for good: in play (the stock skips it), face up at (x, y) with
// priority 1.
void LayFixedCard(SolCard* card, int x, int y);
// A pile of the step games, laid out from its variant's table: the foundations (the first of
// the four at `firstFoundation`) take the next rank of their step, a waste column takes a turned
// card while it may be filled; nothing takes a card from a foundation or one under the top.
class SolStepHand : public SolTableHand {
public:
    SolStepHand(Solitaire_Game& game, std::span<const SolPileLayout> layout, int stepDown, int stepRight,
                int firstFoundation)
        : SolTableHand(game, layout, stepDown, stepRight), m_nFirstFoundation(firstFoundation) {}

    bool CanAccept(SolCard* card) override;
    // The step (1..4) of a foundation.
    int GetStep() const { return GetId() - m_nFirstFoundation + 1; }

private:
    int m_nFirstFoundation;
};

// A step game: four step foundations from `firstFoundation` on, with cards set out beside them
// for good that the player cannot move.
class SolStepGame : public SolVariant {
public:
    SolStepGame(SolitaireHost& host, int type, int firstFoundation)
        : SolVariant(host, type), m_nFirstFoundation(firstFoundation) {}

    void StartPlay() override;
    void PickUpCard(SolCard* card, int x, int y) override;
    void AutoMoveCard(SolCard* card, int x, int y) override;

protected:
    // Whether a foundation takes the card.
    bool AnyFoundationTakes(const SolCard* card);
    // After a restore: the key cards lie above the table's outlines again.
    void RaiseKeyCards();

    const int m_nFirstFoundation;
};

// Moves the cards to the deck's end in the order given (the last one is dealt first); the other
// cards keep their order.
void MoveToDeckEnd(Solitaire_Deck& deck, std::span<const SolDeckCard> cards);
