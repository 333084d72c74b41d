#include "Card/hearts/heartsgamedata.h"

#include <cstdint>

#include "kivlib/platform/bytefields.h"
#include "shell/gameregistry.h"

namespace {

template <class IO, class Data>
void TransferGameData(IO& io, Data& d) {
    io.Field(d.m_bQueenBreaksHearts);
    io.Field(d.m_bPointsOnFirstTrick);
    io.Field(d.m_bTwoOfClubsLeads);
    io.Pad(1);
    io.Field(d.m_nPassing);
    io.Field(d.m_bJackDiamondsIsBonus);
    io.Field(d.m_bAllowFinishEarly);
    io.Field(d.m_bSortAscending);
    io.Pad(1);
    io.Field(d.m_nSkillLevel);
    io.Field(d.m_nGamesPlayed);
    io.Field(d.m_nGamesWon);
    io.Field(d.m_nLowestWinningScore);
    io.Field(d.m_nMoonsShot);
}

// A counter is never negative; adding a game stops at the int32 limit.
constexpr int32_t kMaxStoredCount = INT32_MAX;

template <class T>
void KeepInRange(T& value, int32_t low, int32_t high, T fallback) {
    if (value < low || value > high) value = fallback;
}

}  // namespace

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

void HeartsGameData::Validate() {
    const HeartsGameData defaults;
    for (int8_t HeartsGameData::*flag :
         {&HeartsGameData::m_bQueenBreaksHearts, &HeartsGameData::m_bPointsOnFirstTrick,
          &HeartsGameData::m_bTwoOfClubsLeads, &HeartsGameData::m_bJackDiamondsIsBonus,
          &HeartsGameData::m_bAllowFinishEarly, &HeartsGameData::m_bSortAscending})
        KeepInRange(this->*flag, 0, 1, defaults.*flag);
    KeepInRange(m_nPassing, HEARTS_PASSING_ALWAYSLEFT, HEARTS_PASSING_NEVER, defaults.m_nPassing);
    KeepInRange(m_nSkillLevel, 1, 3, defaults.m_nSkillLevel);
    KeepInRange(m_nGamesPlayed, 0, kMaxStoredCount, defaults.m_nGamesPlayed);
    KeepInRange(m_nGamesWon, 0, kMaxStoredCount, defaults.m_nGamesWon);
    KeepInRange(m_nMoonsShot, 0, kMaxStoredCount, defaults.m_nMoonsShot);
    // A winner holds less than the 100 that ends the game; at most 10 points a hand below 0.
    KeepInRange(m_nLowestWinningScore, -10 * 1000, 100, defaults.m_nLowestWinningScore);
}

bool HeartsGameData::Read(const uint8_t* block, size_t size) {
    if (!block || size < HEARTS_GAME_DATA_SIZE) return false;
    HeartsGameData d;
    ByteReader reader(block, size);
    TransferGameData(reader, d);
    if (!reader.Ok()) return false;
    d.Validate();
    *this = d;
    return true;
}

bool HeartsGameData::Write(uint8_t* block, size_t size) const {
    if (!block || size < HEARTS_GAME_DATA_SIZE) return false;
    ByteWriter writer(block, size);
    TransferGameData(writer, *this);
    return writer.Ok();
}

bool HeartsGameData::InitGameDataBlock(uint8_t* block) {
    HeartsGameData d;
    if (!d.Read(block, HEARTS_GAME_DATA_SIZE)) return false;
    d.InitOptions();
    return d.Write(block, HEARTS_GAME_DATA_SIZE);
}

bool HeartsGameData::InitStatisticsBlock(uint8_t* block) {
    HeartsGameData d;
    if (!d.Read(block, HEARTS_GAME_DATA_SIZE)) return false;
    d.InitStatistics();
    return d.Write(block, HEARTS_GAME_DATA_SIZE);
}

void RegisterHeartsGameData() {
    GameDataEntry entry;
    entry.nGame = HEARTS_GAME_NUMBER;
    entry.nDataSize = HEARTS_GAME_DATA_SIZE;
    entry.nMinPlayers = 4;
    entry.pfnInitGameData = &HeartsGameData::InitGameDataBlock;
    entry.pfnInitStatistics = &HeartsGameData::InitStatisticsBlock;
    RegisterGameData(entry);
}
