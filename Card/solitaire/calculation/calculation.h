// Calculation: four foundations built by ones, twos, threes and fours from their base cards
// (ace, two, three, four) beside them; every other card is turned from the stock one at a time
// and played to a foundation or onto one of five waste piles (four with the option), whose top
// cards play only to a foundation.
#pragma once

#include <cstdint>

#include "Card/solitaire/calculation/calculationrecord.h"
#include "Card/solitaire/solpresetcards.h"

class Calculation : public SolStepGame {
public:
    explicit Calculation(SolitaireHost& host);

    void ReadOptions() override;
    void CreatePiles() override;
    SolHand* GetWastePile() override { return GetHand(5); }
    void PrepareDeck() override;
    int GetSaveRecordSize() override { return kCalculationRecordSize; }
    void WriteSaveRecord(uint8_t* record) override;
    void RestoreSaveRecord(const uint8_t* record) override;
    bool IsSaveRecordSound(const uint8_t* record) override;
    bool HasMovesLeft() override;
    void ApplyOptions() override;
    bool IsWon() override { return m_nScore == 48; }
    int GetScore() override { return m_nScore + 4; }

    // The base cards beside the foundations.
    bool IsFixedCard(const SolCard* card) override;

    uint8_t m_bFourColumns = 0;

protected:
    SolHand* NewPile() override;
};
