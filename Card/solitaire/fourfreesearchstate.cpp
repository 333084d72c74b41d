/*
 * Starts a fresh model deal and tests column builds, with an empty column taking any card.
 */
#include "Card/solitaire/fourfreesearchstate.h"

void FourFreeSearchState::NewDeal() {
    ResetCounts();
    Deal();
}

bool FourFreeSearchState::CanBuildOn(CardCode card, CardCode top) const {
    if (top == EMPTY_CARD) return true;
    // A red 6 goes on a black 7, as 6 + 1 is 7 and the colours differ.
    return GetRank(card) + 1 == GetRank(top) && IsBlackCard(card) != IsBlackCard(top);
}
