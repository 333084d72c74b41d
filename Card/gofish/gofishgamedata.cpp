#include "Card/gofish/gofishgamedata.h"

void GoFishGameData::InitOptions() {
    m_nSkill = GoFishGameData().m_nSkill;
}

void GoFishGameData::InitStatistics() {
    m_nGamesPlayed = 0;
    m_nGamesWon = 0;
}
