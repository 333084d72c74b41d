// Eight Off: eight columns built down in suit, eight one-card reserve cells below them and four
// foundations up in suit from the ace. Only single cards move. Options: only kings fill an
// empty column, four cards dealt to the reserves, and winnable deals only.
#pragma once

#include <cstdint>

#include "Card/solitaire/solcellgame.h"

class Eight : public SolCellGame {
public:
    explicit Eight(SolitaireHost& host);

    void ReadOptions() override;
    void AfterDeal() override { PlaceButtonsLow(); }
    void CreatePiles() override;
    bool IsDealDone(SolHand* pile) override;
    int NextDealPile(int index) override;
    bool GetRuleFlag(int index) override;
    SolitaireSearchState* NewSearchState() override;
    void ApplySearchDeal(SolitaireSearchState* state) override;
    int GetSearchDifficulty() override { return 0; }

    uint8_t m_bOnlyKings = 0;
    uint8_t m_bFourToReserves = 0;

protected:
    SolHand* NewPile() override;
    const SolRecordShape& GetRecordShape() const override;
    int GetDealOptions() const override { return m_bFourToReserves | m_bWinnableOnly << 1; }
    // Every column's empty rule from the kings-only option.
    void ApplyRuleOptions() override;
};
