// Seeded Memory Match games played by clickers without a display: one with a perfect memory of
// every card it has seen, one that turns cards at random. Each game checks the rules'
// invariants: cards leave the table only in matches, the counts and the solo score follow the
// turns, and every game ends.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Card/memorymatch/memorystate.h"

struct MemorySelfPlayOptions {
    MemoryOptions options;
    bool perfectMemory = true;  // else turns cards at random
    int maxTurns = 20000;
    // Every this many turns the game is saved, the record read back and restored in place; 0
    // never.
    int saveEvery = 0;
    // The position before this turn (counted from 0) is kept in the result's saved bytes; -1 none.
    // From there the clickers draw from restSeed and remember nothing, as after a restore.
    int saveTurn = -1;
    int32_t restSeed = 0;
};

struct MemorySelfPlayResult {
    bool finished = false;
    std::string error;  // the first broken rule, empty when none
    uint64_t transcript = 0;
    uint64_t restTranscript = 0;  // the turns after the save, or all of a game played from a save
    int turns = 0;
    int rounds = 0;
    int score = 0;
    std::vector<uint8_t> saved;  // the record saved before saveTurn, when asked and reached
};

class MemorySelfPlay {
public:
    explicit MemorySelfPlay(const MemorySelfPlayOptions& options) : m_options(options) {}
    MemorySelfPlayResult PlayGame(int32_t seed) const;
    // A saved position restored (the player count the options') and played on to its end.
    MemorySelfPlayResult PlayFrom(const MemorySaveRecord& record, int32_t seed) const;

private:
    MemorySelfPlayResult PlayOn(MemoryState& state, Random& random, bool restored) const;

    MemorySelfPlayOptions m_options;
};
