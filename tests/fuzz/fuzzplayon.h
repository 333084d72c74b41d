// What the harnesses of a saved game with its play-on share: the input taken as a block of the
// saved game's size, the save after a restore checked to restore and save again the same bytes,
// and a self-play's first broken rule made a finding.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace dravo_fuzz {

// The input's bytes, zero-filled past their end to `blockSize`.
inline std::vector<uint8_t> AsBlock(const uint8_t* data, size_t size, size_t blockSize) {
    std::vector<uint8_t> block(blockSize, 0);
    std::memcpy(block.data(), data, std::min(size, blockSize));
    return block;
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

// A game played on from a restored block ends without a broken rule.
template <class Result>
void RequirePlayedOn(const Result& result) {
    if (result.finished) return;
    std::fprintf(stderr, "play on from the block: %s\n", result.error.c_str());
    std::abort();
}

}  // namespace dravo_fuzz
