// Eliminator: the pack dealt face up into four columns of thirteen, eight foundations beside
// them. Any top card starts an empty foundation; a foundation takes a card one rank above or
// below its top, king and ace neighbours, in any suit (the other colour with an option). An
// option adds a reserve cell for one card. A win earns 10 for every foundation left empty.
#pragma once

#include <cstdint>

#include "Card/solitaire/eliminator/eliminatorrecord.h"
#include "Card/solitaire/solvariant.h"

class Eliminator : public SolVariant {
public:
    explicit Eliminator(SolitaireHost& host);

    void ReadOptions() override;
    void CreatePiles() override;
    bool GetRuleFlag(int index) override {
        return (index == 0 ? m_bAlternateFoundations : m_bOneCardReserve) != 0;
    }
    bool IsDealDone(SolHand* pile) override;
    int NextDealPile(int index) override { return index == 3 ? 0 : index + 1; }
    void StartPlay() override { RecordTime(true); }
    int GetSaveRecordSize() override { return kEliminatorRecordSize; }
    void WriteSaveRecord(uint8_t* record) override;
    void RestoreSaveRecord(const uint8_t* record) override;
    bool IsSaveRecordSound(const uint8_t* record) override;
    bool HasMovesLeft() override;
    void ApplyOptions() override;
    // Settles the score too: the bonus is added when the last card goes home.
    bool IsWon() override;
    void Undo() override;

    uint8_t m_bAlternateFoundations = 0;
    uint8_t m_bOneCardReserve = 0;

protected:
    SolHand* NewPile() override;

private:
    // The foundations' build rule and the reserve's empty rule and outline by the options.
    void ApplyRules();
};
