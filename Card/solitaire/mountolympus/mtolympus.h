// Mount Olympus: two packs, everything by twos in suit. The aces and twos start sixteen
// foundations, building A 3 5 7 9 J K and 2 4 6 8 10 Q; nine columns build down by two in suit,
// runs moving as a unit and an empty column taking anything. A stock click deals a card onto each
// column in turn from a rotating start; an emptied column is refilled from the stock at once.
#pragma once

#include "Card/solitaire/solslotgame.h"

class MtOlympus : public SolSlotGame {
public:
    explicit MtOlympus(SolitaireHost& host);

    void ReadOptions() override;
    void AfterDeal() override;
    SolHand* GetWastePile() override;
    void PrepareDeck() override;
    bool IsDealDone(SolHand* pile) override { return pile->GetId() == kColumns - 1; }
    int FirstDealPile() override { return kPiles - 1; }
    int NextDealPile(int index) override;
    void StartPlay() override;
    bool IsWon() override { return m_nScore == 104; }
    void OnCardUndo(SolCard* card) override;
    void OnStockUndo() override;
    bool HasMovesLeft() override;

    // Turns one stock card into the first empty column, a move the undo of the move that emptied
    // the column takes back too.
    void Refill();

    static constexpr int kColumns = 9;
    static constexpr int kFirstAceFoundation = 9;
    static constexpr int kFirstTwoFoundation = 17;
    static constexpr int kPiles = 25;
    static constexpr int kDealtByClick = 9;

    // The column a stock click deals its next card to.
    int m_nStockColumn = 0;

protected:
    SolHand* NewPile() override;
    const SolRecordShape& GetRecordShape() const override;
    void ResetDealCounters() override { m_nStockColumn = 0; }
};
