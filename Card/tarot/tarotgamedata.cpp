/*
 * Resets and checks the Tarot options and statistics. A default-constructed TarotGameData is the
 * one source of the defaults, so a changed initializer in the struct reaches both the reset and
 * the check. Options and counters are reset apart, while Validate goes over both.
 */
#include "Card/tarot/tarotgamedata.h"

#include <utility>

namespace tarot_gamedata {

// InitStatistics and Validate both walk this list, so a counter left out of it would be neither
// zeroed nor range-checked.
constexpr int32_t TarotGameData::*kCounters[] = {&TarotGameData::m_nGamesPlayed, &TarotGameData::m_nGamesWon,
                                                 &TarotGameData::m_nSlamsBid, &TarotGameData::m_nSlamsMade,
                                                 &TarotGameData::m_nPoigneesDeclared};

}  // namespace tarot_gamedata

// Leaves the five counters alone, so resetting the options keeps the player's statistics.
void TarotGameData::InitOptions() {
    const TarotGameData defaults;
    m_bSortAscending = defaults.m_bSortAscending;
    m_bFinishEarly = defaults.m_bFinishEarly;
    m_bTakerLeads = defaults.m_bTakerLeads;
    m_bAllowMisere = defaults.m_bAllowMisere;
    m_bDeclareBeforePlaying = defaults.m_bDeclareBeforePlaying;
    m_bShowPointsTaken = defaults.m_bShowPointsTaken;
    m_bShowCardValues = defaults.m_bShowCardValues;
    m_bShowLegalPlays = defaults.m_bShowLegalPlays;
    m_nEndOfGame = defaults.m_nEndOfGame;
    m_nHands = defaults.m_nHands;
    m_nWinningScore = defaults.m_nWinningScore;
    m_nCardBack = defaults.m_nCardBack;
    m_nSkillLevel = defaults.m_nSkillLevel;
}

void TarotGameData::InitStatistics() {
    for (int32_t TarotGameData::*counter : tarot_gamedata::kCounters) this->*counter = 0;
}

void TarotGameData::Validate() {
    const TarotGameData defaults;
    const std::pair<uint8_t TarotGameData::*, uint8_t> flags[] = {
        {&TarotGameData::m_bSortAscending, defaults.m_bSortAscending},
        {&TarotGameData::m_bFinishEarly, defaults.m_bFinishEarly},
        {&TarotGameData::m_bTakerLeads, defaults.m_bTakerLeads},
        {&TarotGameData::m_bAllowMisere, defaults.m_bAllowMisere},
        {&TarotGameData::m_bDeclareBeforePlaying, defaults.m_bDeclareBeforePlaying},
        {&TarotGameData::m_bShowPointsTaken, defaults.m_bShowPointsTaken},
        {&TarotGameData::m_bShowCardValues, defaults.m_bShowCardValues},
        {&TarotGameData::m_bShowLegalPlays, defaults.m_bShowLegalPlays},
    };
    // A flag byte other than 0 or 1 takes its own default, not simply 1: a 7 in m_bShowPointsTaken
    // becomes 1, but in m_bSortAscending 0.
    for (const auto& [flag, fallback] : flags) KeepInRange(this->*flag, 0, 1, fallback);
    KeepInRange(m_nEndOfGame, TAROT_END_HANDS, TAROT_END_SCORE, defaults.m_nEndOfGame);
    // The options page offers 8 or 20 hands and 500 or 1000 points only.
    if (m_nHands != 8 && m_nHands != 20) m_nHands = defaults.m_nHands;
    // A range check would let 750 through; here it becomes 1000.
    if (m_nWinningScore != 500 && m_nWinningScore != 1000) m_nWinningScore = defaults.m_nWinningScore;
    // Set without a test, since there is no other back to choose.
    m_nCardBack = defaults.m_nCardBack;
    KeepInRange(m_nSkillLevel, 1, 3, defaults.m_nSkillLevel);
    for (int32_t TarotGameData::*counter : tarot_gamedata::kCounters)
        KeepInRange(this->*counter, 0, kStoredCountLimit, defaults.*counter);
}
