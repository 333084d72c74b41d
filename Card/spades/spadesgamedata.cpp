/*
 * Resets and checks the Spades profile block. The defaults come from a freshly built
 * SpadesGameData, so the header's member initialisers are the one place to change them. Options
 * and statistics are reset apart, and neither reset touches the other's fields.
 */
#include "Card/spades/spadesgamedata.h"

void SpadesGameData::InitOptions() {
    const SpadesGameData defaults;
    m_bFinishEarly = defaults.m_bFinishEarly;
    m_nWinningScore = defaults.m_nWinningScore;
    m_nLosingScore = defaults.m_nLosingScore;
    m_bSortAscending = defaults.m_bSortAscending;
    m_nSkillLevel = defaults.m_nSkillLevel;
}

void SpadesGameData::InitStatistics() {
    for (int32_t SpadesGameData::*counter :
         {&SpadesGameData::m_nGamesPlayed, &SpadesGameData::m_nGamesWon, &SpadesGameData::m_nNilBids,
          &SpadesGameData::m_nNilBidsMade, &SpadesGameData::m_nDoubleNilBids,
          &SpadesGameData::m_nDoubleNilBidsMade})
        this->*counter = 0;
}

// A bad value gets its default, not the nearest bound: a losing score of -450 becomes -300, not
// -400. A counter below 0 or above kStoredCountLimit starts again from 0.
void SpadesGameData::Validate() {
    const SpadesGameData defaults;
    KeepInRange(m_bFinishEarly, 0, 1, defaults.m_bFinishEarly);
    KeepInRange(m_bSortAscending, 0, 1, defaults.m_bSortAscending);
    // The options page offers 250 to 1000 and -100 to -400 in steps; any value in those
    // bounds still plays.
    KeepInRange(m_nWinningScore, 250, 1000, defaults.m_nWinningScore);
    KeepInRange(m_nLosingScore, -400, -100, defaults.m_nLosingScore);
    KeepInRange(m_nSkillLevel, 1, 3, defaults.m_nSkillLevel);
    for (int32_t SpadesGameData::*counter :
         {&SpadesGameData::m_nGamesPlayed, &SpadesGameData::m_nGamesWon, &SpadesGameData::m_nNilBids,
          &SpadesGameData::m_nNilBidsMade, &SpadesGameData::m_nDoubleNilBids,
          &SpadesGameData::m_nDoubleNilBidsMade})
        KeepInRange(this->*counter, 0, kStoredCountLimit, defaults.*counter);
}
