// SpaceFlight's stored data: an odd first byte picks the profile's block, an even one a saved
// game, with the profile block saved beside it when the byte has the high bit set (else a new
// profile's); the byte's other bits pick the human seats and rewards the game is played on with.
// A saved game the room takes as File > Restore Game takes it (its check, then its dry run)
// saves back the same bytes and is played on to its end with those options by the self-play,
// which checks every step; a profile block is validated and a game played with it counts
// without overflow.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Card/spaceflight/spaceflightgamedata.h"
#include "Card/spaceflight/spaceflightmodule.h"
#include "Card/spaceflight/spaceflightroom.h"
#include "Card/spaceflight/spaceflightselfplay.h"
#include "Card/spaceflight/spaceflightstate.h"
#include "tests/fuzz/fuzzplayon.h"

namespace {

SpaceFlightSelfPlayOptions OptionsOf(uint8_t mix, int players) {
    SpaceFlightSelfPlayOptions options;
    options.players = players;
    for (int seat = 0; seat < SPACE_FLIGHT_NUM_SEATS; seat++)
        options.humanSeats[seat] = seat < players && (mix >> (seat + 1) & 1) != 0;
    options.rewards = (mix & 64) != 0;
    return options;
}

void SavedGame(uint8_t mix, const uint8_t* data, size_t size) {
    const dravo_fuzz::SavedBeside saved = dravo_fuzz::SavedBesideOrNew<SpaceFlightGameData>(
        mix, data, size, SPACE_FLIGHT_GAME_DATA_SIZE, SPACE_FLIGHT_RECORD_SIZE);
    if (!dravo_fuzz::RoomAccepts<SpaceFlightRoom>(kSpaceFlightModule, saved)) return;
    const std::vector<uint8_t> block = dravo_fuzz::AcceptedBlock<SpaceFlightRecord, SPACE_FLIGHT_RECORD_SIZE>(
        saved.block.data(), saved.block.size());
    if (block.empty()) dravo_fuzz::Finding("the room takes a record the game refuses");
    dravo_fuzz::RequireSameBytes<SpaceFlightRecord>(block);
    SpaceFlightRecord record;
    record.Read(block.data(), block.size());
    // The seats are the saved game's own, as the restore takes them.
    SpaceFlightSelfPlayOptions options = OptionsOf(mix, record.m_nNumPlayers == 0 ? 2 : record.m_nNumPlayers);
    options.profile = saved.options.data();
    dravo_fuzz::RequirePlayedOn(SpaceFlightSelfPlay(options).ResumeGame(saved.block, 11));
}

void Profile(uint8_t mix, const uint8_t* data, size_t size) {
    const std::vector<uint8_t> profile = dravo_fuzz::ValidatedProfile<SpaceFlightGameData>(
        dravo_fuzz::Block<SPACE_FLIGHT_GAME_DATA_SIZE>(data, size));
    SpaceFlightGameData before;
    before.Read(profile.data(), profile.size());
    SpaceFlightSelfPlayOptions options = OptionsOf(mix | 2, (mix & 128) != 0 ? 4 : 2);
    options.profile = profile.data();
    const SpaceFlightSelfPlayResult result = SpaceFlightSelfPlay(options).PlayGame(11);
    dravo_fuzz::RequirePlayedOn(result);
    const SpaceFlightGameData& after = result.statistics;
    if (after.m_nGamesPlayed < before.m_nGamesPlayed || after.m_nGamesWon < before.m_nGamesWon ||
        after.m_nGamesTied < before.m_nGamesTied)
        dravo_fuzz::Finding("a statistic went back");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return dravo_fuzz::SavedGameOrProfile(data, size, SavedGame, Profile);
}
