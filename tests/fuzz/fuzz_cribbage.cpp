// Cribbage's stored data: a first byte with the high bit set (and even) is followed by the
// profile block saved beside the game and the saved position; another picks (by its rest from 3)
// the saved position with a new profile's options beside it, the older table's saved record or
// the profile's Cribbage block; its bits 4 and 8 the human seats played with. A position the room
// takes as File > Restore Game takes it (its check, then its dry run) saves the same bytes again
// and is played on with those options by the self-play to the game's end without breaking a
// rule; an older record the table accepts writes the same bytes again and names only cards of
// the pack; a profile block is read, validated, written back as read and plays a game with its
// options and statistics.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "Card/cribbage/cribbagemodule.h"
#include "Card/cribbage/cribbageroom.h"
#include "Card/cribbage/cribbageselfplay.h"
#include "Card/cribbage/older/cribsaverecord.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/random.h"
#include "tests/fuzz/fuzzplayon.h"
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
    const dravo_fuzz::SavedBeside saved = dravo_fuzz::SavedBesideOrNew<CribbageGameData>(
        selector, data, size, CRIBBAGE_GAME_DATA_SIZE, CRIBBAGE_STATE_SIZE);
    if (!dravo_fuzz::RoomAccepts<CribbageRoom>(kCribbageModule, saved)) return;
    CribbageGameState block;
    if (!block.Read(saved.block.data(), saved.block.size()))
        dravo_fuzz::Finding("the room takes a position the game refuses");
    std::vector<uint8_t> again(CRIBBAGE_STATE_SIZE);
    if (!block.Write(again.data(), again.size()) || again != saved.block)
        dravo_fuzz::Finding("a taken position saves other bytes");
    // A table before its first match waits for the room to start one.
    if (block.m_nStage == CRIBBAGE_STAGE_NONE) return;
    Check(CribbageSelfPlay(dravo_fuzz::OptionsBeside<CribbageGameData>(saved), Run(selector))
              .ResumeGames(saved.block, 11));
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
    if ((data[0] & 0x81) == dravo_fuzz::kBesideSelector) {
        CribbageSavedGame(data[0], data + 1, size - 1);
        return 0;
    }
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
