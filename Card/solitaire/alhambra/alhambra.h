// Alhambra: two packs; four foundations up in suit from the aces and four down in suit from the
// kings; eight reserves of four face-up cards; the stock turned one card at a time onto a
// one-card flip pile whose card goes home or onto the waste, which also takes a reserve card of
// its top card's suit one rank either side (king and ace neighbours). The waste may be turned
// back into the stock twice.
#pragma once

#include "Card/solitaire/alhambra/alhambrarecord.h"
#include "Card/solitaire/solhand.h"
#include "Card/solitaire/solvariant.h"

class AlhambraHand : public SolHand {
public:
    using SolHand::SolHand;

    void Layout(int index) override;
    bool CanAccept(SolCard* card) override;
};

class Alhambra : public SolVariant {
public:
    explicit Alhambra(SolitaireHost& host);

    void ReadOptions() override;
    void CreatePiles() override;
    SolHand* GetWastePile() override { return GetHand(8); }
    void PrepareDeck() override;
    bool IsDealDone(SolHand* pile) override { return pile->GetId() == 7 && pile->Size() == 4; }
    int FirstDealPile() override { return 17; }
    int NextDealPile(int index) override;
    void StartPlay() override;
    // The waste is the place left for the flip card and a reserve card it takes.
    int FindTableauFor(SolCard* card) override;
    int GetSaveRecordSize() override { return kAlhambraRecordSize; }
    void WriteSaveRecord(uint8_t* record) override;
    void RestoreSaveRecord(const uint8_t* record) override;
    bool IsSaveRecordSound(const uint8_t* record) override;
    bool IsWon() override { return m_nScore == 104; }
    void OnStockEmpty() override;
    void Redeal() override;
    // The turn: the flip card onto the waste, the waste onto the flip pile for the stock to take,
    // its cards put first in the deck so that the stock turns them from the waste's bottom.
    void RecycleWaste() override;
    void Undo() override;
    bool HasMovesLeft() override;

protected:
    SolHand* NewPile() override;
};
