// What one Bridge seat may see, for the computer player: its own hand, the dummy once the
// opening lead is made (the declarer's hand when it decides for dummy), the whole auction,
// every card played and the score. Taken from the rules state for one decision; the state must
// not change while the view is in use.
#pragma once

#include "Card/bridge/bridgestate.h"
#include "Card/cardseatview.h"

class BridgeSeatView : public CardSeatView<BridgeState> {
public:
    // `fourDealScoring`: the rules state's answer for this hand (the tutorial plays rubber).
    BridgeSeatView(const BridgeState& state, int seat, bool fourDealScoring);

    // The other hand the seat sees: dummy for the declarer and the defenders, the declarer's
    // for dummy; -1 before the opening lead, and in the auction.
    int GetVisibleSeat() const;
    // The held cards (13 slots, held first) of the seat itself or of its visible seat; null
    // for a hand the seat cannot see.
    const CardCode* GetHeldCards(int seat) const;

    int GetDealer() const { return m_live.dealer; }
    int GetCallCount() const { return m_live.callCount; }
    int GetPlayerCallCount(int seat) const { return m_state.GetPlayerCallCount(seat); }
    int GetPlayerCall(int seat, int n) const { return m_state.GetPlayerCall(seat, n); }
    bool IsAuctionOver() const { return m_live.auctionFinished != 0; }
    int GetDeclarer() const { return m_live.declarer; }
    int GetContractLevel() const { return m_live.contractLevel; }
    int GetContractDenomination() const { return m_live.contractDenomination; }

    int GetTrickNumber() const { return m_live.trickNumber; }
    int GetTrickLeader() const { return m_live.trickLeader; }
    // The leader of trick k (1 to the current trick); -1 before it is led.
    int GetLeaderOf(int trick) const;
    // The card a seat played to trick k (1 to the current trick); EMPTY_CARD when none.
    CardCode GetTrickCard(int trick, int seat) const;

    bool IsVulnerable(int side) const { return m_state.IsVulnerable(side); }
    bool IsFourDealScoring() const { return m_bFourDeal; }
    int GetScore(int row, int side) const { return m_state.GetScore(row, side); }

private:
    const BridgeHandState& m_live;
    bool m_bFourDeal;
};
