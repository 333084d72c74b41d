// Red and Black: two packs; the eight aces start eight foundations built up in alternating
// colours, eight tableau piles of one card build down in alternating colours, single cards
// only. An emptied tableau pile is refilled at once from the waste (through a stock turn when
// the waste is empty); the waste may be turned back into the stock once.
#pragma once

#include <cstdint>

#include "Card/solitaire/redandblack/redblackrecord.h"
#include "Card/solitaire/solhand.h"
#include "Card/solitaire/solvariant.h"

class RedBlackHand : public SolHand {
public:
    using SolHand::SolHand;

    void Layout(int index) override;
    // A waste card only from the waste's top.
    bool CanAccept(SolCard* card) override;
    // An emptied tableau pile takes the waste's top card at once.
    void RemoveCard(SolCard* card) override;
    void AdvanceFan() override;
    void RetreatFan() override;
};

class RedBlack : public SolVariant {
public:
    explicit RedBlack(SolitaireHost& host);

    void ReadOptions() override;
    void CreatePiles() override;
    SolHand* GetWastePile() override { return GetHand(8); }
    void PrepareDeck() override;
    bool IsDealDone(SolHand* pile) override { return pile->GetId() == 8; }
    int FirstDealPile() override { return 16; }
    int NextDealPile(int index) override;
    void StartPlay() override;
    int GetSaveRecordSize() override { return kRedBlackRecordSize; }
    void WriteSaveRecord(uint8_t* record) override;
    void RestoreSaveRecord(const uint8_t* record) override;
    bool IsSaveRecordSound(const uint8_t* record) override;
    bool IsWon() override { return m_nScore == 104; }
    void OnCardUndo(SolCard* card) override;
    void OnStockUndo() override;
    void OnStockEmpty() override;
    void Redeal() override;
    void Undo() override;
    bool HasMovesLeft() override;

    uint8_t m_bRedealUsed = 0;

protected:
    SolHand* NewPile() override;

private:
    // The undo of a refill came last: the stock turn that fed it goes back with it.
    bool m_bRefillUndone = false;
};
