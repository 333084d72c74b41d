// War's stored data: an odd first byte picks the profile's War block, an even one a saved game,
// with the profile block saved beside it when the byte has the high bit set (else a new
// profile's); the byte's other bits pick the seats and options played with. A saved game the
// room takes as File > Restore Game takes it (its check, then its dry run) saves back the same
// bytes and is played on to its end with those options by the self-play, which checks every
// step; a profile block is validated and a game played with it counts without overflow.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Card/war/wargamedata.h"
#include "Card/war/warmodule.h"
#include "Card/war/warroom.h"
#include "Card/war/warselfplay.h"
#include "Card/war/warstate.h"
#include "tests/fuzz/fuzzplayon.h"

namespace {

constexpr int kWarsToWin[4] = {0, 3, 6, 9};

WarSelfPlayOptions OptionsOf(uint8_t mix) {
    WarSelfPlayOptions options;
    options.warsToWin = kWarsToWin[(mix >> 1) % 4];
    options.humanSouth = (mix & 8) != 0;
    options.humanNorth = (mix & 16) != 0;
    options.rewards = (mix & 32) != 0;
    return options;
}

void SavedGame(uint8_t mix, const uint8_t* data, size_t size) {
    const dravo_fuzz::SavedBeside saved =
        dravo_fuzz::SavedBesideOrNew<WarGameData>(mix, data, size, WAR_GAME_DATA_SIZE, WAR_RECORD_SIZE);
    if (!dravo_fuzz::RoomAccepts<WarRoom>(kWarModule, saved)) return;
    const std::vector<uint8_t> block =
        dravo_fuzz::AcceptedBlock<WarRecord, WAR_RECORD_SIZE>(saved.block.data(), saved.block.size());
    if (block.empty()) dravo_fuzz::Finding("the room takes a record the game refuses");
    dravo_fuzz::RequireSameBytes<WarRecord>(block);
    WarSelfPlayOptions options = OptionsOf(mix);
    options.profile = saved.options.data();
    dravo_fuzz::RequirePlayedOn(WarSelfPlay(options).ResumeGame(saved.block, 11));
}

void Profile(uint8_t mix, const uint8_t* data, size_t size) {
    const std::vector<uint8_t> profile =
        dravo_fuzz::ValidatedProfile<WarGameData>(dravo_fuzz::Block<WAR_GAME_DATA_SIZE>(data, size));
    WarGameData before;
    before.Read(profile.data(), profile.size());
    WarSelfPlayOptions options = OptionsOf(mix);
    options.warsToWin = before.m_nWarsToWin;
    options.humanSouth = true;
    options.profile = profile.data();
    const WarSelfPlayResult result = WarSelfPlay(options).PlayGame(11);
    dravo_fuzz::RequirePlayedOn(result);
    const WarGameData& after = result.statistics[WAR_SOUTH];
    if (after.m_nGamesPlayed < before.m_nGamesPlayed || after.m_nGamesWon < before.m_nGamesWon ||
        after.m_nGamesTied < before.m_nGamesTied || after.m_nWarsToWin != before.m_nWarsToWin)
        dravo_fuzz::Finding("the statistics went back or the options changed");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return dravo_fuzz::SavedGameOrProfile(data, size, SavedGame, Profile);
}
