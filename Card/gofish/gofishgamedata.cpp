#include "Card/gofish/gofishgamedata.h"

#include <cstdint>

#include "kivlib/platform/bytefields.h"
#include "shell/gameregistry.h"

namespace {

template <class IO, class Data>
void TransferGameData(IO& io, Data& d) {
    io.Field(d.m_nSkill);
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

void GoFishGameData::Validate() {
    const GoFishGameData defaults;
    KeepInRange(m_nSkill, 1, 3, defaults.m_nSkill);
    KeepInRange(m_nGamesPlayed, 0, kMaxStoredCount, defaults.m_nGamesPlayed);
    KeepInRange(m_nGamesWon, 0, kMaxStoredCount, defaults.m_nGamesWon);
}

bool GoFishGameData::Read(const uint8_t* block, size_t size) {
    if (!block || size < GOFISH_GAME_DATA_SIZE) return false;
    GoFishGameData d;
    ByteReader reader(block, size);
    TransferGameData(reader, d);
    if (!reader.Ok()) return false;
    d.Validate();
    *this = d;
    return true;
}

bool GoFishGameData::Write(uint8_t* block, size_t size) const {
    if (!block || size < GOFISH_GAME_DATA_SIZE) return false;
    ByteWriter writer(block, size);
    TransferGameData(writer, *this);
    return writer.Ok();
}

bool GoFishGameData::InitGameDataBlock(uint8_t* block) {
    GoFishGameData d;
    if (!d.Read(block, GOFISH_GAME_DATA_SIZE)) return false;
    d.m_nSkill = GoFishGameData().m_nSkill;
    return d.Write(block, GOFISH_GAME_DATA_SIZE);
}

bool GoFishGameData::InitStatisticsBlock(uint8_t* block) {
    GoFishGameData d;
    if (!d.Read(block, GOFISH_GAME_DATA_SIZE)) return false;
    d.m_nGamesPlayed = 0;
    d.m_nGamesWon = 0;
    return d.Write(block, GOFISH_GAME_DATA_SIZE);
}

void RegisterGoFishGameData() {
    GameDataEntry entry;
    entry.nGame = GOFISH_GAME_NUMBER;
    entry.nDataSize = GOFISH_GAME_DATA_SIZE;
    entry.nMinPlayers = 4;
    entry.pfnInitGameData = &GoFishGameData::InitGameDataBlock;
    entry.pfnInitStatistics = &GoFishGameData::InitStatisticsBlock;
    RegisterGameData(entry);
}
