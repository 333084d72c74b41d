// The checks the harnesses of a game's stored data share: a saved game the game accepts, as the
// game writes it (or as a restore of it saves), saves back the same bytes and plays on to its end
// through its self-play without breaking a rule; a profile block reads into values that save
// back and read again unchanged.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "Card/cardgamemodule.h"
#include "tests/fuzz/fuzzsupport.h"

namespace dravo_fuzz {

// A finding: the harness stops with the reason.
[[noreturn]] inline void Finding(const std::string& what) {
    std::fprintf(stderr, "finding: %s\n", what.c_str());
    std::abort();
}

// The first Size bytes of the input, zero-filled when it is shorter.
template <size_t Size>
std::vector<uint8_t> Block(const uint8_t* data, size_t size) {
    std::vector<uint8_t> block(Size, 0);
    std::memcpy(block.data(), data, size < Size ? size : Size);
    return block;
}

// The block a Record takes from the input as the game writes it (its padding zero); empty when
// the input is refused.
template <class Record, size_t Size>
std::vector<uint8_t> AcceptedBlock(const uint8_t* data, size_t size) {
    Record record;
    if (!record.Read(data, size)) return {};
    std::vector<uint8_t> block(Size, 0);
    if (!record.Write(block.data(), block.size())) Finding("an accepted block cannot be saved");
    return block;
}

// A block a Record reads saves the same bytes back, and reads again.
template <class Record>
void RequireSameBytes(const std::vector<uint8_t>& block) {
    Record record;
    if (!record.Read(block.data(), block.size())) Finding("an accepted block read back refused");
    std::vector<uint8_t> again(block.size(), 0);
    if (!record.Write(again.data(), again.size()) || again != block)
        Finding("an accepted block saves other bytes");
}

// The input's bytes, zero-filled past their end to `blockSize`.
inline std::vector<uint8_t> AsBlock(const uint8_t* data, size_t size, size_t blockSize) {
    std::vector<uint8_t> block(blockSize, 0);
    std::memcpy(block.data(), data, std::min(size, blockSize));
    return block;
}

// A selector byte with this bit (and even) carries the profile block saved beside the game: the
// input is the selector, the profile block and the saved block, each zero-filled to its size.
constexpr uint8_t kBesideSelector = 0x80;

struct SavedBeside {
    std::vector<uint8_t> options;
    std::vector<uint8_t> block;
};

// The profile block and the saved block after the selector.
inline SavedBeside SplitSavedBeside(const uint8_t* data, size_t size, size_t optionsSize, size_t blockSize) {
    const size_t head = std::min(size, optionsSize);
    return {AsBlock(data, head, optionsSize), AsBlock(data + head, size - head, blockSize)};
}

// The saved game after an even selector: with the beside form the profile block and the saved
// block; with another, the saved block alone and a new profile's options (Options()) beside it.
template <class Options>
SavedBeside SavedBesideOrNew(uint8_t selector, const uint8_t* data, size_t size, size_t optionsSize,
                             size_t blockSize) {
    if ((selector & 0x81) == kBesideSelector) return SplitSavedBeside(data, size, optionsSize, blockSize);
    std::vector<uint8_t> options(optionsSize, 0);
    Options().Write(options.data(), options.size());
    return {options, AsBlock(data, size, blockSize)};
}

// An input of the same shape: the selector, the profile block, the saved block.
inline std::vector<uint8_t> JoinSavedBeside(uint8_t selector, const std::vector<uint8_t>& options,
                                            const std::vector<uint8_t>& block) {
    std::vector<uint8_t> input{selector};
    input.insert(input.end(), options.begin(), options.end());
    input.insert(input.end(), block.begin(), block.end());
    return input;
}

// The room's own check on a saved game and the options beside it, run as File > Restore Game
// runs it (the room's check, then its dry run): Room is the game's room, game its module.
template <class Room>
bool RoomAccepts(const CardGameModule& game, const SavedBeside& saved) {
    return Room::AcceptsSavedGame(&game, saved.block.data(), static_cast<int>(saved.block.size()),
                                  saved.options.data(), static_cast<int>(saved.options.size()));
}

// The options a restore plays with: the saved block's values, or the defaults when it is refused.
template <class Options>
Options OptionsBeside(const SavedBeside& saved) {
    Options options;
    if (!options.Read(saved.options.data(), saved.options.size())) options = Options();
    return options;
}

// `save(bytes)` writes what `restore(bytes)` read: the block restored from the first save saves
// the same bytes again, so a game saved after a restore can be restored.
template <class Restore, class Save>
void RequireStableSave(const std::vector<uint8_t>& block, Restore restore, Save save) {
    std::vector<uint8_t> once(block.size()), twice(block.size());
    if (!restore(block) || !save(once)) std::abort();
    if (!restore(once) || !save(twice)) {
        std::fprintf(stderr, "a restored game saves a block its own check refuses\n");
        std::abort();
    }
    if (once != twice) {
        std::fprintf(stderr, "a restored game saves other bytes each time\n");
        std::abort();
    }
}

// A self-play's result: the game ended without an error.
template <class Result>
void RequirePlayedOn(const Result& result) {
    if (!result.error.empty()) Finding(result.error);
    if (!result.finished) Finding("the game did not end");
}

// A profile block read (its values validated) saves bytes that read and save again the same.
template <class Data>
std::vector<uint8_t> ValidatedProfile(const std::vector<uint8_t>& block) {
    Data data;
    if (!data.Read(block.data(), block.size())) Finding("a full profile block refused");
    std::vector<uint8_t> once(block.size(), 0), twice(block.size(), 0);
    Data again;
    if (!data.Write(once.data(), once.size()) || !again.Read(once.data(), once.size()) ||
        !again.Write(twice.data(), twice.size()) || once != twice)
        Finding("a validated profile block changes when read again");
    return once;
}

// A harness of one game's stored data: an even first byte picks the saved game, an odd one the
// profile block; the byte goes along as the mix of options to play with, the rest is the block.
template <class Saved, class Profile>
int SavedGameOrProfile(const uint8_t* data, size_t size, Saved saved, Profile profile) {
    Setup();
    if (size < 1) return 0;
    if (data[0] % 2 == 0)
        saved(data[0], data + 1, size - 1);
    else
        profile(data[0], data + 1, size - 1);
    return 0;
}

}  // namespace dravo_fuzz
