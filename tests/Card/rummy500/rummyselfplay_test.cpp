// Seeded Rummy 500 games to 500, computer against computer, for every option mix: every move
// accepted, the 52 cards whole, melds valid and the starter melded at each discard, no fallback
// move, no hang, the same game from the same seed, and a game saved at any step that restores to
// the same bytes and plays on the same way.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Card/rummy500/rummymodule.h"
#include "Card/rummy500/rummyroom.h"
#include "Card/rummy500/rummyselfplay.h"
#include "tests/Card/support/resumesweep.h"
#include "tests/support/apptestfixture.h"

namespace rummyselfplay_tests {

// Every mix of the four options the settings page offers.
std::vector<RummyGameData> AllMixes() {
    std::vector<RummyGameData> mixes;
    for (int mix = 0; mix < 16; mix++) {
        RummyGameData d;
        d.m_bTopDiscardMustMeld = mix & 1;
        d.m_bPassOnEmptyStock = (mix >> 1) & 1;
        d.m_bWinnerAddsPoints = (mix >> 2) & 1;
        d.m_bLowCardsFive = (mix >> 3) & 1;
        mixes.push_back(d);
    }
    return mixes;
}

std::string Describe(const RummyGameData& d, int seed) {
    return " seed " + std::to_string(seed) + " top " + std::to_string(d.m_bTopDiscardMustMeld) + " pass " +
           std::to_string(d.m_bPassOnEmptyStock) + " winner " + std::to_string(d.m_bWinnerAddsPoints) +
           " five " + std::to_string(d.m_bLowCardsFive);
}

class RummySelfPlayTest : public dravo_test::AppSandboxTest {
protected:
    void PlayMixes(int games) {
        for (const RummyGameData& mix : AllMixes())
            for (int seed = 1; seed <= games; seed++) {
                const RummySelfPlayResult r = RummySelfPlay(mix).PlayGame(seed);
                const std::string where = Describe(mix, seed);
                ASSERT_TRUE(r.finished) << r.error << where;
                EXPECT_TRUE(r.totals[0] >= RUMMY_GAME_TARGET || r.totals[1] >= RUMMY_GAME_TARGET) << where;
                EXPECT_EQ(r.statistics.m_nGamesPlayed, 1) << where;
                EXPECT_GT(r.melds, 0) << where;
            }
        EXPECT_EQ(CountInLog("Assert: "), 0);
    }
};

TEST_F(RummySelfPlayTest, AGameOfTheDefaultsPlaysToItsEndTheSameWayFromTheSameSeed) {
    const RummySelfPlayResult a = RummySelfPlay(RummyGameData()).PlayGame(7);
    ASSERT_TRUE(a.finished) << a.error;
    EXPECT_GT(a.hands, 0);
    EXPECT_GT(a.picks, 0);
    const RummySelfPlayResult b = RummySelfPlay(RummyGameData()).PlayGame(7);
    EXPECT_EQ(a.transcript, b.transcript);
    EXPECT_EQ(a.steps, b.steps);
    const CardSelfPlaySummary summary = kRummyModule.pfnSelfPlay(7);
    EXPECT_TRUE(summary.finished);
    EXPECT_EQ(summary.transcript, a.transcript);
}

TEST_F(RummySelfPlayTest, SlowEveryOptionMixPlaysWholeGames) {
    PlayMixes(12);
    int deepPicks = 0;
    for (int seed = 1; seed <= 6; seed++)
        deepPicks += RummySelfPlay(RummyGameData()).PlayGame(seed).deepPicks;
    EXPECT_GT(deepPicks, 0);
}

TEST_F(RummySelfPlayTest, SlowAGameSavedAtAnyStepRestoresToTheSameBytesAndPlaysOnTheSameWay) {
    for (int seed = 1; seed <= 4; seed++) {
        const RummySelfPlayResult whole = RummySelfPlay(RummyGameData()).PlayGame(seed);
        ASSERT_TRUE(whole.finished) << whole.error;
        for (int step : {1, 2, 7, whole.steps / 3, whole.steps / 2, whole.steps - 3}) {
            RummySelfPlay first{RummyGameData()};
            const RummySelfPlayResult saved = first.PlayGame(seed, step, 99 + step);
            ASSERT_TRUE(saved.finished) << saved.error << " step " << step;
            ASSERT_EQ(saved.saved.size(), RUMMY_STATE_BLOCK_SIZE);
            RummySelfPlay second{RummyGameData()};
            const RummySelfPlayResult resumed = second.ResumeGame(saved.saved, 99 + step);
            ASSERT_TRUE(resumed.finished) << resumed.error << " step " << step;
            EXPECT_EQ(resumed.restTranscript, saved.restTranscript) << "seed " << seed << " step " << step;
            EXPECT_EQ(resumed.totals[0], saved.totals[0]);
            EXPECT_EQ(resumed.totals[1], saved.totals[1]);
            // Read back and written again, the saved bytes are the same.
            RummyState state;
            ASSERT_TRUE(state.ReadSavedGame(saved.saved.data(), saved.saved.size()));
            std::vector<uint8_t> again(RUMMY_STATE_BLOCK_SIZE);
            ASSERT_TRUE(state.WriteSavedGame(again.data(), again.size()));
            EXPECT_EQ(again, saved.saved);
        }
    }
}

// Saves every tenth step of seeded games of four option mixes: each is taken back and the
// restored game plays on to the same end as the game that went on after the save.
TEST_F(RummySelfPlayTest, SlowEveryTenthStepOfSeveralGamesRestoresAndPlaysOnTheSame) {
    const std::vector<RummyGameData> mixes = AllMixes();
    int compared = 0;
    for (int m : {0, 5, 10, 15})
        for (int seed = 1; seed <= 2; seed++) {
            const RummyGameData& mix = mixes[static_cast<size_t>(m)];
            const RummySelfPlayResult whole = RummySelfPlay(mix).PlayGame(seed);
            ASSERT_TRUE(whole.finished) << whole.error << Describe(mix, seed);
            for (int step = 1; step < whole.steps; step += 10) {
                const RummySelfPlayResult saved = RummySelfPlay(mix).PlayGame(seed, step, 500 + step);
                ASSERT_TRUE(saved.finished) << saved.error << Describe(mix, seed) << " step " << step;
                ASSERT_FALSE(saved.saved.empty()) << Describe(mix, seed) << " step " << step;
                const RummySelfPlayResult resumed = RummySelfPlay(mix).ResumeGame(saved.saved, 500 + step);
                ASSERT_TRUE(resumed.finished) << resumed.error << Describe(mix, seed) << " step " << step;
                EXPECT_EQ(resumed.restTranscript, saved.restTranscript)
                    << Describe(mix, seed) << " step " << step;
                EXPECT_EQ(resumed.totals[0], saved.totals[0]);
                EXPECT_EQ(resumed.totals[1], saved.totals[1]);
                compared++;
            }
        }
    EXPECT_GT(compared, 100);
    EXPECT_EQ(CountInLog("Assert: "), 0);
}

// A game of each mix, at a skill of its own, saved at every `every`-th step: the room takes each
// save with the options, and the game restored from it plays on to the same moves and totals.
int SweepSaves(const std::vector<RummyGameData>& mixes, int32_t seed, int every) {
    int compared = 0;
    for (size_t i = 0; i < mixes.size(); i++) {
        RummyGameData options = mixes[i];
        options.m_nSkillLevel = 1 + static_cast<int>(i % 3);
        compared += dravo_test::CompareResumedSaves<RummyRoom, RUMMY_GAME_DATA_SIZE>(
            RummySelfPlay(options).PlayGame(seed), static_cast<int>(i) % every, every, options,
            [&](int step, int32_t rest) { return RummySelfPlay(options).PlayGame(seed, step, rest); },
            [&](const RummySelfPlayResult& saved, int32_t rest) {
                return RummySelfPlay(options).ResumeGame(saved.saved, rest);
            },
            [](const RummySelfPlayResult& a, const RummySelfPlayResult& b, const std::string& at) {
                EXPECT_EQ(b.totals[0], a.totals[0]) << at;
                EXPECT_EQ(b.totals[1], a.totals[1]) << at;
            },
            Describe(options, seed));
    }
    return compared;
}

TEST_F(RummySelfPlayTest, GamesOfFourMixesSavedAtEveryTenthStepPlayOnTheSame) {
    const std::vector<RummyGameData> all = AllMixes();
    dravo_test::ExpectSavesCompared(SweepSaves({all[0], all[6], all[9], all[15]}, 3, 10));
}

TEST_F(RummySelfPlayTest, SlowGamesOfEveryMixSavedAtEveryTenthStepPlayOnTheSame) {
    dravo_test::ExpectSavesCompared(SweepSaves(AllMixes(), 13, 10));
}

}  // namespace rummyselfplay_tests
