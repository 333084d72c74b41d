// Sultan: two packs; nine foundations in a square, the centre king of hearts taking nothing,
// the ace of hearts above it building up in suit and seven kings building up in suit through the
// ace to the queen. Eight one-card side piles feed the foundations and an empty one takes the
// waste's top card; the waste may be turned back into the stock twice.
#pragma once

#include "Card/solitaire/solhand.h"
#include "Card/solitaire/solvariant.h"
#include "Card/solitaire/sultan/sultanrecord.h"

class SultanHand : public SolHand {
public:
    using SolHand::SolHand;

    void Layout(int index) override;
    // A waste card only from the waste's top.
    bool CanAccept(SolCard* card) override;
};

class Sultan : public SolVariant {
public:
    explicit Sultan(SolitaireHost& host);

    void ReadOptions() override;
    void CreatePiles() override;
    SolHand* GetWastePile() override { return GetHand(8); }
    void PrepareDeck() override;
    bool IsDealDone(SolHand* pile) override { return pile->GetId() == 7; }
    int FirstDealPile() override { return 17; }
    int NextDealPile(int index) override;
    void StartPlay() override;
    int GetSaveRecordSize() override { return kSultanRecordSize; }
    void WriteSaveRecord(uint8_t* record) override;
    void RestoreSaveRecord(const uint8_t* record) override;
    bool IsSaveRecordSound(const uint8_t* record) override;
    bool IsWon() override { return m_nScore == 104; }
    void OnStockEmpty() override;
    void Redeal() override;
    void Undo() override;
    bool HasMovesLeft() override;
    bool CanDragCard(SolCard* card) override;

protected:
    SolHand* NewPile() override;
};
