// Forty Thieves: two packs; ten columns of four face-up cards building down in suit, one card at
// a time, an empty column taking any card; eight foundations up in suit from the ace. The stock
// turns one card at a time onto the waste, once through.
#pragma once

#include "Card/solitaire/solslotgame.h"

class FortyThieves : public SolSlotGame {
public:
    explicit FortyThieves(SolitaireHost& host);

    void ReadOptions() override;
    SolHand* GetWastePile() override { return GetHand(kWaste); }
    bool IsDealDone(SolHand* pile) override { return pile->GetId() == kColumns - 1 && pile->Size() == 4; }
    int NextDealPile(int index) override { return index == kColumns - 1 ? 0 : index + 1; }
    void StartPlay() override;
    bool IsWon() override { return m_nScore == 104; }
    bool HasMovesLeft() override;

    static constexpr int kColumns = 10;
    static constexpr int kWaste = 10;
    static constexpr int kFirstFoundation = 11;
    static constexpr int kFoundations = 8;

protected:
    SolHand* NewPile() override;
    const SolRecordShape& GetRecordShape() const override;
};
