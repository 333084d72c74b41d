// Seeded Memory Match games played by clickers without a display: one with a perfect memory of
// every card it has seen, one that turns cards at random. Each game checks the rules'
// invariants: cards leave the table only in matches, the counts and the solo score follow the
// turns, and every game ends.
#pragma once

#include <cstdint>
#include <string>

#include "Card/memorymatch/memorystate.h"

struct MemorySelfPlayOptions {
    MemoryOptions options;
    bool perfectMemory = true;  // else turns cards at random
    int maxTurns = 20000;
};

struct MemorySelfPlayResult {
    bool finished = false;
    std::string error;  // the first broken rule, empty when none
    uint64_t transcript = 0;
    int turns = 0;
    int rounds = 0;
    int score = 0;
};

class MemorySelfPlay {
public:
    explicit MemorySelfPlay(const MemorySelfPlayOptions& options) : m_options(options) {}
    MemorySelfPlayResult PlayGame(int32_t seed) const;

private:
    MemorySelfPlayOptions m_options;
};
