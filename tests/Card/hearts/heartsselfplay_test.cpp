#include <gtest/gtest.h>

#include "Card/hearts/heartsselfplay.h"

namespace heartsselfplay_tests {

// Every combination of the rule options: queen breaks hearts, points on the first trick, the
// two of clubs leads, the jack-of-diamonds bonus, finishing early (one bit each) and the three
// passing choices.
constexpr int kOptionCombinations = 2 * 2 * 2 * 2 * 2 * 3;

HeartsGameData Options(int skill, int combination) {
    HeartsGameData options;
    options.m_nSkillLevel = skill;
    options.m_bQueenBreaksHearts = combination & 1;
    options.m_bPointsOnFirstTrick = combination >> 1 & 1;
    options.m_bTwoOfClubsLeads = combination >> 2 & 1;
    options.m_bJackDiamondsIsBonus = combination >> 3 & 1;
    options.m_bAllowFinishEarly = combination >> 4 & 1;
    options.m_nPassing = combination >> 5;  // always left, alternate, never
    return options;
}

// Seeds 1 to `games`, the options taking every combination in turn.
void PlaySeededGames(int skill, int games) {
    int moons = 0, claims = 0;
    for (int32_t seed = 1; seed <= games; seed++) {
        HeartsSelfPlay play(Options(skill, seed % kOptionCombinations));
        const HeartsSelfPlayResult r = play.PlayGame(seed);
        ASSERT_TRUE(r.finished) << "seed " << seed << ": " << r.error;
        ASSERT_EQ(r.illegalPlays, 0) << "seed " << seed;
        ASSERT_EQ(r.fallbacks, 0) << "seed " << seed;
        EXPECT_EQ(r.statistics.m_nGamesPlayed, 1) << "seed " << seed;
        moons += r.statistics.m_nMoonsShot;
        claims += r.claims;
    }
    testing::Test::RecordProperty("moons", moons);
    testing::Test::RecordProperty("claims", claims);
}

const int kSkills[] = {HEARTS_SKILL_BEGINNER, HEARTS_SKILL_INTERMEDIATE, HEARTS_SKILL_EXPERT};

class HeartsSelfPlayTest : public testing::TestWithParam<int> {};

TEST_P(HeartsSelfPlayTest, HundredSeededGamesKeepEveryRule) {
    PlaySeededGames(GetParam(), 100);
}

INSTANTIATE_TEST_SUITE_P(Skill, HeartsSelfPlayTest, testing::ValuesIn(kSkills));

// Carries the ctest label "slow".
class HeartsSelfPlaySlowTest : public testing::TestWithParam<int> {};

TEST_P(HeartsSelfPlaySlowTest, ThousandSeededGamesKeepEveryRule) {
    PlaySeededGames(GetParam(), 1000);
}

INSTANTIATE_TEST_SUITE_P(Skill, HeartsSelfPlaySlowTest, testing::ValuesIn(kSkills));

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

// Games recorded before the computer player was rewritten into rules over a seat's view and
// the played cards became kept knowledge: every pass and play, and the final scores. Seed 1213
// was recorded again when each pass started from clear priorities.
TEST(HeartsSelfPlayGolden, TheSameSeedsPlayTheSameGames) {
    struct Game {
        int skill, combination;
        int32_t seed;
        uint64_t transcript;
        int cards;
        int scores[HEARTS_NUM_PLAYERS];
    };
    // clang-format off
    const Game games[] = {
        {1, 5, 1036, 0x01f1977dd1b1c7db, 728, {72, 122, 90, 80}},
        {1, 30, 1211, 0x17f48efd5ca4fa76, 264, {43, 35, 51, 29}},
        {1, 76, 1533, 0xc453b30bed5666df, 416, {53, 35, 20, 20}},
        {1, 95, 1666, 0x4d5aee6284e381b2, 316, {53, 45, 22, -8}},
        {2, 5, 1037, 0xb0dcd81f54e1aedd, 624, {94, 103, 40, 75}},
        {2, 30, 1212, 0xd1cac83ce48047c8, 404, {23, 37, 53, 31}},
        {2, 76, 1534, 0x4ee291051c1370c1, 312, {22, 1, 12, 61}},
        {2, 95, 1667, 0x46eb04b6a875b491, 320, {50, -8, 17, 53}},
        {3, 5, 1038, 0x0165bbfeacb6ea52, 572, {113, 92, 7, 74}},
        {3, 30, 1213, 0xd983b8efc4807ae9, 256, {56, -6, 4, 42}},
        {3, 76, 1535, 0x0a3fe0124b25cd25, 208, {-4, 11, 1, 56}},
        {3, 95, 1668, 0x14f96ecce064d6e8, 444, {33, 31, 39, 57}},
    };
    // clang-format on
    for (const Game& g : games) {
        HeartsSelfPlay play(Options(g.skill, g.combination));
        const HeartsSelfPlayResult r = play.PlayGame(g.seed);
        ASSERT_TRUE(r.finished) << "seed " << g.seed << ": " << r.error;
        EXPECT_EQ(r.transcript, g.transcript) << "seed " << g.seed;
        EXPECT_EQ(r.cardsPlayed, g.cards) << "seed " << g.seed;
        for (int seat = 0; seat < HEARTS_NUM_PLAYERS; seat++)
            EXPECT_EQ(r.scores[seat], g.scores[seat]) << "seed " << g.seed << " seat " << seat;
    }
}

// These games once reached a lead rule with no card that may be led, and the player fell back
// on the first legal card.
TEST(HeartsSelfPlayGolden, LeadRulesNeverNeedTheFallback) {
    struct Game {
        int skill, combination;
        int32_t seed;
    };
    // Seed 318: trick 6, hearts unbroken, the lowest card outside diamonds was a heart.
    const Game games[] = {{HEARTS_SKILL_EXPERT, 30, 318}, {HEARTS_SKILL_INTERMEDIATE, 76, 100131}};
    for (const Game& g : games) {
        HeartsSelfPlay play(Options(g.skill, g.combination));
        const HeartsSelfPlayResult r = play.PlayGame(g.seed);
        ASSERT_TRUE(r.finished) << "seed " << g.seed << ": " << r.error;
        EXPECT_EQ(r.illegalPlays, 0) << "seed " << g.seed;
        EXPECT_EQ(r.fallbacks, 0) << "seed " << g.seed;
    }
}

}  // namespace heartsselfplay_tests
