// The restore's dry run: before a saved game replaces the table, the game's own self-play plays
// it on, headless, with computer players in every seat and the options saved beside it, to the
// end of the game, its every step checked. A saved game that breaks a rule there, reaches a
// position its check refuses or waits for a cue that never comes is refused whole. The run draws
// from a generator of its own: the table's is as it was after.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "Card/cardgamemodule.h"

// For its life the process-wide generator draws from a state of its own, and the application
// generator's seed is kept: what the table draws next is what it would have drawn.
class CardOwnGenerator {
public:
    CardOwnGenerator();
    ~CardOwnGenerator();
    CardOwnGenerator(const CardOwnGenerator&) = delete;
    CardOwnGenerator& operator=(const CardOwnGenerator&) = delete;

private:
    // The default generator's size: its type word and 31 words of state.
    uint32_t m_state[32] = {};
    char* m_pOld = nullptr;
    int32_t m_nSeed = 0;
    bool m_bHadRandom = false;
};

// The seed the dry run's deals and computer players draw from.
constexpr int32_t kCardPlayOnSeed = 7;

// The dry run of a game whose self-play takes the profile block as it is: `play(options, saved,
// seed)` plays the saved game on, on a generator of its own, and returns the self-play's result.
template <class Play>
CardSelfPlaySummary PlayOnSavedBytes(std::span<const uint8_t> saved, std::span<const uint8_t> options,
                                     Play&& play) {
    CardOwnGenerator generator;
    const auto result = play(options, std::vector<uint8_t>(saved.begin(), saved.end()), kCardPlayOnSeed);
    return {result.finished && result.error.empty(),
            result.error.empty() && !result.finished ? "the game did not end" : result.error,
            result.transcript};
}

// The same for a self-play made from Options, read from the block saved beside the game; one
// that does not read leaves the game's defaults, as the restore leaves the player's own.
template <class Options, class Play>
CardSelfPlaySummary PlayOnSavedGame(std::span<const uint8_t> saved, std::span<const uint8_t> options,
                                    Play&& play) {
    Options read;
    if (options.empty() || !read.Read(options.data(), options.size())) read = Options();
    return PlayOnSavedBytes(saved, options, [&](std::span<const uint8_t>, const auto& bytes, int32_t seed) {
        return play(read, bytes, seed);
    });
}

// Whether the saved game (size bytes, with the game's profile block of optionsSize bytes saved
// beside it) plays on to its end by the rules of `game`; a game without a dry run takes it as
// its check did.
bool CardPlaysOn(const CardGameModule* game, const void* block, int size, const void* options,
                 int optionsSize);
