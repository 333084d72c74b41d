// Shamrocks: the pack dealt face up into eighteen fans of three (one fan gets a single card).
// A fan's top card goes onto another fan's top one rank up or down, any suit, ranks wrapping,
// while that fan holds fewer than three cards; an emptied fan stays empty. Four foundations go up
// in suit and wrap: from the aces by option, else the first card played to any of them sets the
// starting rank of all four.
#pragma once

#include <cstdint>

#include "Card/solitaire/shamrocks/shamrockrecord.h"
#include "Card/solitaire/solbasedfoundations.h"

class Shamrock : public SolBasedFoundationGame {
public:
    explicit Shamrock(SolitaireHost& host);

    void ReadOptions() override;
    void CreatePiles() override;
    bool IsDealDone(SolHand* pile) override;
    int NextDealPile(int index) override;
    int GetSaveRecordSize() override { return kShamrockRecordSize; }
    void WriteSaveRecord(uint8_t* record) override;
    void RestoreSaveRecord(const uint8_t* record) override;
    bool IsSaveRecordSound(const uint8_t* record) override;
    bool HasMovesLeft() override;
    void ApplyOptions() override;

protected:
    SolHand* NewPile() override;
};
