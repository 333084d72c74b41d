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

bool SolCoverArcadeGame::RestoreCoverTable(const SolCoverRecord& record, std::span<const SolSlotRun> runs,
                                           bool ownFieldsSound) {
    if (!ownFieldsSound || !AreSlotsSound(runs, record.anCommon) || !IsRoundSound(record.nRound) ||
        !AreCoverLinksSound(*GetDeck(), record)) {
        RefuseRecord();
        return false;
    }
    RestoreTable(record.anCommon, runs, record.anNextX, record.anNextY);
    RestoreCoverLinks(*GetDeck(), record);
    return true;
}

void SolCoverArcadeGame::FinishCoverRestore(const SolCoverRecord& record) {
    RestoreArcadeRound(record.nSecondsLeft, record.nRound, record.nTotalScore, record.nClockStarted != 0);
    FinishRestore();
}
