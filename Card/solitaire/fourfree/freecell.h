// Four Free: the whole pack dealt face up onto eight columns built down in alternating colours,
// four free cells that park one card each, and four foundations up in suit from the ace. Only
// single cards move. It can deal only winnable games.
#pragma once

#include <cstdint>

#include "Card/solitaire/fourfree/freecellrecord.h"
#include "Card/solitaire/solvariant.h"

class FreeCell : public SolVariant {
public:
    explicit FreeCell(SolitaireHost& host);

    void ReadOptions() override;
    bool IsDealDone(SolHand* pile) override;
    int NextDealPile(int index) override;
    void StartPlay() override;
    int GetSaveRecordSize() override { return kFreeCellRecordSize; }
    void WriteSaveRecord(uint8_t* record) override;
    void RestoreSaveRecord(const uint8_t* record) override;
    bool HasMovesLeft() override;
    void ApplyOptions() override;
    bool IsWon() override { return m_nScore == 52; }
    bool WantsWinnableDeal() override { return m_bWinnableOnly != 0; }
    SolitaireSearchState* NewSearchState() override;
    void ApplySearchDeal(SolitaireSearchState* state) override;
    int GetSearchDifficulty() override { return 2; }

    uint8_t m_bWinnableOnly = 0;

protected:
    SolHand* NewPile() override;
};
