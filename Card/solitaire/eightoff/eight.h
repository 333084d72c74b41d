// Eight Off: eight columns built down in suit, eight one-card reserve cells below them and four
// foundations up in suit from the ace. Only single cards move. Options: only kings fill an
// empty column, four cards dealt to the reserves, and winnable deals only.
#pragma once

#include <cstdint>

#include "Card/solitaire/eightoff/eightrecord.h"
#include "Card/solitaire/solvariant.h"

class Eight : public SolVariant {
public:
    explicit Eight(SolitaireHost& host);

    void ReadOptions() override;
    void AfterDeal() override;
    void CreatePiles() override;
    bool IsDealDone(SolHand* pile) override;
    int NextDealPile(int index) override;
    void StartPlay() override;
    int GetSaveRecordSize() override { return kEightRecordSize; }
    void WriteSaveRecord(uint8_t* record) override;
    void RestoreSaveRecord(const uint8_t* record) override;
    bool HasMovesLeft() override;
    void ApplyOptions() override;
    bool IsWon() override { return m_nScore == 52; }
    bool GetRuleFlag(int index) override;
    bool WantsWinnableDeal() override { return m_bWinnableOnly != 0; }
    SolitaireSearchState* NewSearchState() override;
    void ApplySearchDeal(SolitaireSearchState* state) override;
    int GetSearchDifficulty() override { return 0; }

    uint8_t m_bOnlyKings = 0;
    uint8_t m_bFourToReserves = 0;
    uint8_t m_bWinnableOnly = 0;

protected:
    SolHand* NewPile() override;

private:
    // Every column's empty rule from the kings-only option.
    void SetEmptyRule();
};
