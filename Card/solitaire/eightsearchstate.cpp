/*
 * Feeds the two options into the winnable-deal search and tells it which builds and hand sizes
 * they allow.
 */
#include "Card/solitaire/eightsearchstate.h"

void EightSearchState::ReadOptionsAndDeal() {
    if (m_pGame)
        NewDeal(GetRuleFlag(0), GetRuleFlag(1));
    else
        NewDeal(state.onlyKings, state.fourToReserves);
}

void EightSearchState::NewDeal(bool onlyKings, bool fourToReserves) {
    ResetCounts();
    // The options go in before Deal because HandDealSize and ReserveDealCount read them.
    state.onlyKings = onlyKings;
    state.fourToReserves = fourToReserves;
    Deal();
}

bool EightSearchState::CanBuildOn(CardCode card, CardCode top) const {
    if (top == EMPTY_CARD) return !state.onlyKings || GetRank(card) == KING;
    return GetSuit(card) == GetSuit(top) && GetRank(card) + 1 == GetRank(top);
}

int EightSearchState::HandDealSize(int hand) const {
    if (state.fourToReserves) return 6;
    // Four hands of 7 and four of 6 make 52; with the option, 8 * 6 plus 4 reserves make 52 too.
    return hand < 4 ? 7 : 6;
}
