// Spite and Malice's stored data: an odd first byte picks the profile's block and the options
// played with, an even one a saved game, with the profile block saved beside it when the byte has
// the high bit set (else a new profile's), bit 32 a human south. A saved game the room takes as
// File > Restore Game takes it (its check, then its dry run) saves back the same bytes and is
// played on to its end with those options by the self-play, which checks every step; a profile
// block is validated and a game played with it counts without overflow.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Card/spite/spitegamedata.h"
#include "Card/spite/spitemodule.h"
#include "Card/spite/spiteroom.h"
#include "Card/spite/spiteselfplay.h"
#include "Card/spite/spitestate.h"
#include "tests/fuzz/fuzzplayon.h"

namespace {

constexpr int kTargets[3] = {25, 50, 100};

SpiteSelfPlayOptions OptionsOf(uint8_t mix) {
    SpiteSelfPlayOptions options;
    options.centerPiles = (mix & 2) != 0 ? 3 : 4;
    options.scoringMode = (mix & 4) != 0 ? SPITE_MATCH_PLAY : SPITE_SINGLE_GAMES;
    options.matchTarget = kTargets[(mix >> 3) % 3];
    options.humanSouth = (mix & 32) != 0;
    return options;
}

void SavedGame(uint8_t mix, const uint8_t* data, size_t size) {
    const dravo_fuzz::SavedBeside saved =
        dravo_fuzz::SavedBesideOrNew<SpiteGameData>(mix, data, size, SPITE_GAME_DATA_SIZE, SPITE_BLOCK_SIZE);
    if (!dravo_fuzz::RoomAccepts<SpiteRoom>(kSpiteModule, saved)) return;
    const std::vector<uint8_t> block =
        dravo_fuzz::AcceptedBlock<SpiteStateBlock, SPITE_BLOCK_SIZE>(saved.block.data(), saved.block.size());
    if (block.empty()) dravo_fuzz::Finding("the room takes a block the game refuses");
    dravo_fuzz::RequireSameBytes<SpiteStateBlock>(block);
    SpiteSelfPlayOptions options;
    options.humanSouth = (mix & 32) != 0;
    options.profile = saved.options.data();
    dravo_fuzz::RequirePlayedOn(SpiteSelfPlay(options).ResumeGame(saved.block, 11));
}

void Profile(uint8_t mix, const uint8_t* data, size_t size) {
    std::vector<uint8_t> profile =
        dravo_fuzz::ValidatedProfile<SpiteGameData>(dravo_fuzz::Block<SPITE_GAME_DATA_SIZE>(data, size));
    SpiteGameData before;
    before.Read(profile.data(), profile.size());
    // A short set or match: the counters are what is checked, not a long game.
    before.m_nGamesPerSet = before.m_nGamesPerSet > 2 ? 2 : before.m_nGamesPerSet;
    before.m_nMatchTarget = 25;
    before.Write(profile.data(), profile.size());
    SpiteSelfPlayOptions options = OptionsOf(mix);
    options.profile = profile.data();
    const SpiteSelfPlayResult result = SpiteSelfPlay(options).PlayGame(11);
    dravo_fuzz::RequirePlayedOn(result);
    const SpiteGameData& after = result.statistics;
    for (int32_t SpiteGameData::*counter : SpiteGameData::kCounters)
        if (after.*counter < before.*counter) dravo_fuzz::Finding("a statistic went back");
    for (const CardOptionRange<SpiteGameData>& option : SpiteGameData::kOptions)
        if (after.*option.field != before.*option.field) dravo_fuzz::Finding("an option changed in play");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return dravo_fuzz::SavedGameOrProfile(data, size, SavedGame, Profile);
}
