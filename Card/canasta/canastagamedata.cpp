/*
 * Resets the Canasta options and counters to their defaults and replaces stored numbers that lie
 * outside their range.
 */
#include "Card/canasta/canastagamedata.h"

void CanastaSettings::InitOptions() {
    const CanastaSettings defaults;
    m_nOption0 = defaults.m_nOption0;
    m_nOption1 = defaults.m_nOption1;
    m_nSkillLevel = defaults.m_nSkillLevel;
}

void CanastaSettings::InitStatistics() {
    m_nGamesPlayed = 0;
    m_nGamesWon = 0;
}

void CanastaSettings::Validate() {
    const CanastaSettings defaults;
    KeepInRange(m_nSkillLevel, CANASTA_SKILL_BEGINNER, CANASTA_SKILL_EXPERT, defaults.m_nSkillLevel);
    KeepInRange(m_nGamesPlayed, 0, kStoredCountLimit, 0);
    // Checked after the games played, because that corrected count is the upper limit here.
    KeepInRange(m_nGamesWon, 0, m_nGamesPlayed, 0);
}
