#include <gtest/gtest.h>

#include "Card/hearts/heartsselfplay.h"

namespace {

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
        {1,  5, 1036, 0x2f0b00d4d2955031, 780, {84, 99, 107, 100}},
        {1, 30, 1211, 0x57e5df330668cfac, 396, {12, 61, 32, 39}},
        {1, 76, 1533, 0x4cd33288b7be5497, 312, {5, 21, 58, 12}},
        {1, 95, 1666, 0x8b750b994df2ccd9, 220, {57, 30, -1, -6}},
        {2,  5, 1037, 0x51b7d19916775d07, 520, {100, 72, 45, 43}},
        {2, 30, 1212, 0x9af94eb04e63b146, 280, {59, 45, 1, 7}},
        {2, 76, 1534, 0xf543cc61c4ae111f, 468, {1, 42, 53, 48}},
        {2, 95, 1667, 0xd0f75a40ee905923, 320, {51, 15, 8, 38}},
        {3,  5, 1038, 0x0ae6c621ae726b59, 468, {82, 68, 102, 34}},
        {3, 30, 1213, 0x5da898ad6bf6cf30, 328, {3, 37, 52, 36}},
        {3, 76, 1535, 0xf54e1e4c90daa333, 312, {20, 7, 9, 60}},
        {3, 95, 1668, 0xe910cdf164d60952, 332, {36, 0, 61, 15}},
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

}  // namespace
