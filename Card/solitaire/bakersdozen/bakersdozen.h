// Baker's Dozen: the pack dealt into thirteen columns of four, the bottom card (two with the
// option) face down, every face-up king then moved to the bottom of its column. Columns build
// down regardless of suit, one card at a time, and an emptied column stays empty; four
// foundations build up in suit from the ace.
#pragma once

#include <cstdint>

#include "Card/solitaire/bakersdozen/bakersdozenrecord.h"
#include "Card/solitaire/solvariant.h"

class BakersDozen : public SolVariant {
public:
    explicit BakersDozen(SolitaireHost& host);

    void ReadOptions() override;
    bool DealFaceUp(SolHand* pile, SolCard* card) override;
    bool IsDealDone(SolHand* pile) override;
    int NextDealPile(int index) override { return index == 12 ? 0 : index + 1; }
    void StartPlay() override;
    int GetSaveRecordSize() override { return kBakersDozenRecordSize; }
    void WriteSaveRecord(uint8_t* record) override;
    void RestoreSaveRecord(const uint8_t* record) override;
    bool IsSaveRecordSound(const uint8_t* record) override;
    bool HasMovesLeft() override;
    bool CanDragCard(SolCard* card) override;
    void ApplyOptions() override;
    bool IsWon() override { return m_nScore == 52; }

    // Every face-up king of a column to its bottom, a king met later below one met earlier.
    void MoveKingsDown(int column);

    uint8_t m_bTwoFaceDown = 0;

protected:
    SolHand* NewPile() override;
};
