/*
 * Resets, repairs and copies the profile's Rummy 500 options, taking replacement values from a
 * default-constructed RummyGameData so that the defaults stand in one place.
 */
#include "Card/rummy500/rummygamedata.h"

void RummyGameData::InitOptions() {
    // The whole struct is overwritten below, so the two counts are set aside first and put back
    // afterwards.
    const RummyGameData defaults;
    const int32_t gamesPlayed = m_nGamesPlayed;
    const int32_t gamesWon = m_nGamesWon;
    *this = defaults;
    m_nGamesPlayed = gamesPlayed;
    m_nGamesWon = gamesWon;
}

void RummyGameData::InitStatistics() {
    m_nGamesPlayed = 0;
    m_nGamesWon = 0;
}

void RummyGameData::Validate() {
    const RummyGameData defaults;
    // A value out of range is replaced, not clamped: a skill level of 7 becomes 2, not 3.
    KeepInRange(m_nSkillLevel, 1, 3, defaults.m_nSkillLevel);
    for (uint8_t RummyGameData::*flag :
         {&RummyGameData::m_bReserved4, &RummyGameData::m_bReserved5, &RummyGameData::m_bTopDiscardMustMeld,
          &RummyGameData::m_bPassOnEmptyStock, &RummyGameData::m_bReserved8,
          &RummyGameData::m_bWinnerAddsPoints, &RummyGameData::m_bLowCardsFive,
          &RummyGameData::m_bAceAtBothEnds, &RummyGameData::m_bWarnBadPick, &RummyGameData::m_bReserved13})
        KeepInRange(this->*flag, 0, 1, defaults.*flag);
    KeepInRange(m_nGamesPlayed, 0, kStoredCountLimit, defaults.m_nGamesPlayed);
    KeepInRange(m_nGamesWon, 0, kStoredCountLimit, defaults.m_nGamesWon);
}

// Copied field by field because a plain assignment would also carry over the statistics and the
// warning flag; a new option needs its own line here.
void RummyGameData::CopyOptions(const RummyGameData& from, RummyGameData& to) {
    to.m_nSkillLevel = from.m_nSkillLevel;
    to.m_bReserved4 = from.m_bReserved4;
    to.m_bReserved5 = from.m_bReserved5;
    to.m_bTopDiscardMustMeld = from.m_bTopDiscardMustMeld;
    to.m_bPassOnEmptyStock = from.m_bPassOnEmptyStock;
    to.m_bReserved8 = from.m_bReserved8;
    to.m_bWinnerAddsPoints = from.m_bWinnerAddsPoints;
    to.m_bLowCardsFive = from.m_bLowCardsFive;
    to.m_bAceAtBothEnds = from.m_bAceAtBothEnds;
}
