/*
 * Moves cards from a shuffled pack into the hands in seat order, then passes the remaining pack to
 * the rules state. Begin must come before DealNextCard, which asserts otherwise.
 */
#include "Card/crazyeights/crazyeightsdeal.h"

#include "kivlib/platform/kivassert.h"

namespace {

constexpr int kDealDeckTypeAceLow = 5;

}  // namespace

CrazyDeal::CrazyDeal(CrazyState* state) : m_state(*state) {
    m_deck.Build(kDealDeckTypeAceLow);
    m_deck.Shuffle(true);
}

void CrazyDeal::Begin() {
    m_nSeat = m_state.GetNextSeat(m_state.GetDealer(), false);
    m_nCardNumber = 1;
    m_bDone = false;
}

CardCode CrazyDeal::DealNextCard() {
    if (m_bDone || m_nCardNumber < 1) {
        Assert("false", "crazydeal", __LINE__);
        return EMPTY_CARD;
    }
    const CardCode card = m_deck.DealCard();
    AddCard(m_state.GetHand(m_nSeat), CRAZY_PILE_SIZE, card);
    // The dealer's card closes a round. With a hand size of 5, his fifth card raises the number to
    // 6 and ends the deal.
    if (m_nSeat == m_state.GetDealer()) {
        m_nCardNumber++;
        if (m_nCardNumber > m_state.GetDealHandSize()) {
            m_bDone = true;
            m_state.FinishDeal(m_deck);
            return card;
        }
    }
    m_nSeat = m_state.GetNextSeat(m_nSeat, false);
    return card;
}

void CrazyDeal::DealAll() {
    Begin();
    // A pack's worth of cards at most: a dealer the seat order never reaches cannot loop it.
    for (int dealt = 0; !m_bDone && dealt <= CRAZY_PILE_SIZE; dealt++) DealNextCard();
}
