// What one Gin seat may see for its computer player's decision: its own hand, draw and discards, the
// discard pile, the cards the opponent took from the pile and still holds, the opponent's
// discards, the turn and the knock limits. The opponent's other cards and the stock stay hidden.
#pragma once

#include "Card/cardseatview.h"
#include "Card/gin/ginstate.h"

class GinSeatView : public CardSeatView<GinState> {
public:
    using CardSeatView::CardSeatView;

    const CardCode* GetHand() const { return Own().m_aHand; }
    CardCode GetDrawnCard() const { return Own().m_nDrawnCard; }
    int GetKnockTarget() const { return Own().m_nKnockTarget; }
    const CardCode* GetDiscardHistory() const { return Own().m_aDiscardHistory; }
    const CardCode* GetDiscards() const { return m_state.Block().m_aDiscards; }
    CardCode GetTopDiscard() const { return m_state.GetTopDiscard(); }
    const CardCode* GetOpponentKnownCards() const { return Other().m_aKnownCards; }
    const CardCode* GetOpponentDiscardHistory() const { return Other().m_aDiscardHistory; }
    int GetTurnNumber() const { return m_state.GetTurnNumber(); }
    int GetKnockLimit() const { return m_state.GetKnockLimit(); }

private:
    const GinPlayerRecord& Own() const { return m_state.Player(m_nSeat); }
    const GinPlayerRecord& Other() const { return m_state.Player(GinState::Opponent(m_nSeat)); }
};
