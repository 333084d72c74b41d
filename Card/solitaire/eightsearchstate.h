// Eight Off's winnable-deal model: eight hands built down in suit, eight one-card reserves,
// foundations up in suit from the ace; no coins.
#pragma once

#include "Card/solitaire/solfreecellsearch.h"

// Pile numbers: 1..8 the reserves, 9..16 the hands, 17..20 the foundations.
struct EightPosition {
    SolStack reserves[8];
    SolStack hands[8];
    SolStack foundations[4];
    SolSearchMove moves[kSolSearchMaxMoves];
    int32_t numMoves;
    bool onlyKings;       // an empty hand takes only a king
    bool fourToReserves;  // six cards to each hand and four to the reserves
    CardCode deal[kSolSearchDealSize];
};

class EightSearchState : public SolFreeCellSearch<EightPosition> {
public:
    using SolFreeCellSearch::SolFreeCellSearch;

    void NewDeal(bool onlyKings, bool fourToReserves);
    bool CanBuildOn(CardCode card, CardCode top) const override;

protected:
    int HandDealSize(int hand) const override;
    int ReserveDealCount() const override { return state.fourToReserves ? 4 : 0; }
    // The game's columns hold eleven cards.
    int HandLimit() const override { return 11; }

private:
    void ReadOptionsAndDeal() override;
};
