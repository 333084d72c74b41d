// What one seat of a Crazy Eights table may see: its own hand, how many cards every seat holds,
// the piles' sizes and the up-card, the suit in force, direction and penalty, the scores, the
// suits each seat has named or failed to follow at the table, and the options. The computer
// player decides from this alone, so it never looks at another seat's cards or the draw pile.
#pragma once

#include "Card/cardseatview.h"
#include "Card/crazyeights/crazyeightsstate.h"

class CrazySeatView : public CardSeatView<CrazyState> {
public:
    using CardSeatView::CardSeatView;

    // The seat's own cards, packed; null for a seat outside 0..3.
    const CardCode* GetHand() const { return m_state.GetHand(m_nSeat); }
    int CountCards(int seat) const { return m_state.CountCardsInHand(seat); }
    bool IsSeatEmpty(int seat) const { return m_state.IsSeatEmpty(seat); }
    bool IsSeatHuman(int seat) const { return !IsSeatEmpty(seat) && m_state.Host().IsPlayerHuman(seat); }
    int CountOccupiedSeats() const { return m_state.CountOccupiedSeats(); }
    int GetNextSeat(int seat, bool reversed) const { return m_state.GetNextSeat(seat, reversed); }
    int GetCurrentSeat() const { return m_state.GetCurrentPlayer(); }
    int GetDirection() const { return m_state.GetDirection(); }
    CardCode GetUpcard() const { return m_state.GetUpcard(); }
    int GetChosenSuit() const { return m_state.GetChosenSuit(); }
    int GetSuitInForce() const { return m_state.GetSuitInForce(); }
    int GetPenalty() const { return m_state.GetPenalty(); }
    int GetDrawPileCount() const { return m_state.GetDrawPileCount(); }
    // Whether the rules let the current seat draw now; Mau-Mau: its drawn card, which only its
    // own hand holds.
    bool MayDraw() const { return m_state.MayDraw(); }
    CardCode GetDrawnCard() const {
        return m_nSeat == m_state.GetCurrentPlayer() ? m_state.GetDrawnCard() : EMPTY_CARD;
    }
    int GetScore(int seat) const { return m_state.GetScore(seat); }
    bool HasGameWinner() const { return m_state.HasGameWinner(); }
    bool HasNamedSuit(int seat, int suit) const { return Flag(seat, suit, true); }
    bool CouldNotFollow(int seat, int suit) const { return Flag(seat, suit, false); }
    int GetGameType() const { return m_state.GetGameType(); }
    bool IsVeryCrazy() const { return m_state.IsVeryCrazy(); }
    int GetScoreTarget() const { return m_state.GetScoreTarget(); }
    int GetCardPoints(CardCode card) const { return m_state.GetCardPoints(card); }
    // Whether the seat, when current, may play this card of its own hand now.
    bool IsLegalPlay(CardCode card) const {
        return m_nSeat == m_state.GetCurrentPlayer() && m_state.IsLegalPlay(card);
    }

private:
    bool Flag(int seat, int suit, bool named) const {
        if (seat < 0 || seat >= CRAZY_NUM_PLAYERS || suit < CLUBS || suit > SPADES) return false;
        const CrazySeatRecord& s = m_state.Live().m_aSeats[seat];
        return (named ? s.m_abNamedSuit[suit] : s.m_abCouldNotFollow[suit]) != 0;
    }
};
