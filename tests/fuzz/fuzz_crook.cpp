// Crook's stored data: the first byte picks the saved game or the profile's Crook block, the rest
// is the block. A first byte with the high bit set (and even) is followed by the profile block
// saved beside the game and then the saved game: the room's own check takes the pair as File >
// Restore Game does, and an accepted game saves back the same bytes and is played on to its end
// by the self-play with the saved seats, variation and profile, every step checked. Any other
// even byte names a variation (written as the profile block the room would save beside the game)
// and is taken the same way. A profile block is validated and a game played with it (seats and a
// human south from the first byte) counts without overflow.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Card/crook/crookgamedata.h"
#include "Card/crook/crookmodule.h"
#include "Card/crook/crookroom.h"
#include "Card/crook/crookselfplay.h"
#include "Card/crook/crookstate.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/random.h"
#include "tests/fuzz/fuzzplayon.h"
#include "tests/fuzz/fuzzsupport.h"

namespace {

// The profile block of a mix: the variation in bit 3.
std::vector<uint8_t> CrookMix(uint8_t selector) {
    CrookGameData options;
    options.m_nVariation = (selector & 8) != 0 ? CROOK_TOURNAMENT : CROOK_QUICK_PLAY;
    std::vector<uint8_t> block(CROOK_GAME_DATA_SIZE);
    options.Write(block.data(), block.size());
    return block;
}

// A saved game with the profile block saved beside it, taken as File > Restore Game takes it (the
// room's check, then its dry run): restored, it saves the same bytes, and it plays on to the end
// as the dry run plays it, on another draw.
void CrookBeside(const dravo_fuzz::SavedBeside& saved) {
    if (!dravo_fuzz::RoomAccepts<CrookRoom>(kCrookModule, saved)) return;
    CrookState state;
    dravo_fuzz::RequireStableSave(
        saved.block,
        [&](const std::vector<uint8_t>& bytes) { return state.ReadSavedGame(bytes.data(), bytes.size()); },
        [&](std::vector<uint8_t>& bytes) { return state.WriteSavedGame(bytes.data(), bytes.size()); });
    CrookRecord record;
    if (!record.Read(saved.block.data(), saved.block.size()))
        dravo_fuzz::Finding("an accepted record refused");
    CrookSelfPlayOptions options;
    if (record.m_nPlayers != 0) options.players = record.m_nPlayers;
    options.variation = record.m_nVariation;
    options.profile = saved.options.data();
    dravo_fuzz::RequirePlayedOn(CrookSelfPlay(options).ResumeGame(saved.block, 11));
}

void CrookProfile(uint8_t mix, const uint8_t* data, size_t size) {
    const std::vector<uint8_t> profile =
        dravo_fuzz::ValidatedProfile<CrookGameData>(dravo_fuzz::AsBlock(data, size, CROOK_GAME_DATA_SIZE));
    CrookGameData before;
    before.Read(profile.data(), profile.size());
    CrookSelfPlayOptions options;
    options.players = 2 + (mix >> 1) % 3;
    options.rewards = (mix & 32) != 0;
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
    dravo_fuzz::Setup();
    if (size < 1) return 0;
    pApp->GetRandom()->SetSeed(7);
    if ((data[0] & 0x81) == dravo_fuzz::kBesideSelector)
        CrookBeside(
            dravo_fuzz::SplitSavedBeside(data + 1, size - 1, CROOK_GAME_DATA_SIZE, CROOK_RECORD_SIZE));
    else if (data[0] % 2 == 0)
        CrookBeside({CrookMix(data[0]), dravo_fuzz::AsBlock(data + 1, size - 1, CROOK_RECORD_SIZE)});
    else
        CrookProfile(data[0], data + 1, size - 1);
    return 0;
}
