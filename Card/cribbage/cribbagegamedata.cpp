/*
 * Resets and checks the cribbage options and statistics. Default values come from a freshly built
 * CribbageGameData, so the member initializers are the one place where they are set. The six plain
 * counters are handled through a shared table, and options and records field by field.
 */
#include "Card/cribbage/cribbagegamedata.h"

namespace cribbage_gamedata {

// Pointers to members let the reset and the range check run over the same list. A new int32_t
// counter must be added here, or neither will touch it.
constexpr int32_t CribbageGameData::*kCounters[] = {
    &CribbageGameData::m_nGamesPlayed,   &CribbageGameData::m_nGamesWonStat,
    &CribbageGameData::m_nMatchesPlayed, &CribbageGameData::m_nMatchesWon,
    &CribbageGameData::m_nSkunks,        &CribbageGameData::m_nDoubleSkunks,
};

}  // namespace cribbage_gamedata

void CribbageGameData::InitOptions() {
    const CribbageGameData defaults;
    m_nSkillLevel = defaults.m_nSkillLevel;
    m_bMuggins = defaults.m_bMuggins;
    m_nFirstDealer = defaults.m_nFirstDealer;
    m_nCardSorting = defaults.m_nCardSorting;
    m_nOlderPegColor = defaults.m_nOlderPegColor;
    m_nOlderTrack = defaults.m_nOlderTrack;
    m_bSevenGameMatch = defaults.m_bSevenGameMatch;
    m_bQuickCount = defaults.m_bQuickCount;
}

void CribbageGameData::InitStatistics() {
    for (int32_t CribbageGameData::*counter : cribbage_gamedata::kCounters) this->*counter = 0;
    // The two records are int8_t, so they cannot join the int32_t table and are cleared by hand.
    m_nHighestHand = 0;
    m_nHighestCrib = 0;
}

void CribbageGameData::Validate() {
    const CribbageGameData defaults;
    KeepInRange(m_nSkillLevel, 1, 3, defaults.m_nSkillLevel);
    KeepInRange(m_bMuggins, 0, 1, defaults.m_bMuggins);
    KeepInRange(m_nFirstDealer, 0, 2, defaults.m_nFirstDealer);
    KeepInRange(m_nCardSorting, 0, 2, defaults.m_nCardSorting);
    KeepInRange(m_nOlderPegColor, 0, 1, defaults.m_nOlderPegColor);
    KeepInRange(m_nOlderTrack, 0, 1, defaults.m_nOlderTrack);
    KeepInRange(m_bSevenGameMatch, 0, 1, defaults.m_bSevenGameMatch);
    KeepInRange(m_bQuickCount, 0, 1, defaults.m_bQuickCount);
    // A hand counts at most 29 points.
    KeepInRange(m_nHighestHand, 0, 29, defaults.m_nHighestHand);
    KeepInRange(m_nHighestCrib, 0, 29, defaults.m_nHighestCrib);
    for (int32_t CribbageGameData::*counter : cribbage_gamedata::kCounters)
        KeepInRange(this->*counter, 0, kStoredCountLimit, defaults.*counter);
}
