/*
 * Resets and checks the Gin options and statistics. Defaults for options and out-of-range values
 * come from a freshly constructed GinGameData, so its member initialisers are the one place to
 * change them.
 */
#include "Card/gin/gingamedata.h"

// InitStatistics and Validate both walk this table, so a counter left out of it would be neither
// zeroed nor range-checked.
int32_t GinGameData::*const GinGameData::kCounters[8] = {
    &GinGameData::m_nMatchesPlayed, &GinGameData::m_nMatchesWon,       &GinGameData::m_nGamesPlayed,
    &GinGameData::m_nBestGameScore, &GinGameData::m_nAverageGameScore, &GinGameData::m_nHandsPlayed,
    &GinGameData::m_nBestHandScore, &GinGameData::m_nAverageHandScore,
};

// Leaves the counters untouched, so options can be reset without losing statistics.
void GinGameData::InitOptions() {
    const GinGameData defaults;
    m_nSkillLevel = defaults.m_nSkillLevel;
    m_bReservedFlag = defaults.m_bReservedFlag;
    m_nVariant = defaults.m_nVariant;
    m_nMatchKind = defaults.m_nMatchKind;
    m_nMatchGames = defaults.m_nMatchGames;
    m_nMatchPoints = defaults.m_nMatchPoints;
}

void GinGameData::InitStatistics() {
    for (int32_t GinGameData::*counter : kCounters) this->*counter = 0;
}

// Each field is judged alone: 1200 match points become the default 500, not the nearest limit
// 1000.
void GinGameData::Validate() {
    const GinGameData defaults;
    KeepInRange(m_nSkillLevel, 1, 3, defaults.m_nSkillLevel);
    KeepInRange(m_bReservedFlag, 0, 1, defaults.m_bReservedFlag);
    KeepInRange(m_nVariant, GIN_VARIANT_GIN, GIN_VARIANT_OKLAHOMA, defaults.m_nVariant);
    KeepInRange(m_nMatchKind, GIN_MATCH_BYGAMES, GIN_MATCH_BYPOINTS, defaults.m_nMatchKind);
    // The options page offers 1, 3 or 5 games and 300, 500 or 1000 points; any value between
    // still plays.
    KeepInRange(m_nMatchGames, 1, 5, defaults.m_nMatchGames);
    KeepInRange(m_nMatchPoints, 300, 1000, defaults.m_nMatchPoints);
    for (int32_t GinGameData::*counter : kCounters)
        KeepInRange(this->*counter, 0, kStoredCountLimit, defaults.*counter);
}
