// Nestor: six columns of seven face-up cards and ten one-card reserves (or columns of eight and
// four reserves). Exposed cards of equal rank leave in pairs, by clicks, onto one foundation;
// won when every card is home.
#pragma once

#include <cstdint>

#include "Card/solitaire/nestor/nestorrecord.h"
#include "Card/solitaire/solpairing.h"
#include "Card/solitaire/solvariant.h"

class Nestor : public SolVariant {
public:
    explicit Nestor(SolitaireHost& host);
    ~Nestor() override;

    void ReadOptions() override;
    void AfterDeal() override;
    void CreateExtras() override { m_pairing.CreateMarker(); }
    bool GetRuleFlag(int index) override { return index == 0 && m_bFourReserve != 0; }
    bool IsDealDone(SolHand* pile) override;
    int NextDealPile(int index) override;
    void StartPlay() override { RecordTime(true); }
    void PickUpCard(SolCard* card, int x, int y) override;
    void AutoMoveCard(SolCard* card, int x, int y) override { ShowPlayableCards(); }
    void DropCard(SolCard* card) override;
    int GetSaveRecordSize() override { return kNestorRecordSize; }
    void WriteSaveRecord(uint8_t* record) override;
    void RestoreSaveRecord(const uint8_t* record) override;
    bool HasMovesLeft() override;
    bool IsWon() override { return m_nScore == 52; }
    void Undo() override;
    void OnCardUndo(SolCard* card) override;
    bool CanDragCard(SolCard* card) override;
    void ClearSelection() override { m_pairing.ClearSelection(); }
    void ApplyOptions() override;
    void HideTable() override;
    bool WantsWinnableDeal() override { return m_bWinnableOnly != 0; }
    SolitaireSearchState* NewSearchState() override;
    void ApplySearchDeal(SolitaireSearchState* state) override;
    int GetSearchDifficulty() override { return m_bFourReserve ? 4 : 1; }

    // A click on an exposed card: pairs of equal rank leave.
    void SelectCard(SolCard* card);
    // The top card of every pile but the foundation.
    std::vector<SolCard*> GetExposed();

    uint8_t m_bFourReserve = 0;
    uint8_t m_bWinnableOnly = 0;

protected:
    SolHand* NewPile() override;

private:
    SolPairing m_pairing;
};
