// Gin's stored data: the first byte picks the saved position or the profile's Gin block, the rest
// is the block. A first byte with the high bit set (and even) is followed by the profile block
// saved beside the game and then the position: the room's own check takes the pair as File >
// Restore Game does, and an accepted position saves the same bytes again and is played on by the
// self-play to the match's end with those options, every step checked. Any other even byte names
// a mix of options (written as the profile block the room would save beside the position) and is
// taken the same way. A profile block is read, validated, written back as read and plays a match
// with its options and statistics.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Card/gin/ginmodule.h"
#include "Card/gin/ginroom.h"
#include "Card/gin/ginselfplay.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/random.h"
#include "tests/fuzz/fuzzplayon.h"
#include "tests/fuzz/fuzzsupport.h"

namespace {

// The options of a mix: the skill in bits 1 and 2, the match kind in bit 3, the games of a match
// in bits 4 and 5, the points in bit 6 and the variant in bit 7 (only below the beside form).
std::vector<uint8_t> GinMix(uint8_t selector) {
    GinGameData options;
    options.m_nSkillLevel = 1 + (selector >> 1) % 3;
    options.m_nMatchKind = (selector & 8) ? GIN_MATCH_BYGAMES : GIN_MATCH_BYPOINTS;
    options.m_nMatchGames = static_cast<uint8_t>(1 + 2 * ((selector >> 4) % 3));
    options.m_nMatchPoints = (selector & 0x40) ? 300 : 500;
    options.m_nVariant = (selector & 0x20) ? GIN_VARIANT_OKLAHOMA : GIN_VARIANT_GIN;
    std::vector<uint8_t> block(GIN_GAME_DATA_SIZE);
    options.Write(block.data(), block.size());
    return block;
}

// A position with the options saved beside it, taken as File > Restore Game takes it (the room's
// check, then its dry run): restored, it saves the same bytes, and it plays on to the end with
// those options on another draw than the dry run's.
void GinBeside(const dravo_fuzz::SavedBeside& saved) {
    if (!dravo_fuzz::RoomAccepts<GinRoom>(kGinModule, saved)) return;
    GinState state;
    dravo_fuzz::RequireStableSave(
        saved.block,
        [&](const std::vector<uint8_t>& bytes) { return state.ReadSavedGame(bytes.data(), bytes.size()); },
        [&](std::vector<uint8_t>& bytes) { return state.WriteSavedGame(bytes.data(), bytes.size()); });
    dravo_fuzz::RequirePlayedOn(
        GinSelfPlay(dravo_fuzz::OptionsBeside<GinGameData>(saved)).ResumeMatch(saved.block, 11));
}

void GinProfileBlock(const uint8_t* data, size_t size) {
    const std::vector<uint8_t> profile =
        dravo_fuzz::ValidatedProfile<GinGameData>(dravo_fuzz::AsBlock(data, size, GIN_GAME_DATA_SIZE));
    GinGameData options;
    options.Read(profile.data(), profile.size());
    const GinSelfPlayResult r = GinSelfPlay(options).PlayMatch(7);
    dravo_fuzz::RequirePlayedOn(r);
    std::vector<uint8_t> after(GIN_GAME_DATA_SIZE);
    if (!r.statistics.Write(after.data(), after.size()))
        dravo_fuzz::Finding("the statistics cannot be saved");
    dravo_fuzz::ValidatedProfile<GinGameData>(after);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    dravo_fuzz::Setup();
    if (size < 1) return 0;
    pApp->GetRandom()->SetSeed(7);
    if ((data[0] & 0x81) == dravo_fuzz::kBesideSelector)
        GinBeside(dravo_fuzz::SplitSavedBeside(data + 1, size - 1, GIN_GAME_DATA_SIZE, GIN_STATE_BLOCK_SIZE));
    else if (data[0] % 2 == 0)
        GinBeside({GinMix(data[0]), dravo_fuzz::AsBlock(data + 1, size - 1, GIN_STATE_BLOCK_SIZE)});
    else
        GinProfileBlock(data + 1, size - 1);
    return 0;
}
