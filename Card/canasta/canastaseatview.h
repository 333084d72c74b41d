// What one Canasta seat may see for its computer player's decision: its own hand, every seat's
// card count, both teams' meld rows, the discard pile, the stock's size, what each seat melded,
// discarded, passed up and picked up with the pile (all shown at the table), the counters of the
// hand and its own partner's answer. Other hands and the stock's order stay hidden.
#pragma once

#include "Card/canasta/canastastate.h"
#include "Card/cardseatview.h"

class CanastaSeatView : public CardSeatView<CanastaState> {
public:
    using CardSeatView::CardSeatView;

    const CardCode* GetHand() const { return m_state.GetPlayerHand(m_nSeat); }
    int CountHand(int seat) const { return m_state.CountHand(seat); }
    const CardCode* GetMeldRow(int team, int row) const { return m_state.GetMeldRow(team, row); }
    int CountRow(int team, int row) const { return m_state.CountRow(team, row); }
    int CountRowRank(int team, int row, int rank) const {
        return CanastaState::CountRank(GetMeldRow(team, row), CANASTA_ROW_SIZE, rank);
    }
    const CardCode* GetDiscardPile() const { return m_state.GetDiscardPile(); }
    int GetDiscardPileCount() const { return m_state.GetDiscardPileCount(); }
    CardCode GetDiscardPileTopCard() const { return m_state.GetDiscardPileTopCard(); }
    bool IsPileFrozen() const { return m_state.IsPileFrozen(); }
    int GetDrawPileCount() const { return m_state.GetDrawPileCount(); }
    const CardCode* GetMeldedCards(int seat) const { return m_state.Seat(seat).m_aMeldedCards; }
    const CardCode* GetDiscardedCards(int seat) const { return m_state.Seat(seat).m_aDiscardedCards; }
    const CardCode* GetPassedCards(int seat) const { return m_state.Seat(seat).m_aPassedCards; }
    const CardCode* GetPickedUpCards(int seat) const { return m_state.Seat(seat).m_aPickedUpCards; }
    bool GetHasMelded(int team) const { return m_state.GetHasMelded(team); }
    int GetMinimumMeld(int team) const { return m_state.Live().m_anMinimumMeld[team & 1]; }
    bool HasCanasta(int team) const { return m_state.HasCanasta(team); }
    int GetDrawCount() const { return m_state.Live().m_nDrawCount; }
    int GetPartnerAnswer() const { return m_state.Seat(m_nSeat).m_nPartnerAnswer; }
    bool IsHuman(int seat) const { return m_state.IsHuman(seat); }
    int GetScore(int team) const { return m_state.Live().m_anScore[team & 1]; }
};
