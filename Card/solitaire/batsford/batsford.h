// Batsford: two packs; ten stepped columns, only their tops face up, building down in alternating
// colours with runs moving as a unit and an empty column taking only a king; a reserve beside the
// waste holds up to three kings; eight foundations up in suit from the ace. The stock turns one
// card at a time, once through.
#pragma once

#include "Card/solitaire/solslotgame.h"

class Batsford : public SolSlotGame {
public:
    explicit Batsford(SolitaireHost& host);

    void ReadOptions() override;
    SolHand* GetWastePile() override { return GetHand(kWaste); }
    bool IsDealDone(SolHand* pile) override;
    int NextDealPile(int index) override;
    void StartPlay() override;
    bool IsWon() override { return m_nScore == 104; }
    bool HasMovesLeft() override;

    static constexpr int kColumns = 10;
    static constexpr int kWaste = 10;
    static constexpr int kReserve = 11;
    static constexpr int kFirstFoundation = 12;

protected:
    SolHand* NewPile() override;
    const SolRecordShape& GetRecordShape() const override;
    void ResetDealCounters() override { m_nDealRow = 0; }

private:
    // The first column of the deal's next row.
    int m_nDealRow = 0;
};
