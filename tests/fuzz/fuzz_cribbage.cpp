// Cribbage's stored data: the first byte picks the saved position, the older table's saved
// record or the profile's Cribbage block (and the seats a position is played on with), the rest
// is the block. A position the rules accept saves the same bytes again and is played on by the
// self-play to the game's end without breaking a rule; an older record the table accepts writes
// the same bytes again and names only cards of the pack; a profile block is read, validated,
// written back as read and plays a game with its options and statistics.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "Card/cribbage/cribbageselfplay.h"
#include "Card/cribbage/older/cribsaverecord.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/random.h"
#include "tests/fuzz/fuzzsupport.h"

namespace {

void Check(const CribbageSelfPlayResult& r) {
    if (r.finished) return;
    std::fprintf(stderr, "cribbage: %s\n", r.error.c_str());
    std::abort();
}

CribbageSelfPlayOptions Run(uint8_t selector) {
    CribbageSelfPlayOptions run;
    run.humans = (selector >> 2) % 3;
    run.games = 1;
    return run;
}

void CribbageSavedGame(uint8_t selector, const uint8_t* data, size_t size) {
    CribbageGameState block;
    if (!block.Read(data, size)) return;
    std::vector<uint8_t> saved(CRIBBAGE_STATE_SIZE);
    if (!block.Write(saved.data(), saved.size()) || std::memcmp(saved.data(), data, saved.size()) != 0)
        std::abort();
    // A table before its first match waits for the room to start one.
    if (block.m_nStage == CRIBBAGE_STAGE_NONE) return;
    CribbageGameData options;
    options.m_nSkillLevel = 1 + (selector >> 4) % 3;
    options.m_bMuggins = (selector >> 6) & 1;
    options.m_bQuickCount = selector >> 7;
    Check(CribbageSelfPlay(options, Run(selector)).ResumeGames(saved, 7));
}

void OlderRecord(const uint8_t* data, size_t size) {
    if (size > CRIB_SAVE_RECORD_SIZE) size = CRIB_SAVE_RECORD_SIZE;
    if (!CribSaveRecord::Accepts(data, size)) return;
    CribSaveRecord record;
    record.Read(data);
    // The reserved last byte is never written.
    uint8_t again[CRIB_SAVE_RECORD_SIZE];
    std::memcpy(again, data, sizeof again);
    record.Write(again);
    if (std::memcmp(again, data, sizeof again) != 0 || !record.IsUsable()) std::abort();
    for (uint8_t card : record.cards)
        if ((card & 0x0F) < 1 || (card & 0x0F) > 13 || card >> 4 > 3) std::abort();
}

void CribbageProfileBlock(uint8_t selector, const uint8_t* data, size_t size) {
    CribbageGameData options;
    if (!options.Read(data, size)) return;
    uint8_t block[CRIBBAGE_GAME_DATA_SIZE];
    CribbageGameData again;
    uint8_t twice[CRIBBAGE_GAME_DATA_SIZE];
    if (!options.Write(block, sizeof block) || !again.Read(block, sizeof block) ||
        !again.Write(twice, sizeof twice) || std::memcmp(block, twice, sizeof block) != 0)
        std::abort();
    const CribbageSelfPlayResult r = CribbageSelfPlay(options, Run(selector)).PlayGames(7);
    Check(r);
    CribbageGameData counted;
    uint8_t after[CRIBBAGE_GAME_DATA_SIZE];
    if (!r.statistics.Write(after, sizeof after) || !counted.Read(after, sizeof after)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    dravo_fuzz::Setup();
    if (size < 1) return 0;
    pApp->GetRandom()->SetSeed(7);
    switch (data[0] % 3) {
        case 0:
            CribbageSavedGame(data[0], data + 1, size - 1);
            break;
        case 1:
            OlderRecord(data + 1, size - 1);
            break;
        default:
            CribbageProfileBlock(data[0], data + 1, size - 1);
            break;
    }
    return 0;
}
