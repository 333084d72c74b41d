// Euchre's stored data: the first byte picks the saved game or the profile's Euchre block, the
// rest is the block. A saved game the room accepts, restored and saved again, restores and saves
// the same bytes, and is played on to the game's end by the self-play, every step checked
// against the rules; a profile block is read, saves what it read, and a game is played with its
// options.
// A first byte with the high bit set (and even) is followed by the profile block saved beside
// the game and then the saved block: the room's own check takes the pair as File > Restore Game
// does, and the game is played on with those options.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "Card/euchre/euchregame.h"
#include "Card/euchre/euchrehooks.h"
#include "Card/euchre/euchremodule.h"
#include "Card/euchre/euchreroom.h"
#include "Card/euchre/euchreselfplay.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/random.h"
#include "tests/fuzz/fuzzplayon.h"
#include "tests/fuzz/fuzzsupport.h"

namespace {

// A table of four computer players whose room calls are answered at once.
class FuzzEuchreHooks : public EuchreHooks {
public:
    uint8_t* GetGameData() override { return m_block; }
    bool IsPlayerHuman(int) override { return false; }
    bool IsPlayerAI(int) override { return true; }
    void SetScriptState(int state, int) override { m_nState = state; }
    int GetScriptState() override { return m_nState; }
    void ShowStandings(bool) override {}

    uint8_t m_block[EUCHRE_GAME_DATA_SIZE] = {};
    int m_nState = 0;
};

void EuchreSaved(const uint8_t* data, size_t size) {
    const std::vector<uint8_t> block = dravo_fuzz::AsBlock(data, size, EUCHRE_SAVE_BLOCK_SIZE);
    if (!EuchreSavedGame::Accepts(block.data(), block.size())) return;
    FuzzEuchreHooks hooks;
    EuchreGameData().Write(hooks.m_block, sizeof hooks.m_block);
    Euchre_Game game(hooks);
    dravo_fuzz::RequireStableSave(
        block,
        [&](const std::vector<uint8_t>& bytes) { return game.ReadSavedGame(bytes.data(), bytes.size()); },
        [&](std::vector<uint8_t>& bytes) { return game.WriteSavedGame(bytes.data(), bytes.size()); });
    // Played on as the restore plays it, with the default options.
    std::vector<uint8_t> options(EUCHRE_GAME_DATA_SIZE);
    EuchreGameData().Write(options.data(), options.size());
    dravo_fuzz::RequirePlayedOn(kEuchreModule.pfnPlayOn(block, options));
}

void EuchreProfile(const uint8_t* data, size_t size) {
    const std::vector<uint8_t> block = dravo_fuzz::AsBlock(data, size, EUCHRE_GAME_DATA_SIZE);
    EuchreGameData options;
    dravo_fuzz::RequireStableSave(
        block, [&](const std::vector<uint8_t>& bytes) { return options.Read(bytes.data(), bytes.size()); },
        [&](std::vector<uint8_t>& bytes) { return options.Write(bytes.data(), bytes.size()); });
    EuchreSelfPlay play(options);
    dravo_fuzz::RequirePlayedOn(play.PlayGame(size > 0 ? data[0] : 0));
}

// A saved game with the options saved beside it, taken as File > Restore Game takes it (the
// room's check, then its dry run): restored, it saves the same bytes, and it plays on to the
// end with those options on another draw than the dry run's.
void EuchreBeside(const uint8_t* data, size_t size) {
    const dravo_fuzz::SavedBeside saved =
        dravo_fuzz::SplitSavedBeside(data, size, EUCHRE_GAME_DATA_SIZE, EUCHRE_SAVE_BLOCK_SIZE);
    if (!dravo_fuzz::RoomAccepts<RoomEuchre>(kEuchreModule, saved)) return;
    FuzzEuchreHooks hooks;
    dravo_fuzz::OptionsBeside<EuchreGameData>(saved).Write(hooks.m_block, sizeof hooks.m_block);
    Euchre_Game game(hooks);
    dravo_fuzz::RequireStableSave(
        saved.block,
        [&](const std::vector<uint8_t>& bytes) { return game.ReadSavedGame(bytes.data(), bytes.size()); },
        [&](std::vector<uint8_t>& bytes) { return game.WriteSavedGame(bytes.data(), bytes.size()); });
    dravo_fuzz::RequirePlayedOn(
        EuchreSelfPlay(dravo_fuzz::OptionsBeside<EuchreGameData>(saved)).ResumeGame(saved.block, 11));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    dravo_fuzz::Setup();
    if (size < 1) return 0;
    pApp->GetRandom()->SetSeed(7);
    if ((data[0] & 0x81) == dravo_fuzz::kBesideSelector)
        EuchreBeside(data + 1, size - 1);
    else if (data[0] % 2 == 0)
        EuchreSaved(data + 1, size - 1);
    else
        EuchreProfile(data + 1, size - 1);
    return 0;
}
