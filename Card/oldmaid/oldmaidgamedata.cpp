#include "Card/oldmaid/oldmaidgamedata.h"

#include <cstdint>

#include "kivlib/platform/bytefields.h"
#include "shell/gameregistry.h"

namespace {

template <class IO, class Data>
void TransferGameData(IO& io, Data& d) {
    io.Field(d.m_nTutorialMode);
    io.Field(d.m_nGamesPlayed);
    io.Field(d.m_nGamesLost);
}

// A counter is never negative; adding a game stops at the int32 limit.
constexpr int32_t kMaxStoredCount = INT32_MAX;

template <class T>
void KeepInRange(T& value, int32_t low, int32_t high, T fallback) {
    if (value < low || value > high) value = fallback;
}

}  // namespace

void OldMaidGameData::InitOptions() {
    m_nTutorialMode = OldMaidGameData().m_nTutorialMode;
}

void OldMaidGameData::InitStatistics() {
    m_nGamesPlayed = 0;
    m_nGamesLost = 0;
}

void OldMaidGameData::Validate() {
    const OldMaidGameData defaults;
    KeepInRange(m_nTutorialMode, 0, 1, defaults.m_nTutorialMode);
    KeepInRange(m_nGamesPlayed, 0, kMaxStoredCount, defaults.m_nGamesPlayed);
    KeepInRange(m_nGamesLost, 0, kMaxStoredCount, defaults.m_nGamesLost);
}

bool OldMaidGameData::Read(const uint8_t* block, size_t size) {
    if (!block || size < OLDMAID_GAME_DATA_SIZE) return false;
    OldMaidGameData d;
    ByteReader reader(block, size);
    TransferGameData(reader, d);
    if (!reader.Ok()) return false;
    d.Validate();
    *this = d;
    return true;
}

bool OldMaidGameData::Write(uint8_t* block, size_t size) const {
    if (!block || size < OLDMAID_GAME_DATA_SIZE) return false;
    ByteWriter writer(block, size);
    TransferGameData(writer, *this);
    return writer.Ok();
}

bool OldMaidGameData::InitGameDataBlock(uint8_t* block) {
    OldMaidGameData d;
    if (!d.Read(block, OLDMAID_GAME_DATA_SIZE)) return false;
    d.InitOptions();
    return d.Write(block, OLDMAID_GAME_DATA_SIZE);
}

bool OldMaidGameData::InitStatisticsBlock(uint8_t* block) {
    OldMaidGameData d;
    if (!d.Read(block, OLDMAID_GAME_DATA_SIZE)) return false;
    d.InitStatistics();
    return d.Write(block, OLDMAID_GAME_DATA_SIZE);
}

void RegisterOldMaidGameData() {
    GameDataEntry entry;
    entry.nGame = OLDMAID_GAME_NUMBER;
    entry.nDataSize = OLDMAID_GAME_DATA_SIZE;
    entry.nMinPlayers = 4;
    entry.pfnInitGameData = &OldMaidGameData::InitGameDataBlock;
    entry.pfnInitStatistics = &OldMaidGameData::InitStatisticsBlock;
    RegisterGameData(entry);
}
