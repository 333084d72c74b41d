// Yukon: the whole pack dealt to seven columns, most of it face up; any face-up card moves with
// every card on it onto a column top one rank higher in another suit (or, by option, of the
// other colour); empty columns take kings; four foundations go up in suit from the ace.
#pragma once

#include <cstdint>

#include "Card/solitaire/solvariant.h"
#include "Card/solitaire/yukon/yukonrecord.h"

class Yukon : public SolVariant {
public:
    explicit Yukon(SolitaireHost& host);

    void ReadOptions() override;
    void CreatePiles() override;
    bool IsDealDone(SolHand* pile) override;
    int NextDealPile(int index) override;
    void StartPlay() override;
    int FindTableauFor(SolCard* card) override;
    int GetSaveRecordSize() override { return kYukonRecordSize; }
    void WriteSaveRecord(uint8_t* record) override;
    void RestoreSaveRecord(const uint8_t* record) override;
    bool IsSaveRecordSound(const uint8_t* record) override;
    bool HasMovesLeft() override;
    void ApplyOptions() override;
    bool IsWon() override { return m_nScore == 52; }

    uint8_t m_bAlternatingColors = 0;

protected:
    SolHand* NewPile() override;

private:
    void SetBuildRule();
};
