// Tarot's stored data: the first byte picks the saved game or the profile's Tarot block, the rest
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

#include "Card/tarot/tarotmodule.h"
#include "Card/tarot/tarotroom.h"
#include "Card/tarot/tarotselfplay.h"
#include "Card/tarot/tarotstate.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/random.h"
#include "tests/fuzz/fuzzplayon.h"
#include "tests/fuzz/fuzzsupport.h"

namespace {

void TarotSaved(const uint8_t* data, size_t size) {
    const std::vector<uint8_t> block = dravo_fuzz::AsBlock(data, size, TAROT_SAVED_GAME_SIZE);
    // The room checks a save against the options it is played with: here the defaults.
    std::vector<uint8_t> options(TAROT_GAME_DATA_SIZE);
    TarotGameData().Write(options.data(), options.size());
    if (!TarotSavedGame::AcceptsWithOptions(block.data(), block.size(), options.data(), options.size()))
        return;
    TarotState state;
    dravo_fuzz::RequireStableSave(
        block,
        [&](const std::vector<uint8_t>& bytes) { return state.ReadSavedGame(bytes.data(), bytes.size()); },
        [&](std::vector<uint8_t>& bytes) { return state.WriteSavedGame(bytes.data(), bytes.size()); });
    // Played on as the restore plays it.
    dravo_fuzz::RequirePlayedOn(kTarotModule.pfnPlayOn(block, options));
}

void TarotProfile(const uint8_t* data, size_t size) {
    const std::vector<uint8_t> block = dravo_fuzz::AsBlock(data, size, TAROT_GAME_DATA_SIZE);
    TarotGameData options;
    dravo_fuzz::RequireStableSave(
        block, [&](const std::vector<uint8_t>& bytes) { return options.Read(bytes.data(), bytes.size()); },
        [&](std::vector<uint8_t>& bytes) { return options.Write(bytes.data(), bytes.size()); });
    TarotSelfPlay play(options, false);
    dravo_fuzz::RequirePlayedOn(play.PlayGame(size > 0 ? data[0] : 0));
}

// A saved game with the options saved beside it, taken as File > Restore Game takes it (the
// room's check, then its dry run): restored, it saves the same bytes, and it plays on to the
// end with those options on another draw than the dry run's.
void TarotBeside(const uint8_t* data, size_t size) {
    const dravo_fuzz::SavedBeside saved =
        dravo_fuzz::SplitSavedBeside(data, size, TAROT_GAME_DATA_SIZE, TAROT_SAVED_GAME_SIZE);
    if (!dravo_fuzz::RoomAccepts<TarotRoom>(kTarotModule, saved)) return;
    TarotState state;
    dravo_fuzz::RequireStableSave(
        saved.block,
        [&](const std::vector<uint8_t>& bytes) { return state.ReadSavedGame(bytes.data(), bytes.size()); },
        [&](std::vector<uint8_t>& bytes) { return state.WriteSavedGame(bytes.data(), bytes.size()); });
    dravo_fuzz::RequirePlayedOn(
        TarotSelfPlay(dravo_fuzz::OptionsBeside<TarotGameData>(saved), false).ResumeGame(saved.block, 1, 11));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    dravo_fuzz::Setup();
    if (size < 1) return 0;
    pApp->GetRandom()->SetSeed(7);
    if ((data[0] & 0x81) == dravo_fuzz::kBesideSelector)
        TarotBeside(data + 1, size - 1);
    else if (data[0] % 2 == 0)
        TarotSaved(data + 1, size - 1);
    else
        TarotProfile(data + 1, size - 1);
    return 0;
}
