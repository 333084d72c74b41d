#include "Card/crazyeights/crazyeightsgamedata.h"

#include "Card/crazyeights/crazyeightsswitches.h"

void CrazyGameData::InitOptions() {
    const CrazyGameData defaults;
    m_nGameType = defaults.m_nGameType;
    m_bAutoDraw = defaults.m_bAutoDraw;
    // Mau-Mau's single draw empties the pile quickly: the discards go back from the start.
    m_bReshuffle = GetCrazySwitches().mauMauRules ? 1 : defaults.m_bReshuffle;
    m_nScoreTarget = defaults.m_nScoreTarget;
    m_nSkillLevel = defaults.m_nSkillLevel;
}

void CrazyGameData::InitStatistics() {
    m_nGamesPlayed = 0;
    m_nGamesWon = 0;
}

void CrazyGameData::Validate() {
    const CrazyGameData defaults;
    KeepInRange(m_nGameType, CRAZY_GAMETYPE_NORMAL, CRAZY_GAMETYPE_VERYCRAZY, defaults.m_nGameType);
    KeepInRange(m_bAutoDraw, 0, 1, defaults.m_bAutoDraw);
    KeepInRange(m_bReshuffle, 0, 1, defaults.m_bReshuffle);
    // No scoring, or 100 to 400 in steps of 100 (the settings page's item times 100).
    if (m_nScoreTarget % 100 != 0) m_nScoreTarget = defaults.m_nScoreTarget;
    KeepInRange(m_nScoreTarget, 0, 400, defaults.m_nScoreTarget);
    KeepInRange(m_nSkillLevel, CRAZY_SKILL_BEGINNER, CRAZY_SKILL_EXPERT, defaults.m_nSkillLevel);
    KeepInRange(m_nGamesPlayed, 0, kStoredCountLimit, defaults.m_nGamesPlayed);
    KeepInRange(m_nGamesWon, 0, kStoredCountLimit, defaults.m_nGamesWon);
}
