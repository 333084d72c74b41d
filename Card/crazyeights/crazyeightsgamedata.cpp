#include "Card/crazyeights/crazyeightsgamedata.h"

void CrazyGameData::InitOptions() {
    const CrazyGameData defaults;
    m_nGameType = defaults.m_nGameType;
    m_bAutoDraw = defaults.m_bAutoDraw;
    m_bReshuffle = defaults.m_bReshuffle;
    m_nScoreTarget = defaults.m_nScoreTarget;
    m_nSkillLevel = defaults.m_nSkillLevel;
}

void CrazyGameData::InitStatistics() {
    m_nGamesPlayed = 0;
    m_nGamesWon = 0;
}
