// What the computer seat of a Cribbage table may see: its own hand and crib discards, the
// starter once cut, the cards played by both seats with the count, the other seat's go and how
// many cards it still holds, and the lowest value it can hold. Never the other hand, the other
// crib cards or the undealt pack.
#pragma once

#include "Card/cardseatview.h"
#include "Card/cribbage/cribbagestate.h"

// The seat's position at a pegging turn, as the computer player reads it.
struct CribbagePlayView {
    CardCode m_aHand[CRIBBAGE_DEAL_SIZE] = {};  // unplayed cards, packed
    CribbageTrickInfo m_trick;
    CardCode m_nStarter = EMPTY_CARD;
    int32_t m_aCribRanks[2] = {};  // the ranks the seat put into the crib
    bool m_bOpponentSaidGo = false;
    int m_nOpponentCards = 0;
    int m_nOpponentMinValue = 1;
    int m_nSkillLevel = 2;
};

class CribbageSeatView : public CardSeatView<CribbageState> {
public:
    using CardSeatView::CardSeatView;

    const CardCode* GetHand() const { return m_state.GetHand(m_nSeat); }
    bool IsDealer() const { return m_state.GetDealer() == m_nSeat; }
    int GetSkillLevel() const { return m_state.GetSkillLevel(); }
    CardCode GetStarter() const { return m_state.gameState.m_nStarter; }

    void MakePlayView(CribbagePlayView& view) const {
        const CribbagePlayerState& own = m_state.Player(m_nSeat);
        const int other = CribbageState::OtherSeat(m_nSeat);
        for (int i = 0; i < CRIBBAGE_DEAL_SIZE; i++) view.m_aHand[i] = own.m_aHand[i];
        m_state.GetTrickInfo(view.m_trick);
        view.m_nStarter = GetStarter();
        view.m_aCribRanks[0] = own.m_aCribRanks[0];
        view.m_aCribRanks[1] = own.m_aCribRanks[1];
        view.m_bOpponentSaidGo = m_state.Player(other).m_bSaidGo != 0;
        view.m_nOpponentCards = m_state.CountHandCards(other);
        view.m_nOpponentMinValue = own.m_nOpponentMinValue;
        view.m_nSkillLevel = GetSkillLevel();
    }
};
