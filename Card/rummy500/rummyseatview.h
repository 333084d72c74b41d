// What one Rummy 500 seat may see for its computer player's decision: its own hand and this
// turn's flags, its own discards, the discard pile, the melds, the cards of the other hand that
// it saw arrive, the stock's size and the options. The other hand's other cards and the stock's
// order stay hidden.
#pragma once

#include "Card/cardseatview.h"
#include "Card/rummy500/rummystate.h"

class RummySeatView : public CardSeatView<RummyState> {
public:
    using CardSeatView::CardSeatView;

    const CardCode* GetHand() const { return Own().m_aHand; }
    const CardCode* GetOwnDiscarded() const { return Own().m_aDiscarded; }
    CardCode GetDiscardStarter() const { return Own().m_nDiscardStarter; }
    bool HasDrawn() const { return Own().m_bHasDrawn != 0; }
    bool IsDoneMelding() const { return Own().m_bDoneMelding != 0; }
    const CardCode* GetOtherKnownCards() const { return Other().m_aKnownCards; }
    int CountOtherHand() const { return m_state.CountHand(RummyState::Opponent(m_nSeat)); }
    const CardCode* GetDiscards() const { return m_state.Block().m_aDiscards; }
    void CopyMelds(RummyMeldSet& out) const { m_state.CopyMelds(out); }
    int CountStock() const { return m_state.CountStock(); }
    bool MustPass() const { return m_state.MustPass(m_nSeat); }
    RummyGameData GetOptions() const { return m_state.ReadGameData(); }
    // The pick test from this seat's side, with the table it built.
    bool CanTake(const RummyCardList& pile, int index, RummyCardLocations& table) const {
        return m_state.takeDis(true, pile, index, table);
    }

private:
    const RummyPlayerRecord& Own() const { return m_state.Player(m_nSeat); }
    const RummyPlayerRecord& Other() const { return m_state.Player(RummyState::Opponent(m_nSeat)); }
};
