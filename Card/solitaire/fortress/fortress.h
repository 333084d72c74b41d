// Fortress: the pack dealt face up to ten rows fanned right, five each side of a column of four
// foundations. Rows build up or down in any suit, king and ace adjacent, one card at a time.
// Foundations go up in suit and wrap; unless the option asks for aces, the first card played to
// any of them sets the starting rank of all four.
#pragma once

#include <cstdint>

#include "Card/solitaire/fortress/fortressrecord.h"
#include "Card/solitaire/solbasedfoundations.h"

class Fortress : public SolBasedFoundationGame {
public:
    explicit Fortress(SolitaireHost& host);

    void ReadOptions() override;
    void AfterDeal() override;
    void CreatePiles() override;
    bool IsDealDone(SolHand* pile) override;
    int NextDealPile(int index) override;
    int GetSaveRecordSize() override { return kFortressRecordSize; }
    void WriteSaveRecord(uint8_t* record) override;
    void RestoreSaveRecord(const uint8_t* record) override;
    bool IsSaveRecordSound(const uint8_t* record) override;
    bool HasMovesLeft() override;
    void ApplyOptions() override;

    uint8_t m_bOnlyKings = 0;

protected:
    SolHand* NewPile() override;

private:
    void SetEmptyRules();
};
