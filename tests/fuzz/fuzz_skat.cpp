// Skat's stored data: the first byte picks the saved game or the profile's Skat block, the rest
// is the block. A saved game the room accepts saves the same bytes again and is played on to
// the game's end by the self-play, every step checked against the rules; a profile block is
// read, saves what it read, and a game is played with its options.
// A first byte with the high bit set (and even) is followed by the profile block saved beside
// the game and then the saved block: the room's own check takes the pair as File > Restore Game
// does, and the game is played on with those options.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "Card/skat/skatmodule.h"
#include "Card/skat/skatroom.h"
#include "Card/skat/skatselfplay.h"
#include "Card/skat/skatstate.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/random.h"
#include "tests/fuzz/fuzzplayon.h"
#include "tests/fuzz/fuzzsupport.h"

namespace {

void SkatSaved(const uint8_t* data, size_t size) {
    const std::vector<uint8_t> block = dravo_fuzz::AsBlock(data, size, SKAT_SAVED_GAME_SIZE);
    if (!SkatSavedGame::Accepts(block.data(), block.size())) return;
    SkatState state;
    dravo_fuzz::RequireStableSave(
        block,
        [&](const std::vector<uint8_t>& bytes) { return state.ReadSavedGame(bytes.data(), bytes.size()); },
        [&](std::vector<uint8_t>& bytes) { return state.WriteSavedGame(bytes.data(), bytes.size()); });
    // Played on as the restore plays it, with the default options.
    std::vector<uint8_t> options(SKAT_GAME_DATA_SIZE);
    SkatGameData().Write(options.data(), options.size());
    dravo_fuzz::RequirePlayedOn(kSkatModule.pfnPlayOn(block, options));
}

void SkatProfile(const uint8_t* data, size_t size) {
    const std::vector<uint8_t> block = dravo_fuzz::AsBlock(data, size, SKAT_GAME_DATA_SIZE);
    SkatGameData options;
    dravo_fuzz::RequireStableSave(
        block, [&](const std::vector<uint8_t>& bytes) { return options.Read(bytes.data(), bytes.size()); },
        [&](std::vector<uint8_t>& bytes) { return options.Write(bytes.data(), bytes.size()); });
    SkatSelfPlay play(options);
    dravo_fuzz::RequirePlayedOn(play.PlayGame(size > 0 ? data[0] : 0));
}

// A saved game with the options saved beside it, taken as File > Restore Game takes it (the
// room's check, then its dry run): restored, it saves the same bytes, and it plays on to the
// end with those options on another draw than the dry run's.
void SkatBeside(const uint8_t* data, size_t size) {
    const dravo_fuzz::SavedBeside saved =
        dravo_fuzz::SplitSavedBeside(data, size, SKAT_GAME_DATA_SIZE, SKAT_SAVED_GAME_SIZE);
    if (!dravo_fuzz::RoomAccepts<SkatRoom>(kSkatModule, saved)) return;
    SkatState state;
    dravo_fuzz::RequireStableSave(
        saved.block,
        [&](const std::vector<uint8_t>& bytes) { return state.ReadSavedGame(bytes.data(), bytes.size()); },
        [&](std::vector<uint8_t>& bytes) { return state.WriteSavedGame(bytes.data(), bytes.size()); });
    dravo_fuzz::RequirePlayedOn(
        SkatSelfPlay(dravo_fuzz::OptionsBeside<SkatGameData>(saved)).ResumeGame(saved.block, 11));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    dravo_fuzz::Setup();
    if (size < 1) return 0;
    pApp->GetRandom()->SetSeed(7);
    if ((data[0] & 0x81) == dravo_fuzz::kBesideSelector)
        SkatBeside(data + 1, size - 1);
    else if (data[0] % 2 == 0)
        SkatSaved(data + 1, size - 1);
    else
        SkatProfile(data + 1, size - 1);
    return 0;
}
