// Spiderette: seven columns of a few face-down cards under one face-up card, and a stock that
// deals one card onto every column a click. Columns build down in any suit, runs that follow the
// rule move whole, and any card fills an empty column. A column of exactly king to ace leaves the
// table at once for 13 points; won when every column is empty.
#pragma once

#include <cstdint>

#include "Card/solitaire/solcolumngames.h"
#include "Card/solitaire/solvariant.h"
#include "Card/solitaire/spiderette/spiderrecord.h"

class Spider : public SolVariant {
public:
    explicit Spider(SolitaireHost& host);

    void ReadOptions() override;
    void CreatePiles() override;
    SolHand* GetWastePile() override;
    bool IsDealDone(SolHand* pile) override;
    int NextDealPile(int index) override;
    void StartPlay() override;
    int GetSaveRecordSize() override { return kSpiderRecordSize; }
    void WriteSaveRecord(uint8_t* record) override;
    void RestoreSaveRecord(const uint8_t* record) override;
    void Undo() override;
    void ApplyOptions() override;
    // Clears the finished columns first.
    bool IsWon() override;
    int GetScore() override;
    bool HasMovesLeft() override;

    uint8_t m_bThreeFaceDown = 0;

protected:
    SolHand* NewPile() override;
    void ResetDealCounters() override { m_nNextStockColumn = 0; }

private:
    std::span<SolHand* const> Columns() const { return m_pHands; }

    SolSuitClearing m_clearing;
    // The column the stock's next card goes to, in turn.
    int m_nNextStockColumn = 0;
};
