// Flower Garden: six beds of five face-up cards (six with the option) built down regardless of
// suit, the other 22 cards (16) in the bouquet, any card of which may be played, and four
// foundations up in suit from the ace.
#pragma once

#include <cstdint>

#include "Card/solitaire/flowergarden/flowerrecord.h"
#include "Card/solitaire/solvariant.h"

class Flower : public SolVariant {
public:
    explicit Flower(SolitaireHost& host);

    void ReadOptions() override;
    int NextDealPile(int index) override;
    bool IsDealDone(SolHand* pile) override;
    void StartPlay() override { RecordTime(true); }
    int GetSaveRecordSize() override { return kFlowerRecordSize; }
    void WriteSaveRecord(uint8_t* record) override;
    void RestoreSaveRecord(const uint8_t* record) override;
    bool IsSaveRecordSound(const uint8_t* record) override;
    bool HasMovesLeft() override;
    void ApplyOptions() override;
    bool IsWon() override { return m_nScore == 52; }

    int GetBedCount() const { return m_bSixteenInBouquet ? 6 : 5; }
    int GetBouquetCount() const { return m_bSixteenInBouquet ? 16 : 22; }

    uint8_t m_bSixteenInBouquet = 0;

protected:
    SolHand* NewPile() override;
};
