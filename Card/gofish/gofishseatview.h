// What one seat of a Go Fish table may see: its own hand, how many cards every seat holds, the
// turn, the request under way once it is spoken, who is human or may speak, the books, the
// stock's state and the skill option. The computer player decides from this alone, so it never
// looks at another seat's cards or the stock's order.
#pragma once

#include "Card/cardseatview.h"
#include "Card/gofish/gofishstate.h"

class GoFishSeatView : public CardSeatView<GoFishState> {
public:
    using CardSeatView::CardSeatView;

    // The seat's own cards, packed and sorted by rank; null for a seat outside 0..3.
    const CardCode* GetHand() const { return m_state.GetHand(m_nSeat); }
    int GetHandSize(int seat) const { return m_state.GetPlayerHandSize(seat); }
    int GetCurrentSeat() const { return m_state.GetCurrentPlayer(); }
    int GetTurnCount() const { return m_state.GetTurnCount(); }
    int GetSkill() const { return m_state.GetSkill(); }
    bool IsPlayerHuman(int seat) const { return m_state.IsPlayerHuman(seat); }
    bool CanPlayerSpeak(int seat) const { return m_state.CanPlayerSpeak(seat); }
    // The request under way: the seat asked and the rank asked for (0 before it is chosen).
    int GetChosenPlayer() const { return m_state.GetChosenPlayer(); }
    int GetChosenRank() const { return m_state.GetChosenRank(); }
    bool IsStockAvailable() const { return m_state.IsStockAvailable(); }
    bool IsGameOver() const { return m_state.IsGameOver(); }
    bool IsSoleLeader(int seat) const { return m_state.IsSoleLeader(seat); }
    bool IsSoleLast(int seat) const { return m_state.IsSoleLast(seat); }
    bool IsTie() const { return m_state.IsTie(); }
    int GetLeadingSeat(bool includeHumans) const { return m_state.GetLeadingSeat(includeHumans); }
    bool DidHumanWin(bool countTies) const { return m_state.DidHumanWin(countTies); }
    bool DidHumanWinGame(bool countTies) const { return m_state.DidHumanWinGame(countTies); }
};
