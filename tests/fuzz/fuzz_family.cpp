// The saved games of Go Fish, Crazy Eights, Old Maid and Hearts as File > Restore Game takes
// them: the first byte picks the game (its value mod 4), the rest is the profile block saved
// beside the game and then the saved block, each zero-filled to its size. A saved game the
// room's own check takes (its dry run included), as the game writes it, saves the same bytes
// again and plays on to its end with the options beside it, on another draw than the dry
// run's, every step checked.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

#include "Card/crazyeights/crazyeightsmodule.h"
#include "Card/crazyeights/crazyeightsroom.h"
#include "Card/crazyeights/crazyeightsselfplay.h"
#include "Card/gofish/gofishmodule.h"
#include "Card/gofish/gofishroom.h"
#include "Card/gofish/gofishselfplay.h"
#include "Card/hearts/heartsmodule.h"
#include "Card/hearts/heartsroom.h"
#include "Card/hearts/heartsselfplay.h"
#include "Card/oldmaid/oldmaidmodule.h"
#include "Card/oldmaid/oldmaidroom.h"
#include "Card/oldmaid/oldmaidselfplay.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/random.h"
#include "tests/fuzz/fuzzplayon.h"
#include "tests/fuzz/fuzzsupport.h"

namespace {

constexpr int32_t kOtherDraw = 11;

void GoFish(const uint8_t* data, size_t size) {
    const dravo_fuzz::SavedBeside saved =
        dravo_fuzz::SplitSavedBeside(data, size, GOFISH_GAME_DATA_SIZE, GOFISH_STATE_BLOCK_SIZE);
    if (!dravo_fuzz::RoomAccepts<GoFishRoom>(kGoFishModule, saved)) return;
    // The block as the game writes it (its padding blank) saves the same bytes again.
    const std::vector<uint8_t> written = dravo_fuzz::AcceptedBlock<GoFishStateBlock, GOFISH_STATE_BLOCK_SIZE>(
        saved.block.data(), saved.block.size());
    if (written.empty()) dravo_fuzz::Finding("a block the room takes is refused");
    dravo_fuzz::RequireSameBytes<GoFishStateBlock>(written);
    GoFishSelfPlayOptions run;
    run.skill = dravo_fuzz::OptionsBeside<GoFishGameData>(saved).m_nSkill;
    dravo_fuzz::RequirePlayedOn(GoFishSelfPlay(run).ResumeGame(written, kOtherDraw));
}

void CrazyEights(const uint8_t* data, size_t size) {
    const dravo_fuzz::SavedBeside saved =
        dravo_fuzz::SplitSavedBeside(data, size, CRAZY_GAME_DATA_SIZE, CRAZY_SAVED_GAME_SIZE);
    if (!dravo_fuzz::RoomAccepts<CrazyRoom>(kCrazyEightsModule, saved)) return;
    // The block as the game writes it (its padding blank) saves the same bytes again.
    const std::vector<uint8_t> written = dravo_fuzz::AcceptedBlock<CrazyStateBlock, CRAZY_SAVED_GAME_SIZE>(
        saved.block.data(), saved.block.size());
    if (written.empty()) dravo_fuzz::Finding("a block the room takes is refused");
    dravo_fuzz::RequireSameBytes<CrazyStateBlock>(written);
    CrazyStateBlock block;
    block.Read(written.data(), written.size());
    CrazySelfPlaySetup setup;
    setup.options = dravo_fuzz::OptionsBeside<CrazyGameData>(saved);
    // The seats the dry run plays: in a dealt hand those holding cards or with a score.
    if (block.m_nDrawTop >= 0 || block.m_nDiscardTop >= 0) {
        bool empty[CRAZY_NUM_PLAYERS] = {};
        int seats = 0;
        for (int seat = 0; seat < CRAZY_NUM_PLAYERS; seat++) {
            const CrazySeatRecord& record = block.m_aSeats[seat];
            empty[seat] =
                record.m_aHand[0] == EMPTY_CARD && record.m_nScore == 0 && record.m_nPreviousScore == 0;
            seats += empty[seat] ? 0 : 1;
        }
        if (seats >= 2) std::copy(std::begin(empty), std::end(empty), std::begin(setup.empty));
    }
    dravo_fuzz::RequirePlayedOn(CrazySelfPlay(setup).ResumeGame(written, kOtherDraw));
}

void OldMaid(const uint8_t* data, size_t size) {
    const dravo_fuzz::SavedBeside saved =
        dravo_fuzz::SplitSavedBeside(data, size, OLDMAID_GAME_DATA_SIZE, OLDMAID_STATE_BLOCK_SIZE);
    if (!dravo_fuzz::RoomAccepts<OldMaidRoom>(kOldMaidModule, saved)) return;
    // The block as the game writes it (its padding blank) saves the same bytes again.
    const std::vector<uint8_t> written =
        dravo_fuzz::AcceptedBlock<OldMaidStateBlock, OLDMAID_STATE_BLOCK_SIZE>(saved.block.data(),
                                                                               saved.block.size());
    if (written.empty()) dravo_fuzz::Finding("a block the room takes is refused");
    dravo_fuzz::RequireSameBytes<OldMaidStateBlock>(written);
    dravo_fuzz::RequirePlayedOn(OldMaidSelfPlay(OldMaidSelfPlayOptions()).ResumeGame(written, kOtherDraw));
}

void Hearts(const uint8_t* data, size_t size) {
    const dravo_fuzz::SavedBeside saved =
        dravo_fuzz::SplitSavedBeside(data, size, HEARTS_GAME_DATA_SIZE, HEARTS_SAVED_GAME_SIZE);
    if (!dravo_fuzz::RoomAccepts<HeartsRoom>(kHeartsModule, saved)) return;
    HeartsState state;
    dravo_fuzz::RequireStableSave(
        saved.block,
        [&](const std::vector<uint8_t>& bytes) { return state.ReadSavedGame(bytes.data(), bytes.size()); },
        [&](std::vector<uint8_t>& bytes) { return state.WriteSavedGame(bytes.data(), bytes.size()); });
    dravo_fuzz::RequirePlayedOn(
        HeartsSelfPlay(dravo_fuzz::OptionsBeside<HeartsGameData>(saved)).ResumeGame(saved.block, kOtherDraw));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    dravo_fuzz::Setup();
    if (size < 1) return 0;
    pApp->GetRandom()->SetSeed(7);
    switch (data[0] % 4) {
        case 0:
            GoFish(data + 1, size - 1);
            break;
        case 1:
            CrazyEights(data + 1, size - 1);
            break;
        case 2:
            OldMaid(data + 1, size - 1);
            break;
        default:
            Hearts(data + 1, size - 1);
            break;
    }
    return 0;
}
