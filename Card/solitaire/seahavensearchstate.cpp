/*
 * Starts each model deal from cleared counts and supplies the rule for laying a card on a hand.
 */
#include "Card/solitaire/seahavensearchstate.h"

void SeahavenSearchState::NewDeal() {
    ResetCounts();
    Deal();
}

bool SeahavenSearchState::CanBuildOn(CardCode card, CardCode top) const {
    if (top == EMPTY_CARD) return GetRank(card) == KING;
    // A six goes on the seven of its suit.
    return GetSuit(card) == GetSuit(top) && GetRank(card) + 1 == GetRank(top);
}
