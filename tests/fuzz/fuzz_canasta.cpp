// Canasta's stored data: the first byte picks the saved position or the profile's Canasta
// block (and the skill a position is played on with), the rest is the block. A position the
// rules accept saves the same bytes again, restores all three copies and is played on by the
// self-play to the game's end without breaking a rule; a profile block is read, validated,
// written back as read and plays a game with its options and statistics.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "Card/canasta/canastaselfplay.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/random.h"
#include "tests/fuzz/fuzzsupport.h"

namespace {

void Check(const CanastaSelfPlayResult& r) {
    if (r.finished) return;
    std::fprintf(stderr, "canasta: %s\n", r.error.c_str());
    std::abort();
}

void CanastaSavedGame(uint8_t selector, const uint8_t* data, size_t size) {
    CanastaPosition block;
    if (!block.Read(data, size)) return;
    std::vector<uint8_t> saved(CANASTA_POSITION_SIZE);
    if (!block.Write(saved.data(), saved.size()) || std::memcmp(saved.data(), data, saved.size()) != 0)
        std::abort();
    CanastaSettings options;
    options.m_nSkillLevel = 1 + (selector >> 1) % 3;
    CanastaSelfPlay play(options);
    const CanastaSelfPlayResult r = play.ResumeGame(saved, 7);
    if (!play.RestoredCopiesMatched()) std::abort();
    Check(r);
}

void CanastaProfileBlock(const uint8_t* data, size_t size) {
    CanastaSettings options;
    if (!options.Read(data, size)) return;
    uint8_t block[CANASTA_GAME_DATA_SIZE];
    CanastaSettings again;
    uint8_t twice[CANASTA_GAME_DATA_SIZE];
    if (!options.Write(block, sizeof block) || !again.Read(block, sizeof block) ||
        !again.Write(twice, sizeof twice) || std::memcmp(block, twice, sizeof block) != 0)
        std::abort();
    const CanastaSelfPlayResult r = CanastaSelfPlay(options).PlayGame(7);
    Check(r);
    CanastaSettings counted;
    uint8_t after[CANASTA_GAME_DATA_SIZE];
    if (!r.statistics.Write(after, sizeof after) || !counted.Read(after, sizeof after)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    dravo_fuzz::Setup();
    if (size < 1) return 0;
    pApp->GetRandom()->SetSeed(7);
    if (data[0] % 2 == 0)
        CanastaSavedGame(data[0], data + 1, size - 1);
    else
        CanastaProfileBlock(data + 1, size - 1);
    return 0;
}
