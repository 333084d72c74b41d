// An arcade game whose save record holds the cover-link tables: the record's shared fields
// written from the table and, when sound, restored onto it.
#pragma once

#include <span>

#include "Card/solitaire/solarcade.h"
#include "Card/solitaire/solcoverlinks.h"

class SolCoverArcadeGame : public SolArcadeGame {
public:
    using SolArcadeGame::SolArcadeGame;

protected:
    // The common part, the cover links, the slots, the next-card positions and the round.
    void FillCoverRecord(SolCoverRecord& record, std::span<const SolSlotRun> runs);
    // The record refused unless it and the game's own fields are sound; else the table and the
    // cover links restored.
    bool RestoreCoverTable(const SolCoverRecord& record, std::span<const SolSlotRun> runs,
                           bool ownFieldsSound);
    // The round and the clock, then the last restore steps.
    void FinishCoverRestore(const SolCoverRecord& record);
};
