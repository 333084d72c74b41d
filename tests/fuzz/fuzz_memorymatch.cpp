// Memory Match's stored data: an odd first byte picks the profile's block, an even one a saved
// game, with the profile block saved beside it when the byte has the high bit set (else a new
// profile's); the byte's other bits pick the clicker played with. A saved game the room takes as
// File > Restore Game takes it (its check, then its dry run), restored into the rules as the room
// does, saves back the same bytes and is played on to its end by the self-play, which checks
// every turn; a profile block is validated, and the solo scores of a game played with its
// options are recorded without overflow.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Card/memorymatch/memorygamedata.h"
#include "Card/memorymatch/memorymodule.h"
#include "Card/memorymatch/memoryroom.h"
#include "Card/memorymatch/memoryselfplay.h"
#include "Card/memorymatch/memorystate.h"
#include "tests/fuzz/fuzzplayon.h"

namespace {

void SavedGame(uint8_t mix, const uint8_t* data, size_t size) {
    const dravo_fuzz::SavedBeside saved = dravo_fuzz::SavedBesideOrNew<MemoryGameData>(
        mix, data, size, MEMORY_GAME_DATA_SIZE, MEMORY_SAVE_RECORD_SIZE);
    if (!dravo_fuzz::RoomAccepts<MemoryRoom>(kMemoryMatchModule, saved)) return;
    const std::vector<uint8_t> block = dravo_fuzz::AcceptedBlock<MemorySaveRecord, MEMORY_SAVE_RECORD_SIZE>(
        saved.block.data(), saved.block.size());
    if (block.empty()) dravo_fuzz::Finding("the room takes a record the game refuses");
    dravo_fuzz::RequireSameBytes<MemorySaveRecord>(block);
    MemorySaveRecord record;
    record.Read(block.data(), block.size());
    // Restored as the room does, with the players its seats give; the state saves it back.
    MemorySelfPlayOptions options;
    options.options.players = record.m_nPlayers;
    options.perfectMemory = (mix & 2) != 0;
    options.saveEvery = (mix & 4) != 0 ? 3 : 0;
    MemoryState state;
    state.SetPlayerCount(record.m_nPlayers);
    state.Restore(record);
    MemorySaveRecord again;
    state.Save(again, record.m_nClockTicks);
    // A record written before the round's first seat was kept takes it from the restore.
    MemorySaveRecord expected = record;
    if (record.m_nStartingPlayer == 0) expected.m_nStartingPlayer = again.m_nStartingPlayer;
    std::vector<uint8_t> bytes(MEMORY_SAVE_RECORD_SIZE, 0), wanted(MEMORY_SAVE_RECORD_SIZE, 0);
    if (!again.Write(bytes.data(), bytes.size()) || !expected.Write(wanted.data(), wanted.size()) ||
        bytes != wanted)
        dravo_fuzz::Finding("a restored position saves other bytes");
    if (!MemorySaveRecord::Accepts(bytes.data(), bytes.size()))
        dravo_fuzz::Finding("a restored position saves a record the game refuses");
    dravo_fuzz::RequirePlayedOn(MemorySelfPlay(options).PlayFrom(record, 11));
}

void Profile(uint8_t mix, const uint8_t* data, size_t size) {
    const std::vector<uint8_t> profile =
        dravo_fuzz::ValidatedProfile<MemoryGameData>(dravo_fuzz::Block<MEMORY_GAME_DATA_SIZE>(data, size));
    MemoryGameData stored;
    stored.Read(profile.data(), profile.size());
    MemorySelfPlayOptions options;
    options.options.players = (mix & 2) != 0 ? 2 : 1;
    options.options.grid = stored.m_nGridSize;
    options.options.difficulty = stored.m_nDeckDifficulty;
    options.options.peek = stored.m_bPeek != 0;
    options.options.pairsToWin = stored.m_nPairsToWin;
    options.perfectMemory = (mix & 4) != 0;
    const MemorySelfPlayResult result = MemorySelfPlay(options).PlayGame(11);
    dravo_fuzz::RequirePlayedOn(result);
    const MemoryGameData before = stored;
    stored.RecordSoloScore(result.score);
    if (stored.m_nSoloGames < before.m_nSoloGames ||
        (result.score > 0 && stored.m_nSoloScoreTotal < before.m_nSoloScoreTotal) ||
        (result.score < 0 && stored.m_nSoloScoreTotal > before.m_nSoloScoreTotal))
        dravo_fuzz::Finding("a solo score counted the wrong way");
    std::vector<uint8_t> bytes(MEMORY_GAME_DATA_SIZE, 0);
    MemoryGameData again;
    if (!stored.Write(bytes.data(), bytes.size()) || !again.Read(bytes.data(), bytes.size()) ||
        again.m_nSoloScoreTotal != stored.m_nSoloScoreTotal)
        dravo_fuzz::Finding("a recorded block reads back other values");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return dravo_fuzz::SavedGameOrProfile(data, size, SavedGame, Profile);
}
