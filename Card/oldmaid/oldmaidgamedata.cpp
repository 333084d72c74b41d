#include "Card/oldmaid/oldmaidgamedata.h"

#include "kivlib/platform/bytefields.h"
#include "shell/gameregistry.h"

namespace {

template <class IO, class Data>
void TransferGameData(IO& io, Data& d) {
    io.Field(d.m_nTutorialMode);
    io.Field(d.m_nGamesPlayed);
    io.Field(d.m_nGamesLost);
}

}  // namespace

void OldMaidGameData::InitOptions() {
    m_nTutorialMode = OldMaidGameData().m_nTutorialMode;
}

void OldMaidGameData::InitStatistics() {
    m_nGamesPlayed = 0;
    m_nGamesLost = 0;
}

bool OldMaidGameData::Read(const uint8_t* block, size_t size) {
    if (!block || size < OLDMAID_GAME_DATA_SIZE) return false;
    OldMaidGameData d;
    ByteReader reader(block, size);
    TransferGameData(reader, d);
    if (!reader.Ok()) return false;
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
