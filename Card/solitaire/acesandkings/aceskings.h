// Aces and Kings: two packs; eight foundations, four up from the ace and four down from the king,
// whatever the suit, a foundation's top card free to move to another. Two fanned reserves of
// thirteen feed the foundations; four one-card piles are refilled from the stock as soon as they
// are emptied, and once the stock is spent an empty pile takes the waste's, a pile's or a
// reserve's top card. The stock turns one card at a time, once through.
#pragma once

#include "Card/solitaire/solslotgame.h"

class AcesKings : public SolSlotGame {
public:
    explicit AcesKings(SolitaireHost& host);

    void ReadOptions() override;
    SolHand* GetWastePile() override { return GetHand(kWaste); }
    bool IsDealDone(SolHand* pile) override { return pile->GetId() == kPiles - 1; }
    int FirstDealPile() override { return kFirstReserve; }
    int NextDealPile(int index) override;
    void StartPlay() override;
    int GetScore() override;
    bool IsWon() override;
    void OnCardUndo(SolCard* card) override;
    void OnStockUndo() override;
    bool HasMovesLeft() override;

    // Turns the stock's next card into the emptied pile, both as moves the undo of the move that
    // emptied it takes back too.
    void Refill(SolHand* pile);

    static constexpr int kPiles = 4;
    static constexpr int kWaste = 4;
    static constexpr int kFirstReserve = 5;
    static constexpr int kFirstAceFoundation = 7;
    static constexpr int kFirstKingFoundation = 11;

protected:
    SolHand* NewPile() override;
    const SolRecordShape& GetRecordShape() const override;
};
