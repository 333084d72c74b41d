// Pyramid: twenty-eight cards in a pyramid of seven rows, a reserve row of seven below it, a
// stock turned once onto a flip pile and a waste. Exposed cards whose ranks add up to 13 leave
// in pairs and kings alone, by clicks, onto one foundation. Won when the pyramid is cleared, or
// with all-to-win when every card is home.
#pragma once

#include <cstdint>
#include <vector>

#include "Card/solitaire/pyramid/pyramidrecord.h"
#include "Card/solitaire/solpairing.h"
#include "Card/solitaire/solvariant.h"

class Pyramid : public SolVariant {
public:
    explicit Pyramid(SolitaireHost& host);
    ~Pyramid() override;

    void ReadOptions() override;
    void CreatePiles() override;
    void CreateExtras() override { m_pairing.CreateMarker(); }
    bool GetRuleFlag(int index) override;
    SolHand* GetWastePile() override;
    bool DealFaceUp(SolHand* pile, SolCard* card) override;
    bool IsDealDone(SolHand* pile) override;
    int FirstDealPile() override { return m_bNoReserve ? 0 : 1; }
    int NextDealPile(int index) override;
    void StartPlay() override;
    void PickUpCard(SolCard* card, int x, int y) override;
    void AutoMoveCard(SolCard* card, int x, int y) override { ShowPlayableCards(); }
    void DropCard(SolCard* card) override;
    void CheckGameOver() override;
    int GetSaveRecordSize() override { return kPyramidRecordSize; }
    void WriteSaveRecord(uint8_t* record) override;
    void RestoreSaveRecord(const uint8_t* record) override;
    bool IsSaveRecordSound(const uint8_t* record) override;
    bool HasMovesLeft() override;
    bool IsWon() override;
    void Undo() override;
    void OnStockUndo() override;
    void OnCardUndo(SolCard* card) override;
    bool CanDragCard(SolCard* card) override;
    // The candidates are gathered once for all the cards marked.
    void ShowPlayableCards() override;
    void ClearSelection() override { m_pairing.ClearSelection(); }
    void ApplyOptions() override;
    bool WantsWinnableDeal() override { return m_bWinnableOnly != 0; }
    SolitaireSearchState* NewSearchState() override;
    void ApplySearchDeal(SolitaireSearchState* state) override;
    int GetSearchDifficulty() override;

    // A click on a card: the pairing rules, refusing covered and buried cards.
    void SelectCard(SolCard* card);
    // Whether a click may take the card: not covered, not buried in the waste, not home.
    bool IsClickable(const SolCard* card);
    // The cards a removal may take now: the pyramid's exposed cards, then each other pile's top.
    std::vector<SolCard*> GetCandidates();
    // Every card of the pyramid with a live cover shown face down, the uncovered ones face up
    // (only with covered-down).
    void RefreshCoveredFaces();
    const SolPairing& GetPairing() const { return m_pairing; }

    uint8_t m_bCoveredDown = 0;
    uint8_t m_bAllToWin = 0;
    uint8_t m_bNoReserve = 0;
    uint8_t m_bNoWastePile = 0;
    uint8_t m_bWinnableOnly = 0;

protected:
    SolHand* NewPile() override;

private:
    void BuildCoverLinks();
    void ClearCoverLinksTo(const SolCard* card);
    void ShowWasteOutline();
    // Pyramid cards take the priority of their place, rows below drawn over rows above.
    void RestorePyramidPriorities();

    SolPairing m_pairing;
    std::vector<SolCard*> m_shownCandidates;
    bool m_bShowingPlayable = false;
};
