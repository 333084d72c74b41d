// Terrace: two packs; a fanned reserve of eleven whose top card goes only home; eight foundations
// whose base rank the first card home sets for all, each building up in alternating colours past
// the king; nine piles building down in alternating colours, three dealt a card, every empty one
// filled at once from the waste (or the stock) when a pile is emptied. Piles trade cards only once
// a foundation is started. The stock turns one card at a time, once through.
#pragma once

#include "Card/solitaire/solslotgame.h"

class Terrace : public SolSlotGame {
public:
    explicit Terrace(SolitaireHost& host);

    void ReadOptions() override;
    void CreatePiles() override;
    void AfterDeal() override;
    SolHand* GetWastePile() override { return GetHand(kWaste); }
    bool IsDealDone(SolHand* pile) override { return pile->GetId() == 2; }
    int FirstDealPile() override { return kReserve; }
    int NextDealPile(int index) override;
    void StartPlay() override;
    bool IsWon() override { return m_nScore == 104; }
    void OnCardUndo(SolCard* card) override;
    void OnStockUndo() override;
    bool HasMovesLeft() override;
    bool CanDragCard(SolCard* card) override;

    // Fills every empty pile in order from the waste, turning the stock when the waste is empty,
    // as moves the undo of the move that set them off takes back too.
    void RefillPiles();
    bool IsAnyFoundationStarted();
    // The foundations' base rank, 0 until the first card goes home.
    int GetBaseRank() { return GetFoundationBase(); }
    void SetBaseRank(int rank) { SetFoundationBase(rank); }

    static constexpr int kPiles = 9;
    static constexpr int kWaste = 9;
    static constexpr int kReserve = 10;
    static constexpr int kFirstFoundation = 11;

protected:
    SolHand* NewPile() override;
    const SolRecordShape& GetRecordShape() const override;
    void WriteRecordExtras(uint8_t* record) override;
    bool AreRecordExtrasSound(const uint8_t* record) override;
    void ReadRecordExtras(const uint8_t* record) override;
};
