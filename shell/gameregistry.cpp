/*
 * Holds one table of game rows for the whole process and answers questions about a game number
 * from it. Rows go in through RegisterGameData, and the lookups by number use Find, which gives
 * null for a number without a row. The size and seat lookups first test the range, so a gap inside
 * it gives 0 while a number outside it asserts.
 */
#include "shell/gameregistry.h"

#include <map>

#include "kivlib/platform/kivassert.h"

namespace {

// Every game registers its own row at the card shell's start.
std::map<int, GameDataEntry>& RegistryTable() {
    static std::map<int, GameDataEntry> table;
    return table;
}

const GameDataEntry* Find(int game) {
    auto it = RegistryTable().find(game);
    return it == RegistryTable().end() ? nullptr : &it->second;
}

}  // namespace

void RegisterGameData(const GameDataEntry& entry) {
    if (!KIV_ASSERT(entry.nGame >= 0 && entry.nDataSize >= 0)) return;
    RegistryTable()[entry.nGame] = entry;
}

void ResetGameDataRegistry() {
    RegistryTable().clear();
}

int GetNumberOfGames() {
    // The map is ordered by number, so its last key is the highest: rows 0 and 3 give 4 games,
    // with 1 and 2 as gaps.
    return RegistryTable().empty() ? 0 : RegistryTable().rbegin()->first + 1;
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
