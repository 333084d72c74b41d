/*
 * Resets and repairs the Hearts profile data. Options and statistics are reset separately, so
 * restoring the options keeps the player's counts, and clearing the counts keeps the options.
 * Validate covers both groups and falls back on the struct's member initializers.
 */
#include "Card/hearts/heartsgamedata.h"

void HeartsGameData::InitOptions() {
    HeartsGameData defaults;
    m_bQueenBreaksHearts = defaults.m_bQueenBreaksHearts;
    m_bPointsOnFirstTrick = defaults.m_bPointsOnFirstTrick;
    m_bTwoOfClubsLeads = defaults.m_bTwoOfClubsLeads;
    m_nPassing = defaults.m_nPassing;
    m_bJackDiamondsIsBonus = defaults.m_bJackDiamondsIsBonus;
    m_bAllowFinishEarly = defaults.m_bAllowFinishEarly;
    m_bSortAscending = defaults.m_bSortAscending;
    m_nSkillLevel = defaults.m_nSkillLevel;
}

void HeartsGameData::InitStatistics() {
    m_nGamesPlayed = 0;
    m_nGamesWon = 0;
    // The upper end of the range in Validate, so a freshly reset block passes it unchanged.
    m_nLowestWinningScore = 100;
    m_nMoonsShot = 0;
}

// An out-of-range value gets the default, not the nearest limit: a skill level of 7 becomes 2, not
// 3.
void HeartsGameData::Validate() {
    const HeartsGameData defaults;
    for (int8_t HeartsGameData::*flag :
         {&HeartsGameData::m_bQueenBreaksHearts, &HeartsGameData::m_bPointsOnFirstTrick,
          &HeartsGameData::m_bTwoOfClubsLeads, &HeartsGameData::m_bJackDiamondsIsBonus,
          &HeartsGameData::m_bAllowFinishEarly, &HeartsGameData::m_bSortAscending})
        KeepInRange(this->*flag, 0, 1, defaults.*flag);
    KeepInRange(m_nPassing, HEARTS_PASSING_ALWAYSLEFT, HEARTS_PASSING_NEVER, defaults.m_nPassing);
    KeepInRange(m_nSkillLevel, 1, 3, defaults.m_nSkillLevel);
    KeepInRange(m_nGamesPlayed, 0, kStoredCountLimit, defaults.m_nGamesPlayed);
    KeepInRange(m_nGamesWon, 0, kStoredCountLimit, defaults.m_nGamesWon);
    KeepInRange(m_nMoonsShot, 0, kStoredCountLimit, defaults.m_nMoonsShot);
    // A winner holds less than the 100 that ends the game; at most 10 points a hand below 0.
    KeepInRange(m_nLowestWinningScore, -10 * 1000, 100, defaults.m_nLowestWinningScore);
}
