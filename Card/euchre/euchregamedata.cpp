/*
 * Maps the stored points option to a score target, and reads or changes the skill level of a raw
 * profile block through a temporary EuchreGameData.
 */
#include "Card/euchre/euchregamedata.h"

#include "kivlib/platform/kivassert.h"

int EuchreGameData::GetPointsNeededToWin() const {
    switch (m_nPointsToWin) {
        case 0:
            return 5;
        case 1:
            return 7;
        case 2:
            return 10;
        default:
            Assert("false", "euchregamedata", __LINE__);
            return 0;
    }
}

int GetEuchreSkillLevel(const uint8_t* block) {
    EuchreGameData data;
    if (block) data.Read(block, EUCHRE_GAME_DATA_SIZE);
    return data.m_nSkillLevel;
}

void SetEuchreSkillLevel(uint8_t* block, int skill) {
    EuchreGameData data;
    // Without a successful Read nothing is written, so the block keeps its bytes.
    if (!block || !data.Read(block, EUCHRE_GAME_DATA_SIZE)) return;
    data.m_nSkillLevel = skill;
    data.Write(block, EUCHRE_GAME_DATA_SIZE);
}
