// Colorado: two packs; twenty squared one-card piles in two rows whose cards go only home; four
// foundations up in suit from the ace and four down in suit from the king, one of each kind per
// suit. A stock click fills the first empty pile or else the one-card holding pile, whose card
// goes on any pile or home; an emptied pile is refilled from the stock at once.
#pragma once

#include "Card/solitaire/colorado/coloradorecord.h"
#include "Card/solitaire/solvariant.h"

class Colorado : public SolVariant {
public:
    explicit Colorado(SolitaireHost& host);

    void ReadOptions() override;
    SolHand* GetWastePile() override;
    bool IsDealDone(SolHand* pile) override { return pile->GetId() == kPiles - 1; }
    void StartPlay() override;
    int GetSaveRecordSize() override { return kColoradoRecordSize; }
    void WriteSaveRecord(uint8_t* record) override;
    void RestoreSaveRecord(const uint8_t* record) override;
    bool IsSaveRecordSound(const uint8_t* record) override;
    bool IsWon() override { return m_nScore == 104; }
    void OnCardUndo(SolCard* card) override;
    void OnStockUndo() override;
    bool HasMovesLeft() override;

    // Turns the stock's next card into the emptied pile, a move the undo of the move that emptied
    // it takes back too.
    void Refill();
    // Whether the foundation would take the card as its first: no second foundation of its kind
    // for a suit.
    bool IsSuitFree(SolHand* foundation, SolCard* card);

    static constexpr int kPiles = 20;
    static constexpr int kHolding = 20;
    static constexpr int kFirstAceFoundation = 21;
    static constexpr int kFirstKingFoundation = 25;

protected:
    SolHand* NewPile() override;
};
