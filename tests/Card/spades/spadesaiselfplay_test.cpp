// Seeded Spades games with the computer player in every seat (and again with a stand-in human
// at South): no legality fallback, no assertion, no hang, the rules' checks hold, the same seed
// plays the same game, and an expert partnership beats a beginner one.
#include <gtest/gtest.h>

#include "Card/spades/spadesselfplay.h"
#include "tests/Card/spades/spadestesttable.h"
#include "tests/support/apptestfixture.h"

namespace spadesaiselfplay_tests {

// One set of game options to try, which Options copies into the game data. The losing score is a
// negative number.
struct Mix {
    bool finishEarly;
    int winning;
    int losing;
};

constexpr Mix kMixes[] = {{true, 500, -300}, {false, 250, -100}, {true, 1000, -400}, {false, 750, -200}};

SpadesGameData Options(const Mix& mix, int skill) {
    SpadesGameData d;
    d.m_bFinishEarly = mix.finishEarly ? 1 : 0;
    d.m_nWinningScore = mix.winning;
    d.m_nLosingScore = mix.losing;
    d.m_nSkillLevel = skill;
    return d;
}

class SpadesAISelfPlayTest : public spades_test::SpadesTextSandboxTest {
protected:
    // Plays the seeds 1 to `games` for the 12 pairs of skill and mix, so 3 means 36 games and 1000
    // means 12000. A failed ASSERT leaves this method at once, with the seed and skill in its
    // message.
    void PlayGames(int games, bool humanSouth) {
        for (int skill = 1; skill <= 3; skill++)
            for (const Mix& mix : kMixes) {
                SpadesSelfPlaySetup setup;
                setup.humanSouth = humanSouth;
                for (int seed = 1; seed <= games; seed++) {
                    const SpadesSelfPlayResult r = SpadesSelfPlay(Options(mix, skill), setup).PlayGame(seed);
                    ASSERT_TRUE(r.finished) << r.error << " seed " << seed << " skill " << skill;
                    ASSERT_EQ(r.fallbacks, 0) << "seed " << seed << " skill " << skill;
                    ASSERT_EQ(r.asserts, 0) << "seed " << seed << " skill " << skill;
                    if (!humanSouth) {
                        EXPECT_EQ(r.bids, 4 * r.hands);
                    }
                }
            }
    }
};

TEST_F(SpadesAISelfPlayTest, GamesOfEverySkillAndMixKeepEveryRule) {
    PlayGames(3, false);
    PlayGames(3, true);
    // The log is read once after both runs, so these counts cover all 72 games.
    EXPECT_EQ(CountInLog("\tspadesai\t"), 0);
    EXPECT_EQ(CountInLog("Assert: "), 0) << LogText();
}

TEST_F(SpadesAISelfPlayTest, SlowAThousandGamesOfEverySkillAndOptionMix) {
    LeaveTheLogOff();
    PlayGames(1000, false);
}

TEST_F(SpadesAISelfPlayTest, SlowAThousandGamesOfEverySkillAndOptionMixWithAStandInHumanAtSouth) {
    LeaveTheLogOff();
    PlayGames(1000, true);
}

TEST_F(SpadesAISelfPlayTest, TheSameSeedPlaysTheSameGameWithItsRemarks) {
    for (bool humanSouth : {false, true}) {
        SpadesSelfPlaySetup setup;
        setup.humanSouth = humanSouth;
        const SpadesSelfPlayResult a = SpadesSelfPlay(Options(kMixes[0], 2), setup).PlayGame(31);
        const SpadesSelfPlayResult b = SpadesSelfPlay(Options(kMixes[0], 2), setup).PlayGame(31);
        // A different seed must give a different transcript; otherwise the equality of the first
        // two would prove little.
        const SpadesSelfPlayResult c = SpadesSelfPlay(Options(kMixes[0], 2), setup).PlayGame(32);
        ASSERT_TRUE(a.finished) << a.error;
        EXPECT_EQ(a.transcript, b.transcript);
        EXPECT_EQ(a.remarks, b.remarks);
        // Keeps the comparison above from passing on two games without remarks.
        EXPECT_GT(a.remarks, 0);
        EXPECT_NE(a.transcript, c.transcript);
        // The stand-in human's face cannot talk: only the three computers announce their bids.
        EXPECT_EQ(a.bids, (humanSouth ? 3 : 4) * a.hands);
    }
}

TEST_F(SpadesAISelfPlayTest, SlowAnExpertPartnershipBeatsABeginnerPartnership) {
    LeaveTheLogOff();
    int expertWins = 0;
    for (int seed = 1; seed <= 1000; seed++) {
        SpadesSelfPlaySetup setup;
        // The partnerships change sides with the seed.
        const int expert = seed % 2;
        // Partners sit two seats apart. Seed 1 gives expert = 1: seats 1 and 3 play at skill 3,
        // seats 0 and 2 at skill 1. Seed 2 turns this round.
        setup.seatSkill[expert] = setup.seatSkill[expert + 2] = 3;
        setup.seatSkill[1 - expert] = setup.seatSkill[3 - expert] = 1;
        const SpadesSelfPlayResult r = SpadesSelfPlay(SpadesGameData(), setup).PlayGame(seed);
        ASSERT_TRUE(r.finished) << r.error;
        // The scores are indexed by partnership, 0 or 1. A tie does not count as a win for the
        // experts.
        if (r.scores[expert] > r.scores[1 - expert]) expertWins++;
    }
    // The experts must win more than half of the 1000 games.
    EXPECT_GT(expertWins, 500);
}

}  // namespace spadesaiselfplay_tests
