#include "Card/oldmaid/oldmaidgamedata.h"

void OldMaidGameData::InitOptions() {
    m_nTutorialMode = OldMaidGameData().m_nTutorialMode;
}

void OldMaidGameData::InitStatistics() {
    m_nGamesPlayed = 0;
    m_nGamesLost = 0;
}
