// Seeded Euchre games through the room script's states with four computer players: every bid
// and card legal, the 24 cards whole after every step, the standings after every hand, and the
// same seed giving the same game.
#include <gtest/gtest.h>

#include <string>

#include "Card/euchre/euchreroom.h"
#include "Card/euchre/euchreselfplay.h"
#include "tests/Card/support/resumesweep.h"

namespace euchreselfplay_tests {

EuchreGameData Options(int skill, int points, bool stick, bool leftLeads) {
    EuchreGameData options;
    options.m_nSkillLevel = skill;
    options.m_nPointsToWin = static_cast<uint8_t>(points);
    options.m_bStickTheDealer = stick ? 1 : 0;
    options.m_bLeftAlwaysLeads = leftLeads ? 1 : 0;
    return options;
}

void PlayMany(int games, int32_t firstSeed) {
    for (int skill = 1; skill <= 3; ++skill)
        for (int points = 0; points <= 2; ++points)
            for (int rules = 0; rules < 4; ++rules) {
                const EuchreGameData options = Options(skill, points, rules & 1, rules & 2);
                for (int32_t seed = firstSeed; seed < firstSeed + games; ++seed) {
                    const EuchreSelfPlayResult r = EuchreSelfPlay(options).PlayGame(seed);
                    ASSERT_TRUE(r.finished) << r.error << " seed " << seed << " skill " << skill << " points "
                                            << points << " rules " << rules;
                    ASSERT_EQ(r.fallbacks, 0);
                    const int needed = options.GetPointsNeededToWin();
                    ASSERT_TRUE(r.scores[0] == needed || r.scores[1] == needed);
                    ASSERT_EQ(r.statistics.m_nGamesPlayed, 1);
                    ASSERT_EQ(r.statistics.m_nGamesWon, r.scores[0] == needed ? 1 : 0);
                }
            }
}

TEST(EuchreSelfPlayTest, EveryOptionMixPlaysWholeGames) {
    PlayMany(4, 1);
}

TEST(EuchreSelfPlayTest, TheSameSeedPlaysTheSameGame) {
    const EuchreGameData options = Options(2, 1, true, false);
    const EuchreSelfPlayResult a = EuchreSelfPlay(options).PlayGame(77);
    const EuchreSelfPlayResult b = EuchreSelfPlay(options).PlayGame(77);
    const EuchreSelfPlayResult c = EuchreSelfPlay(options).PlayGame(78);
    ASSERT_TRUE(a.finished) << a.error;
    EXPECT_EQ(a.transcript, b.transcript);
    EXPECT_EQ(a.hands, b.hands);
    EXPECT_NE(a.transcript, c.transcript);
}

TEST(EuchreSelfPlayTest, SlowThousandGamesOfEveryMix) {
    PlayMany(1000, 1000);
}

// Games saved at every `every`-th step (in the bidding, mid-trick, with a card in flight, between
// hands) and restored in a fresh room play on as the saved game does: the same moves after the
// save, drawn from the same generator, and the same final score.
void SaveAndResume(int games, int32_t firstSeed, int every) {
    int compared = 0;
    for (int skill = 1; skill <= 3; ++skill)
        for (int32_t seed = firstSeed; seed < firstSeed + games; ++seed) {
            const int rules = (seed + skill) % 4;
            const EuchreGameData options = Options(skill, (seed + rules) % 3, rules & 1, rules & 2);
            const EuchreSelfPlayResult whole = EuchreSelfPlay(options).PlayGame(seed);
            ASSERT_TRUE(whole.finished) << whole.error;
            for (int step = seed % every; step < whole.steps; step += every) {
                const EuchreSelfPlayResult a = EuchreSelfPlay(options).PlayGame(seed, step, seed + 500);
                const std::string where = " seed " + std::to_string(seed) + " skill " +
                                          std::to_string(skill) + " rules " + std::to_string(rules) +
                                          " step " + std::to_string(step);
                ASSERT_TRUE(a.finished) << a.error << where;
                if (a.saved.empty()) continue;  // no step after it could be saved
                EXPECT_TRUE((dravo_test::RoomTakesSave<RoomEuchre, EUCHRE_GAME_DATA_SIZE>(a.saved, options)))
                    << where;
                const EuchreSelfPlayResult b = EuchreSelfPlay(options).ResumeGame(a.saved, seed + 500);
                ASSERT_TRUE(b.finished) << b.error << where;
                EXPECT_EQ(b.restTranscript, a.restTranscript) << where;
                EXPECT_EQ(b.scores[0], a.scores[0]) << where;
                EXPECT_EQ(b.scores[1], a.scores[1]) << where;
                ++compared;
            }
        }
    dravo_test::ExpectSavesCompared(compared);
}

TEST(EuchreSelfPlayTest, AGameSavedAtAnyStepRestoresAndPlaysOnTheSame) {
    SaveAndResume(2, 1, 7);
}

TEST(EuchreSelfPlayTest, SlowGamesOfEveryMixSavedAtEveryStepPlayOnTheSame) {
    SaveAndResume(3, 300, 1);
}

}  // namespace euchreselfplay_tests
