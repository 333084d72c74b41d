// Spider: two packs; ten columns of face-down cards under one face-up card each, and a stock of
// fifty that deals one card onto every column a click. Columns build down in any suit, runs that
// follow the rule move whole, and any card fills an empty column. A column of exactly king to ace
// leaves the table at once for 13 points; won when every column is empty.
#pragma once

#include <cstdint>

#include "Card/solitaire/solcolumngames.h"
#include "Card/solitaire/solvariant.h"
#include "Card/solitaire/spider/twopkspiderrecord.h"

class TwoPkSpider : public SolVariant {
public:
    explicit TwoPkSpider(SolitaireHost& host);

    void ReadOptions() override;
    void AfterDeal() override;
    SolHand* GetWastePile() override;
    bool IsDealDone(SolHand* pile) override;
    int NextDealPile(int index) override;
    void StartPlay() override;
    int GetSaveRecordSize() override { return kTwoPkSpiderRecordSize; }
    void WriteSaveRecord(uint8_t* record) override;
    void RestoreSaveRecord(const uint8_t* record) override;
    void Undo() override;
    // Clears the finished columns first.
    bool IsWon() override;
    int GetScore() override;
    bool HasMovesLeft() override;

protected:
    SolHand* NewPile() override;
    void ResetDealCounters() override { m_nNextStockColumn = 0; }

private:
    std::span<SolHand* const> Columns() const { return m_pHands; }

    SolSuitClearing m_clearing;
    // The column the stock's next card goes to, in turn.
    int m_nNextStockColumn = 0;
};
