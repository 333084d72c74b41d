// Pinochle's stored data: the first byte picks the saved game or the profile's Pinochle block
// (and, for a saved game, the variation the room is set to: the block tells two-hand and the
// double pack, not the four-handed single-pack games apart), the rest is the block. A saved game
// the room accepts, restored and saved again, restores and saves the same bytes, and is played on
// to the game's end by the self-play, every step checked against the rules; a profile block is
// read, saves what it read, and a game is played with its options.
// A first byte with the high bit set (and even) is followed by the profile block saved beside
// the game and then the saved block: the room's own check takes the pair as File > Restore Game
// does, and the game is played on with those options.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "Card/pinochle/pinochlegame.h"
#include "Card/pinochle/pinochlemodule.h"
#include "Card/pinochle/pinochleroom.h"
#include "Card/pinochle/pinochleselfplay.h"
#include "Card/pinochle/pinochlestate.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/random.h"
#include "tests/fuzz/fuzzplayon.h"
#include "tests/fuzz/fuzzsupport.h"

namespace {

// A table whose room calls are answered at once; nobody is asked to decide.
class FuzzPinochleHooks : public PinochleHooks {
public:
    uint8_t* GetGameData() override { return m_block; }
    bool IsPlayerHuman(int) override { return false; }
    bool IsPlayerAI(int) override { return true; }
    void CueRoomScript(int) override {}
    void ShowStandings(bool) override {}
    int ChooseBid(PinochleGame&, int) override { return 0; }
    int ChooseTrump(PinochleGame&, int) override { return CLUBS; }
    void CountMeld(PinochleGame&, int) override {}
    int FindNextMeld(PinochleGame&, int) override { return 0; }
    PinochleCard* ChooseCard(PinochleGame&, int) override { return nullptr; }

    uint8_t m_block[PINOCHLE_GAME_DATA_SIZE] = {};
};

void PinochleSaved(int type, const uint8_t* data, size_t size) {
    const std::vector<uint8_t> block = dravo_fuzz::AsBlock(data, size, PINOCHLE_SAVE_BLOCK_SIZE);
    PinochleGameData options;
    options.m_nGameType = type;
    FuzzPinochleHooks hooks;
    options.Write(hooks.m_block, sizeof hooks.m_block);
    // The room's check with the options the room is set to.
    if (!PinochleSaveCheck::AcceptsWithOptions(block.data(), block.size(), hooks.m_block,
                                               sizeof hooks.m_block))
        return;
    PinochleGame game(&hooks);
    game.Setup();
    dravo_fuzz::RequireStableSave(
        block,
        [&](const std::vector<uint8_t>& bytes) { return game.ReadSaveBlock(bytes.data(), bytes.size()); },
        [&](std::vector<uint8_t>& bytes) { return game.WriteSaveBlock(bytes.data(), bytes.size()); });
    PinochleSelfPlay play{options};
    dravo_fuzz::RequirePlayedOn(play.ResumeGame(block, 7));
}

void PinochleProfile(const uint8_t* data, size_t size) {
    const std::vector<uint8_t> block = dravo_fuzz::AsBlock(data, size, PINOCHLE_GAME_DATA_SIZE);
    PinochleGameData options;
    dravo_fuzz::RequireStableSave(
        block, [&](const std::vector<uint8_t>& bytes) { return options.Read(bytes.data(), bytes.size()); },
        [&](std::vector<uint8_t>& bytes) { return options.Write(bytes.data(), bytes.size()); });
    PinochleSelfPlay play(options);
    dravo_fuzz::RequirePlayedOn(play.PlayGame(size > 0 ? data[0] : 0));
}

// A saved game with the options saved beside it, taken as File > Restore Game takes it (the
// room's check, then its dry run): restored, it saves the same bytes, and it plays on to the
// end with those options on another draw than the dry run's.
void PinochleBeside(const uint8_t* data, size_t size) {
    const dravo_fuzz::SavedBeside saved =
        dravo_fuzz::SplitSavedBeside(data, size, PINOCHLE_GAME_DATA_SIZE, PINOCHLE_SAVE_BLOCK_SIZE);
    if (!dravo_fuzz::RoomAccepts<PinochleRoom>(kPinochleModule, saved)) return;
    const PinochleGameData options = dravo_fuzz::OptionsBeside<PinochleGameData>(saved);
    FuzzPinochleHooks hooks;
    options.Write(hooks.m_block, sizeof hooks.m_block);
    PinochleGame game(&hooks);
    game.Setup();
    dravo_fuzz::RequireStableSave(
        saved.block,
        [&](const std::vector<uint8_t>& bytes) { return game.ReadSaveBlock(bytes.data(), bytes.size()); },
        [&](std::vector<uint8_t>& bytes) { return game.WriteSaveBlock(bytes.data(), bytes.size()); });
    dravo_fuzz::RequirePlayedOn(PinochleSelfPlay(options).ResumeGame(saved.block, 11));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    dravo_fuzz::Setup();
    if (size < 1) return 0;
    pApp->GetRandom()->SetSeed(7);
    if ((data[0] & 0x81) == dravo_fuzz::kBesideSelector)
        PinochleBeside(data + 1, size - 1);
    else if (data[0] % 2 == 0)
        PinochleSaved(PGT_TEAMAUCTION + data[0] / 2 % 5, data + 1, size - 1);
    else
        PinochleProfile(data + 1, size - 1);
    return 0;
}
