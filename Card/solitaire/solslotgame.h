// A variant whose save record is fixed runs of card slots at set offsets, every pile's next-card
// position and the common card record, with room for a few bytes of its own; and the pile class
// that lays itself out from a table and fans by fixed steps.
#pragma once

#include <cstdint>
#include <span>

#include "Card/solitaire/sollayout.h"
#include "Card/solitaire/solsearchstate.h"
#include "Card/solitaire/solvariant.h"

// A run of piles whose cards lie in the record as `nSlots` slots each, from `nOffset` on.
struct SolSlotBlock {
    int nFirstPile;
    int nPiles;
    int nSlots;
    int nOffset;
};

// The record: its size, its slot blocks in restore order, and where the next-card positions
// (int32 each, every pile) and the common part lie. Bytes no part names are written as 0.
struct SolRecordShape {
    int nSize;
    std::span<const SolSlotBlock> blocks;
    int nNextXAt;
    int nNextYAt;
    int nCommonAt;
};

class SolSlotGame : public SolVariant {
public:
    using SolVariant::SolVariant;

    int GetSaveRecordSize() override { return GetRecordShape().nSize; }
    void WriteSaveRecord(uint8_t* record) override;
    void RestoreSaveRecord(const uint8_t* record) override;
    bool IsSaveRecordSound(const uint8_t* record) override;
    bool IsWon() override { return m_nScore == 52; }

protected:
    virtual const SolRecordShape& GetRecordShape() const = 0;
    // The variant's own bytes: written after the slots, checked with the rest of the record,
    // read once the table is back.
    virtual void WriteRecordExtras(uint8_t* record) {}
    virtual bool AreRecordExtrasSound(const uint8_t* record) { return true; }
    virtual void ReadRecordExtras(const uint8_t* record) {}
    // RestoreSaveRecord: false when the record is refused.
    bool RestoreShapedRecord(const uint8_t* record);

    // Whether a base rank byte of the record holds one: 0 (none) to 13.
    static bool IsStoredBaseSound(uint8_t stored) {
        const int rank = static_cast<int8_t>(stored);
        return rank >= 0 && rank <= 13;
    }
    // The base rank of the first foundation that has one, else 0.
    int GetFoundationBase();
    void SetFoundationBase(int rank);
    // New Game lower down at the bottom right.
    void PlaceButtonsLow();
};

// A pile laid out by its variant's table, fanned `nStepDown` pixels down or `nStepRight` right.
class SolTableHand : public SolHand {
public:
    SolTableHand(Solitaire_Game& game, std::span<const SolPileLayout> layout, int stepDown, int stepRight)
        : SolHand(game), m_layout(layout), m_nStepDown(stepDown), m_nStepRight(stepRight) {}

    void Layout(int index) override;
    void AdvanceFan() override;
    void RetreatFan() override;

private:
    std::span<const SolPileLayout> m_layout;
    int m_nStepDown;
    int m_nStepRight;
};
