// Canfield: four columns of one card, a reserve of 13 (or 10) with only its top card showing,
// and four foundations up in suit from the rank of the first card dealt to them, wrapping past
// the king. Columns build down in alternating colours, wrapping too; a column emptied while the
// reserve holds cards takes the reserve's top card at once. The stock turns three cards at a
// time onto the waste, as often as the player likes. Options: a 13-card reserve, only whole
// builds move, and winnable deals only.
#pragma once

#include <cstdint>

#include "Card/solitaire/solslotgame.h"

class Canfield : public SolSlotGame {
public:
    explicit Canfield(SolitaireHost& host);

    void ReadOptions() override;
    void CreatePiles() override;
    void AfterDeal() override { PlaceButtonsLow(); }
    SolHand* GetWastePile() override { return GetHand(kWaste); }
    int NextDealPile(int index) override { return index == 3 ? 6 : index + 1; }
    bool IsDealDone(SolHand* pile) override { return pile->GetKind() == SOL_FOUNDATION; }
    void StartPlay() override;
    bool HasMovesLeft() override;
    void RestoreSaveRecord(const uint8_t* record) override;
    void Undo() override;
    void ApplyOptions() override;
    void OnCardUndo(SolCard* card) override;
    void OnStockEmpty() override;
    void OnStockUndo() override { ShowStockResetButton(false); }
    void Redeal() override;
    bool GetRuleFlag(int index) override;
    bool WantsWinnableDeal() override { return m_bWinnableOnly != 0; }
    SolitaireSearchState* NewSearchState() override;
    void ApplySearchDeal(SolitaireSearchState* state) override;
    int GetSearchDifficulty() override { return m_bThirteen ? 1 : 0; }

    // Fills the emptied column with the reserve's top card, as a move of its own.
    void RefillFromReserve(SolHand* column);

    static constexpr int kColumns = 4;
    static constexpr int kWaste = 4;
    static constexpr int kReserve = 5;
    static constexpr int kFirstFoundation = 6;

    uint8_t m_bThirteen = 0;
    uint8_t m_bFullBuilds = 0;
    uint8_t m_bWinnableOnly = 0;

protected:
    SolHand* NewPile() override;
    const SolRecordShape& GetRecordShape() const override;
    void WriteRecordExtras(uint8_t* record) override;
    bool AreRecordExtrasSound(const uint8_t* record) override;
    void ReadRecordExtras(const uint8_t* record) override;

private:
    bool GoesHome(SolCard* card);
    // Whether the card goes onto the column's top card: one rank below, other colour.
    bool GoesOnColumn(SolCard* card, SolHand* column);
    // Whether a stock turned back with the waste reaches a card that goes home or onto a
    // column, drawing as the stock draws.
    bool TurnedCycleHasPlay();
    // Whether taking the card at the index off the column gains anything.
    bool IsWorthTaking(SolHand* column, int index);
    // Only the reserve's top card shows, face up.
    void ShowReserveTop();
    // Every column's run rule from the full-builds option.
    void SetRunRule();
};
