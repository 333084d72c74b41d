// Aces Up: aces high; four piles dealt one face-up card each, and every stock click deals one
// more onto each. A top card is discarded while another pile shows a higher card of its suit on
// top; an empty pile takes any top card; the waste cell keeps up to five non-aces for good
// unless the option takes it away. Won when the stock is spent and the four piles hold an ace
// each and nothing else.
#pragma once

#include <cstdint>

#include "Card/solitaire/acesup/acesuprecord.h"
#include "Card/solitaire/solvariant.h"

class AcesUp : public SolVariant {
public:
    explicit AcesUp(SolitaireHost& host);

    void ReadOptions() override;
    void CreatePiles() override;
    bool GetRuleFlag(int) override { return m_bNoWastePile != 0; }
    // The four piles in turn, one a card.
    SolHand* GetWastePile() override;
    bool IsDealDone(SolHand* pile) override { return pile->GetId() == 3; }
    int NextDealPile(int index) override { return index == 3 ? 0 : index + 1; }
    void StartPlay() override;
    int GetSaveRecordSize() override { return kAcesUpRecordSize; }
    void WriteSaveRecord(uint8_t* record) override;
    void RestoreSaveRecord(const uint8_t* record) override;
    bool IsSaveRecordSound(const uint8_t* record) override;
    bool HasMovesLeft() override;
    void ApplyOptions() override;
    bool IsWon() override;
    int GetScore() override;

    int GetNextWastePile() const { return m_nNextWastePile; }

    uint8_t m_bNoWastePile = 0;

protected:
    SolHand* NewPile() override;
    void ResetDealCounters() override { m_nNextWastePile = 0; }

private:
    // The pile the stock deals its next card to (0 .. 3); every deal starts at pile 0.
    int m_nNextWastePile = 0;
};
