// Nestor: six columns of seven face-up cards and ten one-card reserves (or columns of eight and
// four reserves). Exposed cards of equal rank leave in pairs, by clicks, onto one foundation;
// won when every card is home.
#pragma once

#include <cstdint>

#include "Card/solitaire/nestor/nestorrecord.h"
#include "Card/solitaire/solpairing.h"

class Nestor : public SolPairingGame {
public:
    explicit Nestor(SolitaireHost& host);

    void ReadOptions() override;
    void AfterDeal() override;
    bool GetRuleFlag(int index) override { return index == 0 && m_bFourReserve != 0; }
    bool IsDealDone(SolHand* pile) override;
    int NextDealPile(int index) override;
    void StartPlay() override { RecordTime(true); }
    void PickUpCard(SolCard* card, int x, int y) override;
    int GetSaveRecordSize() override { return kNestorRecordSize; }
    void WriteSaveRecord(uint8_t* record) override;
    void RestoreSaveRecord(const uint8_t* record) override;
    bool IsSaveRecordSound(const uint8_t* record) override;
    bool IsWon() override { return m_nScore == 52; }
    void ApplyOptions() override;
    void HideTable() override;
    bool WantsWinnableDeal() override { return m_bWinnableOnly != 0; }
    SolitaireSearchState* NewSearchState() override;
    void ApplySearchDeal(SolitaireSearchState* state) override;
    int GetSearchDifficulty() override { return m_bFourReserve ? 4 : 1; }

    // A click on an exposed card: pairs of equal rank leave.
    void SelectCard(SolCard* card) override;
    // The top card of every pile but the foundation.
    std::vector<SolCard*> GetExposed() override;

    uint8_t m_bFourReserve = 0;
    uint8_t m_bWinnableOnly = 0;

protected:
    SolHand* NewPile() override;
};
