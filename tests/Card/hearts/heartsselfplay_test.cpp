#include <gtest/gtest.h>

#include <cstdlib>

#include "Card/hearts/heartsselfplay.h"

namespace {

// About 40 s a level in the sanitizer build; DRAVO_QUICK_TESTS=1 plays 100 games a level.
int GamesPerLevel() {
    const char* flag = std::getenv("DRAVO_QUICK_TESTS");
    return flag && flag[0] == '1' ? 100 : 1000;
}

HeartsGameData Options(int skill, int32_t seed) {
    HeartsGameData options;
    options.m_nSkillLevel = skill;
    // Vary the rule options with the seed so every branch of the rules gets played.
    options.m_bJackDiamondsIsBonus = seed % 3 == 1;
    options.m_bTwoOfClubsLeads = seed % 4 != 2;
    options.m_bPointsOnFirstTrick = seed % 5 == 3;
    options.m_bQueenBreaksHearts = seed % 7 != 4;
    options.m_nPassing = seed % 6 == 5   ? HEARTS_PASSING_NEVER
                         : seed % 6 == 4 ? HEARTS_PASSING_ALWAYSLEFT
                                         : HEARTS_PASSING_ALTERNATE;
    return options;
}

class HeartsSelfPlayTest : public testing::TestWithParam<int> {};

TEST_P(HeartsSelfPlayTest, SeededGamesKeepEveryRule) {
    const int skill = GetParam();
    const int games = GamesPerLevel();
    int moons = 0, claims = 0;
    for (int32_t seed = 1; seed <= games; seed++) {
        HeartsSelfPlay play(Options(skill, seed));
        const HeartsSelfPlayResult r = play.PlayGame(seed);
        ASSERT_TRUE(r.finished) << "seed " << seed << ": " << r.error;
        ASSERT_EQ(r.illegalPlays, 0) << "seed " << seed;
        ASSERT_EQ(r.fallbacks, 0) << "seed " << seed;
        EXPECT_EQ(r.statistics.m_nGamesPlayed, 1) << "seed " << seed;
        moons += r.statistics.m_nMoonsShot;
        claims += r.claims;
    }
    RecordProperty("moons", moons);
    RecordProperty("claims", claims);
}

INSTANTIATE_TEST_SUITE_P(Skill, HeartsSelfPlayTest,
                         testing::Values(HEARTS_SKILL_BEGINNER, HEARTS_SKILL_INTERMEDIATE,
                                         HEARTS_SKILL_EXPERT));

TEST(HeartsSelfPlayRepeat, SameSeedSameGame) {
    for (int32_t seed : {7, 8, 31}) {
        HeartsSelfPlay a(Options(HEARTS_SKILL_EXPERT, seed)), b(Options(HEARTS_SKILL_EXPERT, seed));
        const HeartsSelfPlayResult first = a.PlayGame(seed);
        const HeartsSelfPlayResult second = b.PlayGame(seed);
        ASSERT_TRUE(first.finished) << first.error;
        EXPECT_EQ(first.transcript, second.transcript);
        EXPECT_EQ(first.cardsPlayed, second.cardsPlayed);
        for (int seat = 0; seat < HEARTS_NUM_PLAYERS; seat++)
            EXPECT_EQ(first.scores[seat], second.scores[seat]);
    }
    HeartsSelfPlay c(Options(HEARTS_SKILL_EXPERT, 7)), d(Options(HEARTS_SKILL_EXPERT, 7));
    EXPECT_NE(c.PlayGame(7).transcript, d.PlayGame(8).transcript);
}

}  // namespace
