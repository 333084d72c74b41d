/*
 * Restores and checks the stored options and counters. The member initialisers of a fresh
 * PitchGameData are the single source of the defaults, so changing one there changes both the
 * reset and the repair of bad values.
 */
#include "Card/pitch/pitchgamedata.h"

namespace pitch_gamedata {

// Both the reset and the range check walk this list, so a counter missing from it would get
// neither.
constexpr int32_t PitchGameData::*kCounters[] = {&PitchGameData::m_nGamesPlayed, &PitchGameData::m_nGamesWon,
                                                 &PitchGameData::m_nSmudgesBid,
                                                 &PitchGameData::m_nSmudgesMade};

}  // namespace pitch_gamedata

void PitchGameData::InitOptions() {
    const PitchGameData defaults;
    m_bSortAscending = defaults.m_bSortAscending;
    m_cWinningScore = defaults.m_cWinningScore;
    m_nSkillLevel = defaults.m_nSkillLevel;
    m_bDealerMustBid = defaults.m_bDealerMustBid;
    m_bDealerMayMatch = defaults.m_bDealerMayMatch;
}

void PitchGameData::InitStatistics() {
    for (int32_t PitchGameData::*counter : pitch_gamedata::kCounters) this->*counter = 0;
}

void PitchGameData::Validate() {
    const PitchGameData defaults;
    KeepInRange(m_bSortAscending, 0, 1, defaults.m_bSortAscending);
    KeepInRange(m_bDealerMustBid, 0, 1, defaults.m_bDealerMustBid);
    KeepInRange(m_bDealerMayMatch, 0, 1, defaults.m_bDealerMayMatch);
    // The options page offers 7, 11 and 21 only.
    if (m_cWinningScore != 7 && m_cWinningScore != 11 && m_cWinningScore != 21)
        m_cWinningScore = defaults.m_cWinningScore;
    KeepInRange(m_nSkillLevel, 1, 3, defaults.m_nSkillLevel);
    // A counter that is negative or above the stored limit goes back to its default of 0 and is
    // not clamped to the limit.
    for (int32_t PitchGameData::*counter : pitch_gamedata::kCounters)
        KeepInRange(this->*counter, 0, kStoredCountLimit, defaults.*counter);
}
