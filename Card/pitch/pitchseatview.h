// What one seat of a Pitch table may see: its own hand, how many cards every seat holds, the
// bids, trump, the cards on the table and every card played and taken so far, the suits each
// seat has shown out of, the scores and the options. The computer player decides from this
// alone, so it never looks at another seat's cards.
#pragma once

#include "Card/cardseatview.h"
#include "Card/pitch/pitchstate.h"

class PitchSeatView : public CardSeatView<PitchState> {
public:
    using CardSeatView::CardSeatView;

    // The seat's own cards, packed.
    const CardCode* GetHand() const { return m_state.GetHand(m_nSeat); }
    int GetHandSize(int seat) const { return m_state.GetHandSize(seat); }
    bool IsSeatHuman(int seat) const { return m_state.Host().IsPlayerHuman(seat); }
    int GetDealer() const { return m_state.GetDealer(); }
    int GetLeader() const { return m_state.GetLeader(); }
    int GetTrump() const { return m_state.GetTrump(); }
    int GetTrickNumber() const { return m_state.GetTrickNumber(); }
    int GetBid(int seat) const { return m_state.GetBid(seat); }
    int GetHighestBid() const { return m_state.GetHighestBid(); }
    int GetHighBidder() const { return m_state.GetHighBidder(); }
    int FindNextBidder() const { return m_state.FindNextBidder(); }
    bool IsBiddingOver() const { return m_state.IsBiddingOver(); }
    bool IsLegalBid(int bid) const { return m_state.FindNextBidder() == m_nSeat && m_state.IsLegalBid(bid); }
    // Whether the seat, when current, may play this card of its own hand now.
    bool IsLegalPlay(CardCode card) const {
        return m_nSeat == m_state.GetCurrentPlayer() && HasCard(GetHand(), PITCH_HAND_SIZE, card) &&
               m_state.IsLegalPlay(m_nSeat, card, nullptr);
    }
    // The cards of the seat's hand IsLegalPlay takes, in hand order; their count.
    int GetLegalPlays(CardCode legal[PITCH_HAND_SIZE]) const { return m_state.GetLegalPlays(m_nSeat, legal); }
    CardCode GetPlayerCardPlayed(int seat) const { return m_state.GetPlayerCardPlayed(seat); }
    int GetLedSuit() const { return m_state.GetLedSuit(); }
    int GetSuitLedCount(int suit) const { return m_state.GetSuitLedCount(suit); }
    bool HasShownOut(int seat, int suit) const { return m_state.HasShownOut(seat, suit); }
    bool IsCardTaken(CardCode card) const { return m_state.IsCardTaken(card); }
    bool IsCardPlayed(CardCode card) const { return m_state.IsCardPlayed(card); }
    CardSet GetTakenCards() const { return m_state.GetTakenCards(); }
    CardSet GetTrickCards() const { return m_state.GetTrickCards(); }
    CardCode GetPlayerCard(int seat, int trick) const { return m_state.GetPlayerCard(seat, trick); }
    int GetTotalPlayedCount() const { return m_state.GetTotalPlayedCount(); }
    int GetScore(int seat) const { return m_state.GetScore(seat); }
    int GetWinningScore() const { return m_state.GetWinningScore(); }
    int GetHandPoints(int seat) const { return m_state.GetHandPoints(seat); }
    bool AllPassed() const { return m_state.AllPassed(); }
    bool TrickHasPointCard() const { return m_state.TrickHasPointCard(); }
    bool TrickHasSeveralPointCards() const { return m_state.TrickHasSeveralPointCards(); }
    int GetLastEventSeat() const { return m_state.Live().m_nLastEventSeat; }
};
