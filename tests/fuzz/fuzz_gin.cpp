// Gin's stored data: the first byte picks the saved position or the profile's Gin block (and the
// options a position is played on with), the rest is the block. A position the rules accept
// saves the same bytes again and is played on by the self-play to the match's end without
// breaking a rule; a profile block is read, validated, written back as read and plays a match
// with its options and statistics.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "Card/gin/ginselfplay.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/random.h"
#include "tests/fuzz/fuzzsupport.h"

namespace {

void Check(const GinSelfPlayResult& r) {
    if (r.finished) return;
    std::fprintf(stderr, "gin: %s\n", r.error.c_str());
    std::abort();
}

void GinSavedGame(uint8_t selector, const uint8_t* data, size_t size) {
    GinStateBlock block;
    if (!block.Read(data, size)) return;
    std::vector<uint8_t> saved(GIN_STATE_BLOCK_SIZE);
    if (!block.Write(saved.data(), saved.size()) || std::memcmp(saved.data(), data, saved.size()) != 0)
        std::abort();
    // The variant the knock limit was set by: the player's options come back with the game.
    GinGameData options;
    options.m_nSkillLevel = 1 + (selector >> 1) % 3;
    options.m_nMatchKind = (selector & 8) ? GIN_MATCH_BYGAMES : GIN_MATCH_BYPOINTS;
    options.m_nMatchGames = static_cast<uint8_t>(1 + 2 * ((selector >> 4) % 3));
    options.m_nMatchPoints = (selector & 0x40) ? 300 : 500;
    if (block.m_nUpCard != EMPTY_CARD && block.m_nKnockLimit != 10) options.m_nVariant = GIN_VARIANT_OKLAHOMA;
    Check(GinSelfPlay(options).ResumeMatch(saved, 7));
}

void GinProfileBlock(const uint8_t* data, size_t size) {
    GinGameData options;
    if (!options.Read(data, size)) return;
    uint8_t block[GIN_GAME_DATA_SIZE];
    GinGameData again;
    uint8_t twice[GIN_GAME_DATA_SIZE];
    if (!options.Write(block, sizeof block) || !again.Read(block, sizeof block) ||
        !again.Write(twice, sizeof twice) || std::memcmp(block, twice, sizeof block) != 0)
        std::abort();
    const GinSelfPlayResult r = GinSelfPlay(options).PlayMatch(7);
    Check(r);
    GinGameData counted;
    uint8_t after[GIN_GAME_DATA_SIZE];
    if (!r.statistics.Write(after, sizeof after) || !counted.Read(after, sizeof after)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    dravo_fuzz::Setup();
    if (size < 1) return 0;
    pApp->GetRandom()->SetSeed(7);
    if (data[0] % 2 == 0)
        GinSavedGame(data[0], data + 1, size - 1);
    else
        GinProfileBlock(data + 1, size - 1);
    return 0;
}
