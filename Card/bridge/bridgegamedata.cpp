/*
 * Resets options and statistics separately, and checks stored values against their limits. Option
 * defaults are read from a newly constructed object, so they are set in one place, the class
 * itself.
 */
#include "Card/bridge/bridgegamedata.h"

void BridgeGameData::InitOptions() {
    const BridgeGameData defaults;
    m_bFinishEarly = defaults.m_bFinishEarly;
    m_bSortAscending = defaults.m_bSortAscending;
    m_nGameType = defaults.m_nGameType;
    m_nDummyOption = defaults.m_nDummyOption;
    m_nSkill = defaults.m_nSkill;
}

void BridgeGameData::InitStatistics() {
    m_nRubbersPlayed = 0;
    m_nRubbersWon = 0;
    m_nNetPoints = 0;
}

void BridgeGameData::Validate() {
    const BridgeGameData defaults;
    KeepInRange(m_bFinishEarly, 0, 1, defaults.m_bFinishEarly);
    KeepInRange(m_bSortAscending, 0, 1, defaults.m_bSortAscending);
    KeepInRange(m_nGameType, BRIDGE_GAMETYPE_RUBBER, BRIDGE_GAMETYPE_FOURDEAL, defaults.m_nGameType);
    KeepInRange(m_nDummyOption, BRIDGE_DUMMY_NEVER, BRIDGE_DUMMY_DOUBLEDUMMY, defaults.m_nDummyOption);
    KeepInRange(m_nSkill, 1, 3, defaults.m_nSkill);
    // Must be checked before the rubbers won, as it is their upper limit: with 10 played, 0 to 10
    // won is accepted.
    KeepInRange(m_nRubbersPlayed, 0, kStoredCountLimit, defaults.m_nRubbersPlayed);
    // A rubber is won only once it is played.
    KeepInRange(m_nRubbersWon, 0, m_nRubbersPlayed, defaults.m_nRubbersWon);
}
