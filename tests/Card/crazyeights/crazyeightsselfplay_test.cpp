#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "Card/crazyeights/crazyeightsselfplay.h"
#include "Card/crazyeights/crazyeightsswitches.h"

namespace crazyeightsselfplay_tests {

// The options vary with the seed so every rule gets played: both game types, reshuffle on and
// off, every score target, automatic draw for the stand-in humans.
CrazySelfPlaySetup GameSetup(int seats, int skill, int32_t seed) {
    CrazySelfPlaySetup setup;
    setup.seats = seats;
    setup.options.m_nSkillLevel = skill;
    // Seed 7 gives the normal game, reshuffle on, a target of 200 and automatic draw; seed 4 gives
    // the very crazy game, reshuffle on, a target of 400 and no automatic draw. The divisors 2, 3,
    // 5 and 7 share no factor, so 210 seeds in a row meet every combination of remainders.
    setup.options.m_nGameType = seed % 2 == 0 ? CRAZY_GAMETYPE_VERYCRAZY : CRAZY_GAMETYPE_NORMAL;
    setup.options.m_bReshuffle = seed % 3 != 0;
    setup.options.m_nScoreTarget = seed % 5 * 100;
    setup.options.m_bAutoDraw = seed % 7 < 3;
    return setup;
}

// Only the seats and the human flags of base are used; its options are replaced for each seed. A
// failed ASSERT leaves this function but not the test that called it.
void PlayGames(const CrazySelfPlaySetup& base, int skill, int games) {
    int blocked = 0, reshuffles = 0;
    for (int32_t seed = 1; seed <= games; seed++) {
        CrazySelfPlaySetup setup = GameSetup(base.seats, skill, seed);
        std::copy(base.human, base.human + CRAZY_NUM_PLAYERS, setup.human);
        CrazySelfPlay play(setup);
        const CrazySelfPlayResult r = play.PlayGame(seed);
        // These checks must stop the run, because the winner is used as an index below and -1
        // would read outside the arrays.
        ASSERT_TRUE(r.finished) << "seed " << seed << ": " << r.error;
        ASSERT_NE(r.winner, -1) << "seed " << seed;
        ASSERT_LT(r.winner, base.seats) << "seed " << seed;
        // Every fifth seed has a target of 0, where there is no score to reach.
        if (setup.options.m_nScoreTarget > 0) {
            EXPECT_GE(r.scores[r.winner], setup.options.m_nScoreTarget) << "seed " << seed;
        }
        for (int seat = 0; seat < CRAZY_NUM_PLAYERS; seat++) {
            // A human flag beyond the seats in play does not count, so such a seat must show no
            // saves and no games.
            const bool human = seat < base.seats && base.human[seat];
            EXPECT_EQ(r.statisticsSaves[seat], human ? 1 : 0) << "seed " << seed;
            EXPECT_EQ(r.statistics[seat].m_nGamesPlayed, human ? 1 : 0) << "seed " << seed;
            EXPECT_EQ(r.statistics[seat].m_nGamesWon, human && seat == r.winner ? 1 : 0) << "seed " << seed;
        }
        EXPECT_EQ(r.winAnimations, base.human[r.winner] ? 1 : 0) << "seed " << seed;
        EXPECT_EQ(r.drawnCardPasses, 0) << "seed " << seed << ": no Mau-Mau pass as the program is";
        blocked += r.blockedHands;
        reshuffles += r.reshuffles;
    }
    // The totals go into the test report and are not checked. A second call within one test
    // replaces the values of the first.
    testing::Test::RecordProperty("blockedHands", blocked);
    testing::Test::RecordProperty("reshuffles", reshuffles);
}

// Computer seats only: 2, 3 and 4 players at each skill level.
class CrazySelfPlayTest : public testing::TestWithParam<std::tuple<int, int>> {
protected:
    void Play(int games) {
        CrazySelfPlaySetup base;
        base.seats = std::get<0>(GetParam());
        PlayGames(base, std::get<1>(GetParam()), games);
    }
};

TEST_P(CrazySelfPlayTest, SeededGamesKeepEveryRule) {
    Play(100);
}

// Seeds 1 to 1000 go past the 210 needed for every mix of options, which the 100 of the shorter
// test do not reach.
TEST_P(CrazySelfPlayTest, SlowSeededGamesKeepEveryRule) {
    Play(1000);
}

// Three table sizes times three skills make 9 cases, and each runs both tests above.
INSTANTIATE_TEST_SUITE_P(SeatsAndSkill, CrazySelfPlayTest,
                         testing::Combine(testing::Values(2, 3, 4),
                                          testing::Values(CRAZY_SKILL_BEGINNER, CRAZY_SKILL_INTERMEDIATE,
                                                          CRAZY_SKILL_EXPERT)));

// Stand-in humans: statistics once per game per human seat; with two humans every human turn
// comes after the hot-seat box.
TEST(CrazySelfPlayHumans, StatisticsOncePerGamePerHumanSeat) {
    CrazySelfPlaySetup one;
    one.seats = 3;
    one.human[0] = true;
    PlayGames(one, CRAZY_SKILL_EXPERT, 100);

    CrazySelfPlaySetup two;
    two.seats = 4;
    two.human[0] = two.human[2] = true;
    PlayGames(two, CRAZY_SKILL_INTERMEDIATE, 100);

    // Played directly because PlayGames does not look at the prompts. Seed 4 gives a target of 400
    // and no automatic draw.
    CrazySelfPlaySetup hotSeat = GameSetup(2, CRAZY_SKILL_BEGINNER, 4);
    hotSeat.human[0] = hotSeat.human[1] = true;
    CrazySelfPlay humans(hotSeat);
    const CrazySelfPlayResult r = humans.PlayGame(4);
    ASSERT_TRUE(r.finished) << r.error;
    EXPECT_GT(r.prompts, 0);
    // One game with two human seats: 1 + 1.
    EXPECT_EQ(r.statistics[0].m_nGamesPlayed + r.statistics[1].m_nGamesPlayed, 2);
}

TEST(CrazySelfPlayRepeat, SameSeedSameGame) {
    for (int32_t seed : {7, 8, 31}) {
        // Two separate objects with equal setups, so nothing left over from an earlier game can
        // make the results agree.
        CrazySelfPlay a(GameSetup(4, CRAZY_SKILL_INTERMEDIATE, seed)),
            b(GameSetup(4, CRAZY_SKILL_INTERMEDIATE, seed));
        const CrazySelfPlayResult first = a.PlayGame(seed);
        const CrazySelfPlayResult second = b.PlayGame(seed);
        ASSERT_TRUE(first.finished) << first.error;
        EXPECT_EQ(first.transcript, second.transcript);
        EXPECT_EQ(first.plays, second.plays);
        EXPECT_EQ(first.draws, second.draws);
        for (int seat = 0; seat < CRAZY_NUM_PLAYERS; seat++)
            EXPECT_EQ(first.scores[seat], second.scores[seat]);
    }
    // One object plays both seeds with the options of seed 7, so the difference in transcripts
    // comes from the seed passed to PlayGame alone.
    CrazySelfPlay c(GameSetup(4, CRAZY_SKILL_EXPERT, 7));
    const uint64_t seven = c.PlayGame(7).transcript;
    EXPECT_NE(seven, c.PlayGame(8).transcript);
}

// The Mau-Mau rule set switched on: seeded games to a winner, with a stand-in human, every move
// checked (no draw the rules refuse, no second draw in a turn).
TEST(CrazySelfPlayMauMau, SeededGamesKeepEveryRule) {
    // Held in a local so that the switches outlive all the games below.
    const CrazySwitchesForTest mauMau({.mauMauRules = true, .ownArtwork = true});
    int passes = 0;
    for (int seats = 2; seats <= 4; seats++)
        for (int32_t seed = 1; seed <= 60; seed++) {
            // Skill runs from 1 to 3; seed 4 gives 2. The same remainder sets the reshuffle, so
            // skill 1 here goes with reshuffle off.
            CrazySelfPlaySetup setup = GameSetup(seats, seed % 3 + 1, seed);
            // Seat 0 is human for every fourth seed, 15 of the 60 at each table size.
            setup.human[0] = seed % 4 == 0;
            CrazySelfPlay play(setup);
            // PlayGames cannot be used here, since it expects no passes after a drawn card.
            const CrazySelfPlayResult r = play.PlayGame(seed);
            ASSERT_TRUE(r.finished) << "seats " << seats << " seed " << seed << ": " << r.error;
            ASSERT_NE(r.winner, -1) << "seats " << seats << " seed " << seed;
            passes += r.drawnCardPasses;
        }
    // Summed over all 180 games, because a single game may go by without such a pass.
    EXPECT_GT(passes, 0) << "some drawn card was passed on";
}

}  // namespace crazyeightsselfplay_tests
