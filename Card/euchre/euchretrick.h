// The trick being played: its cards in play order, the led suit (trump when the left bower
// leads), the card winning it and, per suit, who led it last this hand.
#pragma once

#include <cstdint>

#include "kivlib/kivplane.h"

class EuchreCard;
class EuchreHand;
class EuchrePlayer;
class Euchre_Game;

// Why a card may not be played to the trick.
enum class EuchrePlayRefusal { None, MustFollowSuit };

class EuchreTrick : public kivList {
public:
    explicit EuchreTrick(Euchre_Game& game) : m_game(game) {}

    void Reset();
    void SetTrump(int suit) { trumpSuit = suit; }
    int GetTrump() const { return trumpSuit; }
    void SetCardsPerTrick(int n) { numCardsInATrick = n; }
    int GetCardsPerTrick() const { return numCardsInATrick; }
    EuchreCard* GetCard(int index) const;

    void AddCard(EuchreCard* card, int seat);
    // The follow-suit rule; the reason a card is refused.
    EuchrePlayRefusal CheckPlay(uint8_t card, const EuchreHand& hand) const;
    // CheckPlay; a refused card shows the message.
    bool IsLegalPlay(EuchreCard* card, const EuchreHand& hand);
    // The trick goes to its winner (room script state 11).
    void FinishTrick();
    // The trick's cards fly to the winner (room script state 16).
    void CollectCards();

    EuchreCard* winningCard = nullptr;
    EuchrePlayer* suitLeader[4] = {};
    int tricksPlayed = 0;
    int ledSuit = -1;
    int bestLedRank = 0;
    int winnerIndex = 0;
    int bestTrumpRank = 0;
    int currentWinner = 0;
    int numCardsInATrick = 4;
    int trumpSuit = -1;
    // The seat that played each card of the trick.
    int cardSeats[4] = {};

private:
    Euchre_Game& m_game;
};
