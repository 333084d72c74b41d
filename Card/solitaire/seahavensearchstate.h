// Seahaven Towers' winnable-deal model: ten hands built down in suit, four one-card reserves,
// foundations up in suit from the ace; an empty hand takes only a king; no coins.
#pragma once

#include "Card/solitaire/solfreecellsearch.h"

// Pile numbers: 1..4 the reserves, 5..14 the hands, 15..18 the foundations.
struct SeahavenPosition {
    SolStack reserves[4];
    SolStack hands[10];
    SolStack foundations[4];
    SolSearchMove moves[kSolSearchMaxMoves];
    int32_t numMoves;
    CardCode deal[kSolSearchDealSize];
};

class SeahavenSearchState : public SolFreeCellSearch<SeahavenPosition> {
public:
    using SolFreeCellSearch::SolFreeCellSearch;

    void NewDeal();
    bool CanBuildOn(CardCode card, CardCode top) const override;

protected:
    int HandDealSize(int hand) const override { return 5; }
    int ReserveDealCount() const override { return 2; }

private:
    void ReadOptionsAndDeal() override { NewDeal(); }
};
