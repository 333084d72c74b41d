// Four Free: the whole pack dealt face up onto eight columns built down in alternating colours,
// four free cells that park one card each, and four foundations up in suit from the ace. Only
// single cards move. It can deal only winnable games.
#pragma once

#include "Card/solitaire/solcellgame.h"

class FreeCell : public SolCellGame {
public:
    explicit FreeCell(SolitaireHost& host);

    void ReadOptions() override;
    bool IsDealDone(SolHand* pile) override;
    int NextDealPile(int index) override;
    SolitaireSearchState* NewSearchState() override;
    void ApplySearchDeal(SolitaireSearchState* state) override;
    int GetSearchDifficulty() override { return 2; }

protected:
    SolHand* NewPile() override;
    const SolRecordShape& GetRecordShape() const override;
};
