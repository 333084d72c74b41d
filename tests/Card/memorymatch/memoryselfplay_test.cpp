// Seeded Memory Match games by a perfect-memory clicker and a random clicker, alone and two
// players, on every grid, difficulty and target: every game ends, cards leave only in matches,
// the counts and the score follow the turns, and a seed gives the same game again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Card/memorymatch/memorygamedata.h"
#include "Card/memorymatch/memoryroom.h"
#include "Card/memorymatch/memoryselfplay.h"
#include "tests/Card/support/resumesweep.h"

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

// Games of every grid, difficulty and target, alone and two players, saved before every turn:
// the room takes each save, and the game restored from it plays on to the same turns and the
// same score (the clickers, like a player after a restore, remember nothing of the cards seen).
int SaveAndResume(int32_t seed) {
    int compared = 0;
    for (int players : {1, 2})
        for (int grid = 0; grid < 3; ++grid)
            for (int difficulty = 0; difficulty < 4; ++difficulty) {
                MemorySelfPlayOptions options;
                options.options.players = players;
                options.options.grid = grid;
                options.options.difficulty = difficulty;
                options.options.pairsToWin = players == 2 ? (grid + difficulty) % 3 : 0;
                options.perfectMemory = (grid + difficulty) % 2 == 0;
                MemoryGameData data;
                data.m_nGridSize = grid;
                data.m_nDeckDifficulty = difficulty;
                data.m_nPairsToWin = options.options.pairsToWin;
                const std::string where = "players " + std::to_string(players) + " grid " +
                                          std::to_string(grid) + " difficulty " + std::to_string(difficulty);
                const MemorySelfPlayResult whole = MemorySelfPlay(options).PlayGame(seed);
                EXPECT_TRUE(whole.finished) << whole.error << where;
                for (int turn = 0; turn < whole.turns && !testing::Test::HasFailure(); ++turn) {
                    const std::string at = where + " turn " + std::to_string(turn);
                    MemorySelfPlayOptions saving = options;
                    saving.saveTurn = turn;
                    saving.restSeed = 100 + turn;
                    const MemorySelfPlayResult a = MemorySelfPlay(saving).PlayGame(seed);
                    EXPECT_TRUE(a.finished) << a.error << at;
                    if (a.saved.empty()) continue;  // a round's last turn: the next round's deal
                    EXPECT_TRUE((dravo_test::RoomTakesSave<MemoryRoom, MEMORY_GAME_DATA_SIZE>(a.saved, data)))
                        << at;
                    MemorySaveRecord record;
                    if (!record.Read(a.saved.data(), a.saved.size())) {
                        ADD_FAILURE() << "the save does not read" << at;
                        break;
                    }
                    const MemorySelfPlayResult b = MemorySelfPlay(options).PlayFrom(record, saving.restSeed);
                    EXPECT_TRUE(b.finished) << b.error << at;
                    EXPECT_EQ(b.restTranscript, a.restTranscript) << at;
                    EXPECT_EQ(b.score, a.score) << at;
                    compared++;
                }
            }
    return compared;
}

TEST(MemorySelfPlayTest, GamesSavedBeforeEveryTurnRestoreAndPlayOnTheSame) {
    dravo_test::ExpectSavesCompared(SaveAndResume(3));
}

TEST(MemorySelfPlayTest, SlowManySeeds) {
    PlayEveryMix(25);
}

}  // namespace memoryselfplay_tests
