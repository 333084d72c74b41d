// The blackjack-column arcade games: a row of columns counted as blackjack hands, a one-card flip
// pile the stock turns onto, and a discard pile that takes only the flip card. The columns come
// first, the flip pile right after them and the discard pile last.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "Card/solitaire/solarcade.h"
#include "Card/solitaire/solhand.h"
#include "Card/solitaire/sollayout.h"

// The piles' layout: the columns from homeX (a step of 80), the flip and discard piles at the
// left, the discard pile holding discardMax cards.
constexpr std::array<SolPileLayout, 3> MakeSol21Layout(int columns, int homeX, int discardMax) {
    return {{
        {.nFirst = 0,
         .nLast = columns - 1,
         .nKind = SOL_TABLEAU,
         .nHomeX = homeX,
         .nHomeY = 221,
         .nStepX = 80,
         .nDirection = 0,
         .nMaxCards = 13,
         .nBuildRule = 10,
         .nEmptyRule = 4,
         .nLock = 2,
         .nFaceUp = 1,
         .bOutline = true},
        {.nFirst = columns,
         .nLast = columns,
         .nKind = SOL_FLIP,
         .nHomeX = 162,
         .nHomeY = 268,
         .nDirection = 0,
         .bSpread = false,
         .nMaxCards = 1,
         .nBuildRule = 10,
         .nEmptyRule = 4,
         .bOutline = true},
        {.nFirst = columns + 1,
         .nLast = columns + 1,
         .nKind = SOL_WASTE,
         .nHomeX = 242,
         .nHomeY = 268,
         .nDirection = 0,
         .nMaxCards = discardMax,
         .nBuildRule = 10,
         .nEmptyRule = 4,
         .nLock = 2,
         .bOutline = true},
    }};
}

class Sol21Hand : public SolHand {
public:
    using SolHand::SolHand;

    // The flip card gone, the next one is turned from the stock while the round goes on.
    void RemoveCard(SolCard* card) override;
};

class Sol21Game : public SolArcadeGame {
public:
    static constexpr int kMaxColumns = 5;

    Sol21Game(SolitaireHost& host, int type, int columns);

    SolHand* GetWastePile() override;
    // The flip pile's top card shown face up.
    void StartPlay() override;
    // The flip card goes to the discard pile while it has room; nothing else moves there.
    int FindFoundationFor(SolCard* card) override;
    int FindTableauFor(SolCard* card) override;

    const SolArcadeReadout& GetColumnReadout(int column) const { return m_aColumnReadouts[column]; }

protected:
    int GetFlipIndex() const { return m_nColumns; }
    int GetDiscardIndex() const { return m_nColumns + 1; }

    // A count readout above each column.
    void CreateColumnReadouts();
    void ShowColumnReadouts();
    // The game's readouts: the columns' by default.
    virtual void ShowReadouts() { ShowColumnReadouts(); }

    // The record's card slots in restore order: columns, flip pile, discard pile.
    template <class Record>
    auto SlotRuns(Record& record) const {
        constexpr std::size_t kColumns = std::tuple_size_v<decltype(record.anColumns)>;
        std::array<SolSlotRun, kColumns + 2> runs{};
        for (std::size_t c = 0; c < kColumns; ++c) runs[c] = {static_cast<int>(c), record.anColumns[c]};
        runs[kColumns] = {GetFlipIndex(), record.anFlip};
        runs[kColumns + 1] = {GetDiscardIndex(), record.anDiscard};
        return runs;
    }
    // The record written, the game's own fields set: the common part, the card slots, the
    // next-card positions, the clock, round and total.
    template <class Record>
    void WriteTable(uint8_t* bytes, Record& record) {
        WriteCardRecord(record.anCommon);
        FillSlots(SlotRuns(record));
        FillNextPositions(record.anNextX, record.anNextY);
        record.nSecondsLeft = m_nSecondsLeft;
        record.nRound = m_nRound;
        record.nTotalScore = m_nTotalScore;
        WriteSolRecord(record, bytes);
    }
    // Whether the record's slots, common part, positions, round and total are sound.
    template <class Record>
    bool IsTableSound(Record& record) {
        return AreSlotsSound(SlotRuns(record), record.anCommon) &&
               ArePositionsSound(record.anNextX, record.anNextY) &&
               IsRoundSound(record.nRound, record.nTotalScore);
    }
    // The record refused (false) unless IsSaveRecordSound takes it; else read and the table
    // restored from it.
    template <class Record>
    bool RestoreTableFrom(const uint8_t* bytes, Record& record) {
        if (!TakesRecord(bytes)) return false;
        record = ReadSolRecord<Record>(bytes);
        RestoreTable(record.anCommon, SlotRuns(record), record.anNextX, record.anNextY);
        return true;
    }
    // The last steps of a restore, once the game's own counters are back: the clock, round and
    // total, the readouts, and play.
    template <class Record>
    void FinishRoundRestore(const Record& record) {
        RestoreArcadeRound(record.nSecondsLeft, record.nRound, record.nTotalScore, false);
        ShowReadouts();
        FinishRestore();
    }

private:
    int m_nColumns;
    std::array<SolArcadeReadout, kMaxColumns> m_aColumnReadouts;
};
