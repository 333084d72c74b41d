// Shamrocks: the pack dealt face up into eighteen fans of three (one fan gets a single card).
// A fan's top card goes onto another fan's top one rank up or down, any suit, ranks wrapping,
// while that fan holds fewer than three cards; an emptied fan stays empty. Four foundations go up
// in suit and wrap: from the aces by option, else the first card played to any of them sets the
// starting rank of all four.
#pragma once

#include <cstdint>

#include "Card/solitaire/shamrocks/shamrockrecord.h"
#include "Card/solitaire/solvariant.h"

class Shamrock : public SolVariant {
public:
    explicit Shamrock(SolitaireHost& host);

    void ReadOptions() override;
    void CreatePiles() override;
    bool IsDealDone(SolHand* pile) override;
    int NextDealPile(int index) override;
    void StartPlay() override;
    int GetSaveRecordSize() override { return kShamrockRecordSize; }
    void WriteSaveRecord(uint8_t* record) override;
    void RestoreSaveRecord(const uint8_t* record) override;
    bool HasMovesLeft() override;
    // An undo that empties every foundation frees the base rank.
    void Undo() override;
    void ApplyOptions() override;
    bool IsWon() override { return m_nScore == 52; }
    // The foundations' base rank, 0 while none is set.
    int GetBaseRank();

    uint8_t m_bOnlyAces = 0;

protected:
    SolHand* NewPile() override;

private:
    void SetEmptyRule();
    void SetBaseRank(int rank);
};
