// A saved game: the header and players' records, the option block and the state block, each
// block then read by its game.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "Card/crazyeights/crazyeightsgamedata.h"
#include "Card/crazyeights/crazyeightsstate.h"
#include "Card/gofish/gofishgamedata.h"
#include "Card/gofish/gofishstate.h"
#include "Card/hearts/heartsgamedata.h"
#include "Card/hearts/heartsstate.h"
#include "Card/oldmaid/oldmaidgamedata.h"
#include "Card/oldmaid/oldmaidstate.h"
#include "shell/gamesaver.h"
#include "tests/fuzz/fuzzsupport.h"

namespace {

// Works for a game whose option and state types both offer Read(data, size). Neither result is
// looked at, so the state block is still read after its options are refused.
template <class Options, class Block>
void ReadBlocks(const SavedGameFile& file) {
    Options options;
    options.Read(file.playerBlock.data(), file.playerBlock.size());
    Block block;
    block.Read(file.stateBlock.data(), file.stateBlock.size());
}

}  // namespace

// No result is compared here: an input fails only by crashing or tripping a sanitizer inside the
// decoding or the reads.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    dravo_fuzz::Setup();
    // One object serves every decode below, so what it holds at any point comes from the calls
    // made so far.
    auto file = std::make_unique<SavedGameFile>();
    // The list reads only the header; the restore reads it all, with and without a state size.
    DecodeSavedGameHeader(data, size, 4, file->header, file->players);
    DecodeSavedGame(data, size, 4, -1, -1, *file);
    struct Game {
        int options;
        int state;
    };
    // Row order must match the switch below: row 2 holds the Go Fish sizes and case 2 reads Go
    // Fish blocks.
    const Game games[] = {{HEARTS_GAME_DATA_SIZE, static_cast<int>(HEARTS_SAVED_GAME_SIZE)},
                          {CRAZY_GAME_DATA_SIZE, static_cast<int>(CRAZY_SAVED_GAME_SIZE)},
                          {GOFISH_GAME_DATA_SIZE, static_cast<int>(GOFISH_STATE_BLOCK_SIZE)},
                          {OLDMAID_GAME_DATA_SIZE, static_cast<int>(OLDMAID_STATE_BLOCK_SIZE)}};
    for (int n = 0; n < 4; n++) {
        // The same bytes are tried against each game's sizes, and the blocks are read only after
        // Ok. A refusal moves on to the next game.
        if (DecodeSavedGame(data, size, 4, games[n].options, games[n].state, *file) != SavedGameStatus::Ok)
            continue;
        switch (n) {
            case 0: {
                // Hearts is written out because its state is read through ReadSavedGame, which
                // ReadBlocks does not call.
                HeartsGameData options;
                options.Read(file->playerBlock.data(), file->playerBlock.size());
                HeartsState state;
                state.ReadSavedGame(file->stateBlock.data(), file->stateBlock.size());
                break;
            }
            case 1:
                ReadBlocks<CrazyGameData, CrazyStateBlock>(*file);
                break;
            case 2:
                ReadBlocks<GoFishGameData, GoFishStateBlock>(*file);
                break;
            default:
                ReadBlocks<OldMaidGameData, OldMaidStateBlock>(*file);
                break;
        }
    }
    return 0;
}
