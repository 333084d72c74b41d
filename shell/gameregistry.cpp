#include "shell/gameregistry.h"

#include <map>

#include "kivlib/ossvc.h"

namespace {

void PutInt32(uint8_t* p, int32_t v) {
    uint32_t u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; i++) p[i] = static_cast<uint8_t>(u >> (8 * i));
}

// The shipped games' blocks; each game replaces its row with its own when it registers.
bool HeartsInitGameData(uint8_t* b) {
    if (!b) return false;
    b[0] = 1;             // the queen of spades breaks hearts
    b[1] = 0;             // no points on the first trick
    b[2] = 1;             // the two of clubs leads
    PutInt32(b + 4, 1);   // passing alternates
    b[8] = 0;             // no jack of diamonds bonus
    b[9] = 1;             // finishing a hand early allowed
    b[10] = 0;            // sort descending
    PutInt32(b + 12, 2);  // skill: intermediate
    return true;
}

bool HeartsInitStatistics(uint8_t* b) {
    if (!b) return false;
    PutInt32(b + 16, 0);    // games played
    PutInt32(b + 20, 0);    // games won
    PutInt32(b + 24, 100);  // lowest winning score
    PutInt32(b + 28, 0);    // moons shot
    return true;
}

std::map<int, GameDataEntry> ShippedTable() {
    std::map<int, GameDataEntry> table;
    table[0] = {0, 32, 4, HeartsInitGameData, HeartsInitStatistics};
    return table;
}

std::map<int, GameDataEntry>& Table() {
    static std::map<int, GameDataEntry> table = ShippedTable();
    return table;
}

const GameDataEntry* Find(int game) {
    auto it = Table().find(game);
    return it == Table().end() ? nullptr : &it->second;
}

}  // namespace

void RegisterGameData(const GameDataEntry& entry) {
    if (!KIV_ASSERT(entry.nGame >= 0 && entry.nDataSize >= 0)) return;
    Table()[entry.nGame] = entry;
}

void ResetGameDataRegistry() {
    Table() = ShippedTable();
}

int GetNumberOfGames() {
    return Table().empty() ? 0 : Table().rbegin()->first + 1;
}

bool IsRegisteredGame(int game) {
    return Find(game) != nullptr;
}

int GetSizeOfGameSpecificSettings(int game) {
    if (game < 0 || game >= GetNumberOfGames()) {
        KIV_ASSERT(false);
        return 1;
    }
    const GameDataEntry* entry = Find(game);
    return entry ? entry->nDataSize : 0;
}

int GetGameMinPlayers(int game) {
    if (game < 0 || game >= GetNumberOfGames()) {
        KIV_ASSERT(false);
        return 4;
    }
    const GameDataEntry* entry = Find(game);
    return entry ? entry->nMinPlayers : 0;
}

void SetGamePlayerData(int game, uint8_t* block) {
    const GameDataEntry* entry = Find(game);
    if (!KIV_ASSERT(entry)) return;
    if (entry->pfnInitGameData) entry->pfnInitGameData(block);
    if (entry->pfnInitStatistics) entry->pfnInitStatistics(block);
}

void InitGameStatistics(int game, uint8_t* block) {
    const GameDataEntry* entry = Find(game);
    if (!KIV_ASSERT(entry)) return;
    if (entry->pfnInitStatistics) entry->pfnInitStatistics(block);
}

const ProductProfileDefaults& GetProductProfileDefaults() {
    static const ProductProfileDefaults defaults;
    return defaults;
}
