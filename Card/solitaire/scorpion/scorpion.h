// Scorpion: forty-nine cards dealt to seven columns, some face down, and a stock of three that
// one click deals onto columns 0, 1 and 2. Any face-up card moves with every card on it onto a
// column top one rank higher in its suit (the king goes on the ace). Won when the four suits lie
// king to ace in four columns and the other three are empty; the score counts the cards already
// in suit sequences.
#pragma once

#include <cstdint>

#include "Card/solitaire/scorpion/scorpionrecord.h"
#include "Card/solitaire/solvariant.h"

class Scorpion : public SolVariant {
public:
    explicit Scorpion(SolitaireHost& host);

    void ReadOptions() override;
    void CreatePiles() override;
    SolHand* GetWastePile() override;
    bool IsDealDone(SolHand* pile) override;
    int NextDealPile(int index) override;
    void StartPlay() override;
    int FindTableauFor(SolCard* card) override;
    int GetSaveRecordSize() override { return kScorpionRecordSize; }
    void WriteSaveRecord(uint8_t* record) override;
    void RestoreSaveRecord(const uint8_t* record) override;
    bool IsSaveRecordSound(const uint8_t* record) override;
    bool HasMovesLeft() override;
    void ApplyOptions() override;
    bool IsWon() override;
    int GetScore() override;

    uint8_t m_bThreeFaceDown = 0;
    uint8_t m_bOnlyKings = 0;

protected:
    SolHand* NewPile() override;
    void ResetDealCounters() override { m_nNextStockColumn = 0; }

private:
    void SetEmptyRule();

    // The column the stock's next card goes to: 0, 1, 2 in turn.
    int m_nNextStockColumn = 0;
};
