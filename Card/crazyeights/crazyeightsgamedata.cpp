#include "Card/crazyeights/crazyeightsgamedata.h"

#include <cstdint>

#include "kivlib/platform/bytefields.h"
#include "shell/gameregistry.h"

namespace {

template <class IO, class Data>
void TransferGameData(IO& io, Data& d) {
    io.Field(d.m_nGameType);
    io.Field(d.m_bAutoDraw);
    io.Field(d.m_bReshuffle);
    io.Pad(2);
    io.Field(d.m_nScoreTarget);
    io.Field(d.m_nSkillLevel);
    io.Field(d.m_nGamesPlayed);
    io.Field(d.m_nGamesWon);
}

// A counter is never negative; adding a game stops at the int32 limit.
constexpr int32_t kMaxStoredCount = INT32_MAX;

template <class T>
void KeepInRange(T& value, int32_t low, int32_t high, T fallback) {
    if (value < low || value > high) value = fallback;
}

}  // namespace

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

void CrazyGameData::Validate() {
    const CrazyGameData defaults;
    KeepInRange(m_nGameType, CRAZY_GAMETYPE_NORMAL, CRAZY_GAMETYPE_VERYCRAZY, defaults.m_nGameType);
    KeepInRange(m_bAutoDraw, 0, 1, defaults.m_bAutoDraw);
    KeepInRange(m_bReshuffle, 0, 1, defaults.m_bReshuffle);
    // No scoring, or 100 to 400 in steps of 100 (the settings page's item times 100).
    if (m_nScoreTarget % 100 != 0) m_nScoreTarget = defaults.m_nScoreTarget;
    KeepInRange(m_nScoreTarget, 0, 400, defaults.m_nScoreTarget);
    KeepInRange(m_nSkillLevel, CRAZY_SKILL_BEGINNER, CRAZY_SKILL_EXPERT, defaults.m_nSkillLevel);
    KeepInRange(m_nGamesPlayed, 0, kMaxStoredCount, defaults.m_nGamesPlayed);
    KeepInRange(m_nGamesWon, 0, kMaxStoredCount, defaults.m_nGamesWon);
}

bool CrazyGameData::Read(const uint8_t* block, size_t size) {
    if (!block || size < CRAZY_GAME_DATA_SIZE) return false;
    CrazyGameData d;
    ByteReader reader(block, size);
    TransferGameData(reader, d);
    if (!reader.Ok()) return false;
    d.Validate();
    *this = d;
    return true;
}

bool CrazyGameData::Write(uint8_t* block, size_t size) const {
    if (!block || size < CRAZY_GAME_DATA_SIZE) return false;
    ByteWriter writer(block, size);
    TransferGameData(writer, *this);
    return writer.Ok();
}

bool CrazyGameData::InitGameDataBlock(uint8_t* block) {
    CrazyGameData d;
    if (!d.Read(block, CRAZY_GAME_DATA_SIZE)) return false;
    d.InitOptions();
    return d.Write(block, CRAZY_GAME_DATA_SIZE);
}

bool CrazyGameData::InitStatisticsBlock(uint8_t* block) {
    CrazyGameData d;
    if (!d.Read(block, CRAZY_GAME_DATA_SIZE)) return false;
    d.InitStatistics();
    return d.Write(block, CRAZY_GAME_DATA_SIZE);
}

void RegisterCrazyEightsGameData() {
    GameDataEntry entry;
    entry.nGame = CRAZY_GAME_NUMBER;
    entry.nDataSize = CRAZY_GAME_DATA_SIZE;
    entry.nMinPlayers = 4;
    entry.pfnInitGameData = &CrazyGameData::InitGameDataBlock;
    entry.pfnInitStatistics = &CrazyGameData::InitStatisticsBlock;
    RegisterGameData(entry);
}
