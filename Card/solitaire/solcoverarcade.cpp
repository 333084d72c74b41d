/*
 * Moves the shared part of a cover-link arcade record between table and record, for the header's
 * templates, which add each game's own fields.
 */
#include "Card/solitaire/solcoverarcade.h"

#include "Card/solitaire/solcard.h"

void SolCoverArcadeGame::FillCoverRecord(SolCoverRecord& record, std::span<const SolSlotRun> runs) {
    WriteCardRecord(record.anCommon);
    FillCoverLinks(*GetDeck(), record);
    FillSlots(runs);
    FillNextPositions(record.anNextX, record.anNextY);
    record.nSecondsLeft = m_nSecondsLeft;
    record.nRound = m_nRound;
    record.nTotalScore = m_nTotalScore;
    record.nClockStarted = m_bClockStarted ? 1 : 0;
}

bool SolCoverArcadeGame::IsCoverPartSound(const SolCoverRecord& record, std::span<const SolSlotRun> runs) {
    // Every check must pass before a restore, since the links and slots are then used to place
    // cards.
    return AreSlotsSound(runs, record.anCommon) && ArePositionsSound(record.anNextX, record.anNextY) &&
           IsRoundSound(record.nRound, record.nTotalScore) && AreCoverLinksSound(*GetDeck(), record);
}

void SolCoverArcadeGame::FinishCoverRestore(const SolCoverRecord& record) {
    // The round and clock are set before FinishRestore ends the restore.
    RestoreArcadeRound(record.nSecondsLeft, record.nRound, record.nTotalScore, record.nClockStarted != 0);
    FinishRestore();
}
