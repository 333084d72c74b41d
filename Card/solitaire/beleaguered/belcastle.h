// Beleaguered Castle: the aces dealt first onto four foundations in a middle column, the other
// 48 cards face up into eight rows of six fanned to the right. Rows build down regardless of
// suit, one card at a time, and an empty row takes only a king; foundations build up from their
// ace in any suit, or in suit with the option.
#pragma once

#include <cstdint>

#include "Card/solitaire/beleaguered/belcastlerecord.h"
#include "Card/solitaire/solvariant.h"

class BelCastle : public SolVariant {
public:
    explicit BelCastle(SolitaireHost& host);

    void ReadOptions() override;
    void CreatePiles() override;
    void PrepareDeck() override;
    int FirstDealPile() override { return 11; }
    int NextDealPile(int index) override;
    bool IsDealDone(SolHand* pile) override;
    void StartPlay() override { RecordTime(true); }
    int GetSaveRecordSize() override { return kBelCastleRecordSize; }
    void WriteSaveRecord(uint8_t* record) override;
    void RestoreSaveRecord(const uint8_t* record) override;
    bool IsSaveRecordSound(const uint8_t* record) override;
    bool HasMovesLeft() override;
    void ApplyOptions() override;
    bool IsWon() override { return m_nScore == 52; }

    uint8_t m_bInSuit = 0;

protected:
    SolHand* NewPile() override;

private:
    void SetFoundationRule();
};
