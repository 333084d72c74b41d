/*
 * Resets and checks the options and counters of the profile block. Options and statistics are
 * reset apart from each other, so that clearing one leaves the other alone. Validate repairs field
 * by field, taking each replacement from a freshly built block, so the initializers in the struct
 * are the one source of defaults.
 */
#include "Card/skat/skatgamedata.h"

namespace skat_gamedata {

bool IsPointsTarget(int32_t points) {
    return points == 0 || points == 500 || points == 1000;
}

bool IsHandsCount(int32_t hands) {
    return hands == 6 || hands == 12 || hands == 24 || hands == 36;
}

}  // namespace skat_gamedata

void SkatGameData::InitOptions() {
    const SkatGameData defaults;
    // The assignment below overwrites the whole object, counters included, so they wait here and
    // are put back afterwards.
    int32_t statistics[SKATSTAT_COUNT];
    for (int i = 0; i < SKATSTAT_COUNT; i++) statistics[i] = m_anStatistics[i];
    *this = defaults;
    for (int i = 0; i < SKATSTAT_COUNT; i++) m_anStatistics[i] = statistics[i];
}

void SkatGameData::InitStatistics() {
    for (int32_t& counter : m_anStatistics) counter = 0;
}

void SkatGameData::Validate() {
    const SkatGameData defaults;
    KeepInRange(m_nSkillLevel, SKAT_SKILL_POOR, SKAT_SKILL_EXPERT, defaults.m_nSkillLevel);
    KeepInRange(m_nGameType, SKAT_GAMETYPE_HANDS, SKAT_GAMETYPE_POINTS, defaults.m_nGameType);
    // The game type is settled first because the points rule below depends on it. A points game
    // with target 750 first falls back to 0 and then to 500; a hands game keeps the 0.
    if (!skat_gamedata::IsPointsTarget(m_nPointsToWin)) m_nPointsToWin = defaults.m_nPointsToWin;
    // A points game plays to a target the settings page offers: without one it would be over
    // before its first hand.
    if (m_nGameType == SKAT_GAMETYPE_POINTS && m_nPointsToWin == 0) m_nPointsToWin = 500;
    if (!skat_gamedata::IsHandsCount(m_nNumberOfHands)) m_nNumberOfHands = defaults.m_nNumberOfHands;
    KeepInRange(m_nRamschVersion, SKATR_NONE, SKATR_SCHIEBERAMSCH, defaults.m_nRamschVersion);
    uint8_t SkatGameData::*const flags[] = {
        &SkatGameData::m_bSkatToLastTrick,     &SkatGameData::m_bShootTheMoon,
        &SkatGameData::m_bFinishEarly,         &SkatGameData::m_bAllowSchenken,
        &SkatGameData::m_bAllowKontra,         &SkatGameData::m_bKontraOnlyOnBid18,
        &SkatGameData::m_bAlwaysAnnouncements, &SkatGameData::m_bCardSorting,
        &SkatGameData::m_bShowPointsTaken,     &SkatGameData::m_bShowKeys,
        &SkatGameData::m_bShowLegalAndWinning};
    for (uint8_t SkatGameData::*flag : flags) KeepInRange(this->*flag, 0, 1, defaults.*flag);
    for (int32_t& counter : m_anStatistics) KeepInRange(counter, 0, kStoredCountLimit, 0);
}
