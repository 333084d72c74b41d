// Rummy 500's stored data: the first byte picks the saved position or the profile's Rummy 500
// block, the rest is the block. A first byte with the high bit set (and even) is followed by the
// profile block saved beside the game and then the position: the room's own check takes the pair
// as File > Restore Game does, and an accepted position saves the same bytes again and is played
// on by the self-play to the game's end with those options, every step checked. Any other even
// byte names a mix of options (written as the profile block the room would save beside the
// position) and is taken the same way. A profile block is read, validated, written back as read
// and plays a game with its options and statistics.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Card/rummy500/rummymodule.h"
#include "Card/rummy500/rummyroom.h"
#include "Card/rummy500/rummyselfplay.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/random.h"
#include "tests/fuzz/fuzzplayon.h"
#include "tests/fuzz/fuzzsupport.h"

namespace {

// The options of a mix: the skill in bits 1 and 2, the rules of the settings page in bits 3 to 6.
std::vector<uint8_t> RummyMix(uint8_t selector) {
    RummyGameData options;
    options.m_nSkillLevel = 1 + ((selector >> 1) & 3) % 3;
    options.m_bTopDiscardMustMeld = (selector >> 3) & 1;
    options.m_bPassOnEmptyStock = (selector >> 4) & 1;
    options.m_bWinnerAddsPoints = (selector >> 5) & 1;
    options.m_bLowCardsFive = (selector >> 6) & 1;
    std::vector<uint8_t> block(RUMMY_GAME_DATA_SIZE);
    options.Write(block.data(), block.size());
    return block;
}

// A position with the options saved beside it, taken as File > Restore Game takes it (the room's
// check, then its dry run): restored, it saves the same bytes, and it plays on to the end with
// those options on another draw than the dry run's.
void RummyBeside(const dravo_fuzz::SavedBeside& saved) {
    if (!dravo_fuzz::RoomAccepts<RummyRoom>(kRummyModule, saved)) return;
    RummyState state;
    dravo_fuzz::RequireStableSave(
        saved.block,
        [&](const std::vector<uint8_t>& bytes) { return state.ReadSavedGame(bytes.data(), bytes.size()); },
        [&](std::vector<uint8_t>& bytes) { return state.WriteSavedGame(bytes.data(), bytes.size()); });
    dravo_fuzz::RequirePlayedOn(
        RummySelfPlay(dravo_fuzz::OptionsBeside<RummyGameData>(saved)).ResumeGame(saved.block, 11));
}

void RummyProfileBlock(const uint8_t* data, size_t size) {
    const std::vector<uint8_t> profile =
        dravo_fuzz::ValidatedProfile<RummyGameData>(dravo_fuzz::AsBlock(data, size, RUMMY_GAME_DATA_SIZE));
    RummyGameData options;
    options.Read(profile.data(), profile.size());
    const RummySelfPlayResult r = RummySelfPlay(options).PlayGame(7);
    dravo_fuzz::RequirePlayedOn(r);
    std::vector<uint8_t> after(RUMMY_GAME_DATA_SIZE);
    if (!r.statistics.Write(after.data(), after.size()))
        dravo_fuzz::Finding("the statistics cannot be saved");
    dravo_fuzz::ValidatedProfile<RummyGameData>(after);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    dravo_fuzz::Setup();
    if (size < 1) return 0;
    pApp->GetRandom()->SetSeed(7);
    if ((data[0] & 0x81) == dravo_fuzz::kBesideSelector)
        RummyBeside(
            dravo_fuzz::SplitSavedBeside(data + 1, size - 1, RUMMY_GAME_DATA_SIZE, RUMMY_STATE_BLOCK_SIZE));
    else if (data[0] % 2 == 0)
        RummyBeside({RummyMix(data[0]), dravo_fuzz::AsBlock(data + 1, size - 1, RUMMY_STATE_BLOCK_SIZE)});
    else
        RummyProfileBlock(data + 1, size - 1);
    return 0;
}
