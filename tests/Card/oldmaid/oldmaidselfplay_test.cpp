// Seeded self-play: whole games end with exactly one card left, without a hang, and the same
// seed plays the same game. Old Maid has no skill levels; the configurations are four
// computers, and a human at South (clicking as the display lets it) with the tutorial on or off.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "Card/oldmaid/oldmaidselfplay.h"

namespace oldmaidselfplay_tests {

struct Config {
    const char* name;
    OldMaidSelfPlayOptions options;
};

const Config kConfigs[] = {
    {"Computers", {false, false}},
    {"HumanTutorial", {true, true}},
    {"Human", {true, false}},
};

void PrintTo(const Config& config, std::ostream* os) {
    *os << config.name;
}

std::string ConfigName(const testing::TestParamInfo<Config>& info) {
    return info.param.name;
}

void PlayGames(const Config& config, int games) {
    int troll[OLDMAID_NUM_PLAYERS] = {};
    int lines = 0, picks = 0, steps = 0;
    for (int32_t seed = 1; seed <= games; seed++) {
        OldMaidSelfPlay play(config.options);
        const OldMaidSelfPlayResult r = play.PlayGame(seed);
        ASSERT_TRUE(r.finished) << "seed " << seed << ": " << r.error;
        ASSERT_EQ(r.cardsLeft, 1) << "seed " << seed;
        ASSERT_EQ(r.pairs, (OLDMAID_DECK_SIZE - 1) / 2) << "seed " << seed;
        ASSERT_GE(r.loser, 0) << "seed " << seed;
        EXPECT_EQ(r.statistics.m_nGamesPlayed, 1) << "seed " << seed;
        EXPECT_EQ(r.statistics.m_nGamesLost, r.loser == OLDMAID_SOUTH ? 1 : 0) << "seed " << seed;
        EXPECT_LE(r.hintSounds, config.options.tutorial ? 2 : 0) << "seed " << seed;
        troll[r.loser]++;
        lines += r.lines;
        picks += r.picks;
        steps += r.steps;
    }
    // Every seat ends up with the troll now and then.
    for (int seat = 0; seat < OLDMAID_NUM_PLAYERS; seat++) EXPECT_GT(troll[seat], 0) << seat;
    testing::Test::RecordProperty("lines", lines);
    testing::Test::RecordProperty("picks", picks);
    testing::Test::RecordProperty("steps", steps);
}

class OldMaidSelfPlayTest : public testing::TestWithParam<Config> {};

TEST_P(OldMaidSelfPlayTest, SeededGamesEndWithOneCardLeft) {
    PlayGames(GetParam(), 100);
}

INSTANTIATE_TEST_SUITE_P(Config, OldMaidSelfPlayTest, testing::ValuesIn(kConfigs), ConfigName);

// Carries the ctest label "slow".
class OldMaidSelfPlaySlowTest : public testing::TestWithParam<Config> {};

TEST_P(OldMaidSelfPlaySlowTest, ThousandSeededGamesEndWithOneCardLeft) {
    PlayGames(GetParam(), 1000);
}

INSTANTIATE_TEST_SUITE_P(Config, OldMaidSelfPlaySlowTest, testing::ValuesIn(kConfigs), ConfigName);

TEST(OldMaidSelfPlayRepeat, SameSeedSameGame) {
    for (const Config& config : kConfigs) {
        for (int32_t seed : {7, 8, 31}) {
            OldMaidSelfPlay a(config.options), b(config.options);
            const OldMaidSelfPlayResult first = a.PlayGame(seed);
            const OldMaidSelfPlayResult second = b.PlayGame(seed);
            ASSERT_TRUE(first.finished) << first.error;
            EXPECT_EQ(first.transcript, second.transcript) << config.name;
            EXPECT_EQ(first.steps, second.steps) << config.name;
            EXPECT_EQ(first.picks, second.picks) << config.name;
            EXPECT_EQ(first.loser, second.loser) << config.name;
        }
        OldMaidSelfPlay c(config.options);
        const uint64_t seven = c.PlayGame(7).transcript;
        EXPECT_NE(seven, c.PlayGame(8).transcript) << config.name;
    }
}

}  // namespace oldmaidselfplay_tests
