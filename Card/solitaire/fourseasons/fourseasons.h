// Four Seasons: five cards dealt face up in a cross and a sixth to the first of four corner
// foundations, whose rank is the base rank of all four. The foundations build up in suit from
// it, wrapping past the king; the cross builds down in any suit, wrapping too, and an empty
// cross pile takes any card. The stock turns one card at a time onto the waste, once through.
// It can deal only winnable games.
#pragma once

#include <cstdint>

#include "Card/solitaire/solslotgame.h"

class FourSeasons : public SolSlotGame {
public:
    explicit FourSeasons(SolitaireHost& host);

    void ReadOptions() override;
    SolHand* GetWastePile() override { return GetHand(kWaste); }
    int NextDealPile(int index) override { return index == 4 ? 6 : index + 1; }
    bool IsDealDone(SolHand* pile) override { return pile->GetKind() == SOL_FOUNDATION; }
    void StartPlay() override;
    bool HasMovesLeft() override;
    void ApplyOptions() override;
    bool WantsWinnableDeal() override { return m_bWinnableOnly != 0; }
    SolitaireSearchState* NewSearchState() override;
    void ApplySearchDeal(SolitaireSearchState* state) override;
    int GetSearchDifficulty() override { return 2; }

    static constexpr int kWaste = 5;
    static constexpr int kFirstFoundation = 6;

    uint8_t m_bWinnableOnly = 0;

protected:
    SolHand* NewPile() override;
    const SolRecordShape& GetRecordShape() const override;
    void WriteRecordExtras(uint8_t* record) override;
    bool AreRecordExtrasSound(const uint8_t* record) override;
    void ReadRecordExtras(const uint8_t* record) override;

private:
    bool GoesHome(SolCard* card);
    // Whether the card may go onto the cross pile: any card on an empty one with room.
    bool GoesOnCross(SolCard* card, SolHand* pile);
};
