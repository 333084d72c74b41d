// SpaceFlight's stored data: the first byte picks the saved game or the profile's block and the
// human seats played with; the rest is the block. A saved game SpaceFlight accepts saves back
// the same bytes and is played on to its end by the self-play, which checks every step; a
// profile block is validated and a game played with it counts without overflow.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Card/spaceflight/spaceflightgamedata.h"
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
    const std::vector<uint8_t> block =
        dravo_fuzz::AcceptedBlock<SpaceFlightRecord, SPACE_FLIGHT_RECORD_SIZE>(data, size);
    if (block.empty()) return;
    dravo_fuzz::RequireSameBytes<SpaceFlightRecord>(block);
    SpaceFlightRecord record;
    record.Read(block.data(), block.size());
    const int players = record.m_nNumPlayers == 0 ? 2 : record.m_nNumPlayers;
    dravo_fuzz::RequirePlayedOn(SpaceFlightSelfPlay(OptionsOf(mix, players)).ResumeGame(block, 7));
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
