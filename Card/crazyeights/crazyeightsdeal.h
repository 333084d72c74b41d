// The deal of a Crazy Eights hand, card by card: a shuffled 52-card pack (ace low) goes one card
// at a time to the occupied seats in turn, from the seat after the dealer, the dealer last,
// until each holds its hand; then the rest becomes the draw pile and its top card the first
// up-card. The deal animation steps it one card per flight; headless play runs it to the end.
#pragma once

#include "Card/crazyeights/crazyeightsstate.h"
#include "kivlib/kivlib.h"
#include "shell/card/logicaldeck.h"

class CrazyDeal : public kivObject {
public:
    // Builds and shuffles the pack with the application's generator.
    explicit CrazyDeal(CrazyState* state);

    // The first card goes to the seat after the dealer.
    void Begin();
    int GetReceivingSeat() const { return m_nSeat; }
    // 1 while the seats receive their first card.
    int GetCardNumber() const { return m_nCardNumber; }
    bool IsDone() const { return m_bDone; }
    // Gives the pack's top card to the receiving seat and moves on; after the dealer's last card
    // the deal is finished (CrazyState::FinishDeal). Returns the card, EMPTY_CARD once done.
    CardCode DealNextCard();
    // Begin, then every card.
    void DealAll();

private:
    CrazyState& m_state;
    LogicalDeck m_deck;
    int m_nSeat = -1;
    int m_nCardNumber = 0;
    bool m_bDone = false;
};
