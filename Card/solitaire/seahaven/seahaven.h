// Seahaven Towers: fifty cards dealt face up onto ten columns of five built down in suit, the
// last two into two of four one-card reserve cells, and four foundations up in suit from the
// ace. An empty column takes only a king; only single cards move. It can deal only winnable
// games.
#pragma once

#include "Card/solitaire/solcellgame.h"

class SeaHaven : public SolCellGame {
public:
    explicit SeaHaven(SolitaireHost& host);

    void ReadOptions() override;
    bool IsDealDone(SolHand* pile) override;
    int NextDealPile(int index) override;
    SolitaireSearchState* NewSearchState() override;
    void ApplySearchDeal(SolitaireSearchState* state) override;
    int GetSearchDifficulty() override { return 1; }

protected:
    SolHand* NewPile() override;
    const SolRecordShape& GetRecordShape() const override;
};
