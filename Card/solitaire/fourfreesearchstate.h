// Four Free's winnable-deal model: eight hands built down in alternating colours, four free
// cells, foundations up in suit from the ace; one coin per choice.
#pragma once

#include "Card/solitaire/solfreecellsearch.h"

// Pile numbers: 1..4 the reserves, 5..12 the hands, 13..16 the foundations.
struct FourFreePosition {
    SolStack reserves[4];
    SolStack hands[8];
    SolStack foundations[4];
    SolSearchMove moves[kSolSearchMaxMoves];
    int32_t numMoves;
    CardCode deal[kSolSearchDealSize];
};

class FourFreeSearchState : public SolFreeCellSearch<FourFreePosition> {
public:
    using SolFreeCellSearch::SolFreeCellSearch;

    void NewDeal();
    bool CanBuildOn(CardCode card, CardCode top) const override;

protected:
    int HandDealSize(int hand) const override { return hand < 4 ? 7 : 6; }
    bool ScansHandsAscendingFirst() override { return FlipCoin(); }

private:
    void ReadOptionsAndDeal() override { NewDeal(); }
};
