// Crook's stored data: the first byte picks the saved game or the profile's Crook block and the
// seats and variation played with; the rest is the block. A saved game Crook accepts saves back
// the same bytes and is played on to its end by the self-play, which checks every step; a
// profile block is validated and a game played with it counts without overflow.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Card/crook/crookgamedata.h"
#include "Card/crook/crookselfplay.h"
#include "Card/crook/crookstate.h"
#include "tests/fuzz/fuzzplayon.h"

namespace {

CrookSelfPlayOptions OptionsOf(uint8_t mix) {
    CrookSelfPlayOptions options;
    options.players = 2 + (mix >> 1) % 3;
    options.variation = (mix & 8) != 0 ? CROOK_TOURNAMENT : CROOK_QUICK_PLAY;
    options.humanSouth = (mix & 16) != 0;
    options.rewards = (mix & 32) != 0;
    return options;
}

void SavedGame(uint8_t mix, const uint8_t* data, size_t size) {
    const std::vector<uint8_t> block = dravo_fuzz::AcceptedBlock<CrookRecord, CROOK_RECORD_SIZE>(data, size);
    if (block.empty()) return;
    dravo_fuzz::RequireSameBytes<CrookRecord>(block);
    CrookRecord record;
    record.Read(block.data(), block.size());
    // The room's seats and variation are the game's own.
    CrookSelfPlayOptions options = OptionsOf(mix);
    if (record.m_nPlayers != 0) options.players = record.m_nPlayers;
    options.variation = record.m_nVariation;
    dravo_fuzz::RequirePlayedOn(CrookSelfPlay(options).ResumeGame(block, 7));
}

void Profile(uint8_t mix, const uint8_t* data, size_t size) {
    const std::vector<uint8_t> profile =
        dravo_fuzz::ValidatedProfile<CrookGameData>(dravo_fuzz::Block<CROOK_GAME_DATA_SIZE>(data, size));
    CrookGameData before;
    before.Read(profile.data(), profile.size());
    CrookSelfPlayOptions options = OptionsOf(mix);
    options.humanSouth = true;
    options.variation = before.m_nVariation;
    options.profile = profile.data();
    const CrookSelfPlayResult result = CrookSelfPlay(options).PlayGame(11);
    dravo_fuzz::RequirePlayedOn(result);
    const CrookGameData& after = result.statistics;
    if (after.m_nGamesPlayed < before.m_nGamesPlayed || after.m_nGamesWon < before.m_nGamesWon ||
        after.m_nGamesTied < before.m_nGamesTied || after.m_nVariation != before.m_nVariation)
        dravo_fuzz::Finding("the statistics went back or the variation changed");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return dravo_fuzz::SavedGameOrProfile(data, size, SavedGame, Profile);
}
