// Canasta's stored data: the first byte picks the saved position or the profile's Canasta block,
// the rest is the block. A first byte with the high bit set (and even) is followed by the profile
// block saved beside the game and then the position: the room's own check takes the pair as File
// > Restore Game does, and an accepted position saves the same bytes again, restores all three
// copies and is played on by the self-play to the game's end with those options, every step
// checked. Any other even byte names the skill (written as the profile block the room would save
// beside the position) and is taken the same way. A profile block is read, validated, written
// back as read and plays a game with its options and statistics.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Card/canasta/canastamodule.h"
#include "Card/canasta/canastaroom.h"
#include "Card/canasta/canastaselfplay.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/random.h"
#include "tests/fuzz/fuzzplayon.h"
#include "tests/fuzz/fuzzsupport.h"

namespace {

// The options of a mix: the skill in bits 1 to 6.
std::vector<uint8_t> CanastaMix(uint8_t selector) {
    CanastaSettings options;
    options.m_nSkillLevel = 1 + (selector >> 1) % 3;
    std::vector<uint8_t> block(CANASTA_GAME_DATA_SIZE);
    options.Write(block.data(), block.size());
    return block;
}

// A position with the options saved beside it, taken as File > Restore Game takes it (the room's
// check, then its dry run): restored, it saves the same bytes, and it plays on to the end with
// those options on another draw than the dry run's.
void CanastaBeside(const dravo_fuzz::SavedBeside& saved) {
    if (!dravo_fuzz::RoomAccepts<CanastaRoom>(kCanastaModule, saved)) return;
    CanastaState state;
    dravo_fuzz::RequireStableSave(
        saved.block,
        [&](const std::vector<uint8_t>& bytes) { return state.ReadSavedGame(bytes.data(), bytes.size()); },
        [&](std::vector<uint8_t>& bytes) { return state.WriteSavedGame(bytes.data(), bytes.size()); });
    CanastaSelfPlay play(dravo_fuzz::OptionsBeside<CanastaSettings>(saved));
    const CanastaSelfPlayResult r = play.ResumeGame(saved.block, 11);
    if (!play.RestoredCopiesMatched()) dravo_fuzz::Finding("a restored copy is not the saved bytes");
    dravo_fuzz::RequirePlayedOn(r);
}

void CanastaProfileBlock(const uint8_t* data, size_t size) {
    const std::vector<uint8_t> profile = dravo_fuzz::ValidatedProfile<CanastaSettings>(
        dravo_fuzz::AsBlock(data, size, CANASTA_GAME_DATA_SIZE));
    CanastaSettings options;
    options.Read(profile.data(), profile.size());
    const CanastaSelfPlayResult r = CanastaSelfPlay(options).PlayGame(7);
    dravo_fuzz::RequirePlayedOn(r);
    std::vector<uint8_t> after(CANASTA_GAME_DATA_SIZE);
    if (!r.statistics.Write(after.data(), after.size()))
        dravo_fuzz::Finding("the statistics cannot be saved");
    dravo_fuzz::ValidatedProfile<CanastaSettings>(after);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    dravo_fuzz::Setup();
    if (size < 1) return 0;
    pApp->GetRandom()->SetSeed(7);
    if ((data[0] & 0x81) == dravo_fuzz::kBesideSelector)
        CanastaBeside(
            dravo_fuzz::SplitSavedBeside(data + 1, size - 1, CANASTA_GAME_DATA_SIZE, CANASTA_POSITION_SIZE));
    else if (data[0] % 2 == 0)
        CanastaBeside({CanastaMix(data[0]), dravo_fuzz::AsBlock(data + 1, size - 1, CANASTA_POSITION_SIZE)});
    else
        CanastaProfileBlock(data + 1, size - 1);
    return 0;
}
