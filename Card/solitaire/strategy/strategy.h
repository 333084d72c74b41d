// Strategy: the aces start the four foundations; the other 48 cards come from the stock one at a
// time onto the flip pile, and each is placed on any of eight columns (six with the option).
// Only once the stock and the flip pile are spent do cards go up in suit from the columns' tops
// to the foundations; cards never move from column to column.
#pragma once

#include <cstdint>

#include "Card/solitaire/solvariant.h"
#include "Card/solitaire/strategy/strategyrecord.h"

class Strategy : public SolVariant {
public:
    explicit Strategy(SolitaireHost& host);

    void ReadOptions() override;
    void CreatePiles() override;
    void AfterDeal() override;
    SolHand* GetWastePile() override { return GetHand(8); }
    void PrepareDeck() override;
    int FirstDealPile() override { return 9; }
    bool IsDealDone(SolHand*) override { return GetHand(12)->Size() > 0; }
    void StartPlay() override;
    int GetSaveRecordSize() override { return kStrategyRecordSize; }
    void WriteSaveRecord(uint8_t* record) override;
    void RestoreSaveRecord(const uint8_t* record) override;
    bool IsSaveRecordSound(const uint8_t* record) override;
    void ApplyOptions() override;
    bool IsWon() override { return m_nScore == 52; }
    // A stock card's turn is undone with the move that emptied the flip pile.
    void OnStockUndo() override { m_bLinkedMove = true; }
    void OnCardUndo(SolCard*) override { m_bLinkedMove = false; }
    bool HasMovesLeft() override;

    uint8_t m_bSixColumns = 0;

protected:
    SolHand* NewPile() override;
};
