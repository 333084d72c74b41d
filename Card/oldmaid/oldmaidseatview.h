// What one seat of an Old Maid table may see for the computer player's choices: whose turn it
// is, how many cards every seat holds, whether the pick of the turn is made, and which seats
// are computers. The cards themselves stay hidden: the pick is a draw over the giver's slots.
#pragma once

#include "Card/cardseatview.h"
#include "Card/oldmaid/oldmaidstate.h"

class OldMaidSeatView : public CardSeatView<OldMaidState> {
public:
    using CardSeatView::CardSeatView;

    int GetCurrentSeat() const { return m_state.GetCurrentPlayer(); }
    // The seat the current seat picks from.
    int GetGiver() const { return OldMaidState::PreviousSeat(m_state.GetCurrentPlayer()); }
    int CountCards(int seat) const { return m_state.CountCards(seat); }
    bool HasPickedThisTurn() const { return m_state.HasPickedThisTurn(); }
    bool IsPlayerComputer(int seat) const { return m_state.IsPlayerComputer(seat); }
};
