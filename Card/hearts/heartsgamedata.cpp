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
    m_nLowestWinningScore = 100;
    m_nMoonsShot = 0;
}
