/*
 * Puts the skill option and the game counters back to their starting values, and holds each in its
 * range with the default as fallback.
 */
#include "Card/gofish/gofishgamedata.h"

void GoFishGameData::InitOptions() {
    m_nSkill = GoFishGameData().m_nSkill;
}

void GoFishGameData::InitStatistics() {
    m_nGamesPlayed = 0;
    m_nGamesWon = 0;
}

void GoFishGameData::Validate() {
    const GoFishGameData defaults;
    KeepInRange(m_nSkill, 1, 3, defaults.m_nSkill);
    KeepInRange(m_nGamesPlayed, 0, kStoredCountLimit, defaults.m_nGamesPlayed);
    KeepInRange(m_nGamesWon, 0, kStoredCountLimit, defaults.m_nGamesWon);
}
