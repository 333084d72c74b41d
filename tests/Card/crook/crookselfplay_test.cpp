// Seeded Crook self-play: two to four seats in both variations, with and without a human south
// played through the clicks and buttons: the 40 cards add up at every step, every move is legal,
// the game ends, the statistics count it once and the same seed plays the same game.
#include <gtest/gtest.h>

#include "Card/crook/crookroom.h"
#include "Card/crook/crookselfplay.h"
#include "tests/Card/support/resumesweep.h"

namespace crookselfplay_tests {

struct Mix {
    int players;
    int variation;
    bool humanSouth;
};

constexpr Mix kMixes[] = {
    {2, CROOK_QUICK_PLAY, false}, {3, CROOK_QUICK_PLAY, true},  {4, CROOK_QUICK_PLAY, true},
    {2, CROOK_TOURNAMENT, true},  {3, CROOK_TOURNAMENT, false}, {4, CROOK_TOURNAMENT, true},
};

void PlayMany(int games, int firstSeed) {
    for (const Mix& mix : kMixes)
        for (int seed = firstSeed; seed < firstSeed + games; seed++) {
            CrookSelfPlayOptions options;
            options.players = mix.players;
            options.variation = mix.variation;
            options.humanSouth = mix.humanSouth;
            options.rewards = mix.humanSouth;
            const CrookSelfPlayResult result = CrookSelfPlay(options).PlayGame(seed);
            const std::string where = std::to_string(mix.players) + " seats, variation " +
                                      std::to_string(mix.variation) + ", seed " + std::to_string(seed);
            ASSERT_TRUE(result.finished) << where << ": " << result.error;
            EXPECT_EQ(result.statistics.m_nGamesPlayed, 1) << where;
            EXPECT_EQ(result.saves, 1) << where;
            EXPECT_GE(result.hands, 1) << where;
            EXPECT_LE(result.statistics.m_nGamesWon, 1) << where;
            if (!mix.humanSouth) {
                EXPECT_EQ(result.statistics.m_nGamesWon, 0) << where;
                EXPECT_EQ(result.rewards, 0) << where;
            }
            if (mix.variation == CROOK_QUICK_PLAY) {
                EXPECT_EQ(result.hands, 1) << where;
            }
        }
}

TEST(CrookSelfPlay, EveryMixPlaysWholeGames) {
    PlayMany(3, 1);
}

TEST(CrookSelfPlay, TheSameSeedPlaysTheSameGame) {
    CrookSelfPlayOptions options;
    options.players = 3;
    options.variation = CROOK_TOURNAMENT;
    options.humanSouth = true;
    const CrookSelfPlayResult a = CrookSelfPlay(options).PlayGame(42);
    const CrookSelfPlayResult b = CrookSelfPlay(options).PlayGame(42);
    const CrookSelfPlayResult c = CrookSelfPlay(options).PlayGame(43);
    ASSERT_TRUE(a.finished) << a.error;
    EXPECT_EQ(a.transcript, b.transcript);
    EXPECT_EQ(a.moves, b.moves);
    EXPECT_NE(a.transcript, c.transcript);
    EXPECT_GT(a.builds + c.builds, 0) << "the computer builds now and then";
}

CrookSelfPlayOptions OptionsOf(const Mix& mix) {
    CrookSelfPlayOptions options;
    options.players = mix.players;
    options.variation = mix.variation;
    options.humanSouth = mix.humanSouth;
    return options;
}

// A game of each mix saved at every `every`-th step: the room takes each save, and the game
// restored from it plays on to the same moves and the same scores.
int SaveAndResume(int32_t seed, int every) {
    int compared = 0;
    for (const Mix& mix : kMixes) {
        const CrookSelfPlayOptions options = OptionsOf(mix);
        CrookGameData data;
        data.m_nVariation = mix.variation;
        const std::string where = std::to_string(mix.players) + " seats, variation " +
                                  std::to_string(mix.variation) + ", seed " + std::to_string(seed);
        compared += dravo_test::CompareResumedSaves<CrookRoom, CROOK_GAME_DATA_SIZE>(
            CrookSelfPlay(options).PlayGame(seed), seed % every, every, data,
            [&](int step, int32_t rest) { return CrookSelfPlay(options).PlayGame(seed, step, rest); },
            [&](const CrookSelfPlayResult& saved, int32_t rest) {
                return CrookSelfPlay(options).ResumeGame(saved.saved, rest);
            },
            [](const CrookSelfPlayResult& a, const CrookSelfPlayResult& b, const std::string& at) {
                for (int seat = 0; seat < CROOK_NUM_PLAYERS; seat++)
                    EXPECT_EQ(b.scores[seat], a.scores[seat]) << at << " seat " << seat;
            },
            where);
    }
    return compared;
}

TEST(CrookSelfPlay, AGameSavedAtAnyStepRestoresAndPlaysOnTheSame) {
    dravo_test::ExpectSavesCompared(SaveAndResume(3, 1));
}

TEST(CrookSelfPlay, SlowManySeededGames) {
    PlayMany(300, 100);
}

}  // namespace crookselfplay_tests
