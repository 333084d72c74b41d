// Betsy Ross: four foundations built by ones, twos, threes and fours from their start cards
// (two, four, six and eight), each with its key card beside it; the other 44 cards are turned
// one at a time onto the waste, whose top card alone plays, to a foundation. The waste may be
// turned back into the stock twice.
#pragma once

#include "Card/solitaire/betsyross/betsyrecord.h"
#include "Card/solitaire/solpresetcards.h"

class Betsy : public SolStepGame {
public:
    explicit Betsy(SolitaireHost& host);

    void ReadOptions() override;
    void CreatePiles() override;
    SolHand* GetWastePile() override { return GetHand(0); }
    void PrepareDeck() override;
    void StartPlay() override;
    int GetSaveRecordSize() override { return kBetsyRecordSize; }
    void WriteSaveRecord(uint8_t* record) override;
    void RestoreSaveRecord(const uint8_t* record) override;
    bool IsSaveRecordSound(const uint8_t* record) override;
    bool HasMovesLeft() override;
    void Undo() override;
    bool IsWon() override { return m_nScore == 44; }
    int GetScore() override { return m_nScore + 8; }
    void OnStockEmpty() override;
    void Redeal() override;

    // The fixed cards: the key cards beside the foundations and the start cards under them.
    bool IsFixedCard(const SolCard* card) override;

protected:
    SolHand* NewPile() override;
};
