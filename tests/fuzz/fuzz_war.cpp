// War's stored data: the first byte picks the saved game or the profile's War block and the
// seats and options played with; the rest is the block. A saved game War accepts saves back the
// same bytes and is played on to its end by the self-play, which checks every step; a profile
// block is validated and a game played with it counts without overflow.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Card/war/wargamedata.h"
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
    const std::vector<uint8_t> block = dravo_fuzz::AcceptedBlock<WarRecord, WAR_RECORD_SIZE>(data, size);
    if (block.empty()) return;
    dravo_fuzz::RequireSameBytes<WarRecord>(block);
    WarRecord record;
    record.Read(block.data(), block.size());
    WarSelfPlayOptions options = OptionsOf(mix);
    // A seat past the option's wars has won before the position could arise under it.
    for (const WarSeatRecord& seat : record.m_aSeats)
        if (options.warsToWin != 0 && seat.m_nWarsWon >= options.warsToWin) options.warsToWin = 0;
    dravo_fuzz::RequirePlayedOn(WarSelfPlay(options).ResumeGame(block, 7));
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
