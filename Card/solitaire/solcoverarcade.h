// An arcade game whose save record holds the cover-link tables: the record's shared fields
// written from the table and, when sound, restored onto it.
#pragma once

#include <cstdint>
#include <span>
#include <utility>

#include "Card/solitaire/solarcade.h"
#include "Card/solitaire/solcoverlinks.h"

class SolCoverArcadeGame : public SolArcadeGame {
public:
    using SolArcadeGame::SolArcadeGame;

protected:
    // The record (solrecord.h) written, the game's own fields set: the common part, the cover
    // links, the card slots of slotRuns(record), the next-card positions and the round.
    template <class Record, class Runs>
    void WriteCoverRecord(uint8_t* bytes, Record& record, Runs (*slotRuns)(Record&)) {
        FillCoverRecord(record, slotRuns(record));
        WriteSolRecord(record, bytes);
    }
    // Whether the record's shared fields are sound, and its own fields by ownSound(record).
    template <class Record, class Runs, class OwnSound>
    bool IsCoverRecordSound(const uint8_t* bytes, Runs (*slotRuns)(Record&), OwnSound ownSound) {
        Record record = ReadSolRecord<Record>(bytes);
        return IsCoverPartSound(record, slotRuns(record)) && ownSound(std::as_const(record));
    }
    // A record IsSaveRecordSound refuses is refused (false); else it is read and the table and
    // the cover links restored from it.
    template <class Record, class Runs>
    bool RestoreCoverRecord(const uint8_t* bytes, Record& record, Runs (*slotRuns)(Record&)) {
        if (!TakesRecord(bytes)) return false;
        record = ReadSolRecord<Record>(bytes);
        RestoreTable(record.anCommon, slotRuns(record), record.anNextX, record.anNextY);
        RestoreCoverLinks(*GetDeck(), record);
        return true;
    }
    // The round and the clock, then the last restore steps.
    void FinishCoverRestore(const SolCoverRecord& record);
    // Whether a count the round keeps can be one: no more than the deck's cards.
    static bool IsCountSound(int32_t count) { return count >= 0 && count <= kSolRecordCards; }

private:
    void FillCoverRecord(SolCoverRecord& record, std::span<const SolSlotRun> runs);
    bool IsCoverPartSound(const SolCoverRecord& record, std::span<const SolSlotRun> runs);
};
