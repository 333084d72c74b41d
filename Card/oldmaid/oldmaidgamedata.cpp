/*
 * Resets the option and the counters separately, and hands KeepInRange the struct's own initial
 * values as defaults, so those values are written in one place.
 */
#include "Card/oldmaid/oldmaidgamedata.h"

void OldMaidGameData::InitOptions() {
    m_nTutorialMode = OldMaidGameData().m_nTutorialMode;
}

void OldMaidGameData::InitStatistics() {
    m_nGamesPlayed = 0;
    m_nGamesLost = 0;
}

void OldMaidGameData::Validate() {
    const OldMaidGameData defaults;
    KeepInRange(m_nTutorialMode, 0, 1, defaults.m_nTutorialMode);
    KeepInRange(m_nGamesPlayed, 0, kStoredCountLimit, defaults.m_nGamesPlayed);
    KeepInRange(m_nGamesLost, 0, kStoredCountLimit, defaults.m_nGamesLost);
}
