// Seeded Memory Match games by a perfect-memory clicker and a random clicker, alone and two
// players, on every grid, difficulty and target: every game ends, cards leave only in matches,
// the counts and the score follow the turns, and a seed gives the same game again.
#include <gtest/gtest.h>

#include "Card/memorymatch/memoryselfplay.h"

namespace memoryselfplay_tests {

MemorySelfPlayResult Play(int players, int grid, int difficulty, int pairs, bool perfect, int32_t seed) {
    MemorySelfPlayOptions options;
    options.options.players = players;
    options.options.grid = grid;
    options.options.difficulty = difficulty;
    options.options.pairsToWin = pairs;
    options.perfectMemory = perfect;
    return MemorySelfPlay(options).PlayGame(seed);
}

void PlayEveryMix(int seeds) {
    for (int players : {1, 2})
        for (int grid = 0; grid < 3; ++grid)
            for (int difficulty = 0; difficulty < 4; ++difficulty)
                for (int pairs = 0; pairs < (players == 2 ? 3 : 1); ++pairs)
                    for (bool perfect : {true, false})
                        for (int32_t seed = 1; seed <= seeds; ++seed) {
                            const MemorySelfPlayResult result =
                                Play(players, grid, difficulty, pairs, perfect, seed);
                            ASSERT_TRUE(result.finished && result.error.empty())
                                << result.error << " players " << players << " grid " << grid << " pairs "
                                << pairs << " perfect " << perfect << " seed " << seed;
                        }
}

TEST(MemorySelfPlayTest, EveryMixEnds) {
    PlayEveryMix(1);
}

TEST(MemorySelfPlayTest, SameSeedSameGame) {
    for (bool perfect : {true, false}) {
        const MemorySelfPlayResult a = Play(2, 1, 2, 1, perfect, 99);
        const MemorySelfPlayResult b = Play(2, 1, 2, 1, perfect, 99);
        EXPECT_EQ(a.transcript, b.transcript);
        EXPECT_EQ(a.turns, b.turns);
        EXPECT_NE(a.transcript, Play(2, 1, 2, 1, perfect, 100).transcript);
    }
}

TEST(MemorySelfPlayTest, PerfectMemoryNeverMissesTwiceOnOneCard) {
    // A card seen once is never missed again: at most one miss per pair, so a solo 6 x 6 game
    // without wild cards takes at most 18 misses.
    for (int32_t seed = 1; seed <= 20; ++seed) {
        const MemorySelfPlayResult result = Play(1, 2, 1, 0, true, seed);
        ASSERT_TRUE(result.finished) << result.error;
        EXPECT_LE(result.turns, 18 + 18);
    }
}

TEST(MemorySelfPlayTest, SlowManySeeds) {
    PlayEveryMix(25);
}

}  // namespace memoryselfplay_tests
