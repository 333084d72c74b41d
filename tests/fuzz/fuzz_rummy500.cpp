// Rummy 500's stored data: the first byte picks the saved position or the profile's Rummy 500
// block (and the skill a position is played on with), the rest is the block. A position the
// rules accept saves the same bytes again and is played on by the self-play to the game's end
// without breaking a rule; a profile block is read, validated, written back as read and plays a
// game with its options and statistics.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "Card/rummy500/rummyselfplay.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/random.h"
#include "tests/fuzz/fuzzsupport.h"

namespace {

void Check(const RummySelfPlayResult& r) {
    if (r.finished) return;
    std::fprintf(stderr, "rummy500: %s\n", r.error.c_str());
    std::abort();
}

void RummySavedGame(uint8_t selector, const uint8_t* data, size_t size) {
    RummyStateBlock block;
    if (!block.Read(data, size)) return;
    std::vector<uint8_t> saved(RUMMY_STATE_BLOCK_SIZE);
    if (!block.Write(saved.data(), saved.size()) || std::memcmp(saved.data(), data, saved.size()) != 0)
        std::abort();
    // The skill in bits 1 and 2, the rules of the settings page in bits 3 to 6.
    RummyGameData options;
    options.m_nSkillLevel = 1 + ((selector >> 1) & 3) % 3;
    options.m_bTopDiscardMustMeld = (selector >> 3) & 1;
    options.m_bPassOnEmptyStock = (selector >> 4) & 1;
    options.m_bWinnerAddsPoints = (selector >> 5) & 1;
    options.m_bLowCardsFive = (selector >> 6) & 1;
    Check(RummySelfPlay(options).ResumeGame(saved, 7));
}

void RummyProfileBlock(const uint8_t* data, size_t size) {
    RummyGameData options;
    if (!options.Read(data, size)) return;
    uint8_t block[RUMMY_GAME_DATA_SIZE];
    RummyGameData again;
    uint8_t twice[RUMMY_GAME_DATA_SIZE];
    if (!options.Write(block, sizeof block) || !again.Read(block, sizeof block) ||
        !again.Write(twice, sizeof twice) || std::memcmp(block, twice, sizeof block) != 0)
        std::abort();
    const RummySelfPlayResult r = RummySelfPlay(options).PlayGame(7);
    Check(r);
    RummyGameData counted;
    uint8_t after[RUMMY_GAME_DATA_SIZE];
    if (!r.statistics.Write(after, sizeof after) || !counted.Read(after, sizeof after)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    dravo_fuzz::Setup();
    if (size < 1) return 0;
    pApp->GetRandom()->SetSeed(7);
    if (data[0] % 2 == 0)
        RummySavedGame(data[0], data + 1, size - 1);
    else
        RummyProfileBlock(data + 1, size - 1);
    return 0;
}
