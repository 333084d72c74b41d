// Seahaven Towers: fifty cards dealt face up onto ten columns of five built down in suit, the
// last two into two of four one-card reserve cells, and four foundations up in suit from the
// ace. An empty column takes only a king; only single cards move. It can deal only winnable
// games.
#pragma once

#include <cstdint>

#include "Card/solitaire/seahaven/seahavenrecord.h"
#include "Card/solitaire/solvariant.h"

class SeaHaven : public SolVariant {
public:
    explicit SeaHaven(SolitaireHost& host);

    void ReadOptions() override;
    bool IsDealDone(SolHand* pile) override;
    int NextDealPile(int index) override;
    void StartPlay() override;
    int GetSaveRecordSize() override { return kSeaHavenRecordSize; }
    void WriteSaveRecord(uint8_t* record) override;
    void RestoreSaveRecord(const uint8_t* record) override;
    bool HasMovesLeft() override;
    void ApplyOptions() override;
    bool IsWon() override { return m_nScore == 52; }
    bool WantsWinnableDeal() override { return m_bWinnableOnly != 0; }
    SolitaireSearchState* NewSearchState() override;
    void ApplySearchDeal(SolitaireSearchState* state) override;
    int GetSearchDifficulty() override { return 1; }

    uint8_t m_bWinnableOnly = 0;

protected:
    SolHand* NewPile() override;
};
