// Seeded Gin matches, computer against computer, at every skill, in both variants and both match
// kinds: every move accepted, the 52 cards whole, knocks within the limit, no assertion (so no
// fallback move), no hang, the same match from the same seed, the statistics of every hand and
// game, and a match saved at any step that restores to the same bytes and plays on the same way.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "Card/gin/ginmodule.h"
#include "Card/gin/ginroom.h"
#include "Card/gin/ginselfplay.h"
#include "tests/Card/support/resumesweep.h"
#include "tests/support/apptestfixture.h"

namespace ginselfplay_tests {

struct OptionMix {
    int skill;
    int variant;
    int kind;
    int target;  // games or points
};

std::vector<OptionMix> AllMixes() {
    std::vector<OptionMix> mixes;
    for (int skill = 1; skill <= 3; skill++)
        for (int variant : {GIN_VARIANT_GIN, GIN_VARIANT_OKLAHOMA}) {
            for (int games : {1, 3, 5}) mixes.push_back({skill, variant, GIN_MATCH_BYGAMES, games});
            for (int points : {300, 500, 1000}) mixes.push_back({skill, variant, GIN_MATCH_BYPOINTS, points});
        }
    return mixes;
}

GinGameData Options(const OptionMix& mix) {
    GinGameData d;
    d.m_nSkillLevel = mix.skill;
    d.m_nVariant = static_cast<uint8_t>(mix.variant);
    d.m_nMatchKind = static_cast<uint8_t>(mix.kind);
    if (mix.kind == GIN_MATCH_BYGAMES)
        d.m_nMatchGames = static_cast<uint8_t>(mix.target);
    else
        d.m_nMatchPoints = mix.target;
    return d;
}

class GinSelfPlayTest : public dravo_test::AppSandboxTest {
protected:
    // Plays `matches` matches of each mix and checks each one.
    void PlayMixes(int matches) {
        for (const OptionMix& mix : AllMixes()) {
            for (int seed = 1; seed <= matches; seed++) {
                const GinSelfPlayResult r = GinSelfPlay(Options(mix)).PlayMatch(seed);
                const std::string where = " seed " + std::to_string(seed) + " skill " +
                                          std::to_string(mix.skill) + " variant " +
                                          std::to_string(mix.variant) + " kind " + std::to_string(mix.kind) +
                                          " target " + std::to_string(mix.target);
                ASSERT_TRUE(r.finished) << r.error << where;
                ASSERT_TRUE(r.error.empty()) << r.error << where;
                if (mix.kind == GIN_MATCH_BYGAMES) {
                    EXPECT_EQ(r.gamesWon[0] + r.gamesWon[1], mix.target) << where;
                    EXPECT_EQ(r.statistics.m_nGamesPlayed, mix.target) << where;
                } else {
                    EXPECT_TRUE(r.matchTotals[0] >= mix.target || r.matchTotals[1] >= mix.target) << where;
                    EXPECT_EQ(r.statistics.m_nGamesPlayed, r.gamesWon[0] + r.gamesWon[1]) << where;
                }
                EXPECT_EQ(r.statistics.m_nMatchesPlayed, 1) << where;
                EXPECT_EQ(r.statistics.m_nHandsPlayed, r.scoredHands) << where;
                EXPECT_GT(r.knocks, 0) << where;
            }
        }
        EXPECT_EQ(CountInLog("Assert: "), 0);
    }
};

TEST_F(GinSelfPlayTest, MatchesOfEveryOptionMixEndWithEveryRuleKept) {
    PlayMixes(2);
}

TEST_F(GinSelfPlayTest, SlowAHundredMatchesOfEveryOptionMix) {
    PlayMixes(100);
}

// Beginners once passed aces and twos to and fro for good here.
TEST_F(GinSelfPlayTest, TwoComputersDoNotPassTheSameCardsBackAndForthForever) {
    const GinSelfPlayResult r =
        GinSelfPlay(Options({1, GIN_VARIANT_GIN, GIN_MATCH_BYPOINTS, 1000})).PlayMatch(87);
    EXPECT_TRUE(r.finished) << r.error;
    EXPECT_EQ(CountInLog("Assert: "), 0);
}

TEST_F(GinSelfPlayTest, TheSameSeedPlaysTheSameMatch) {
    const GinSelfPlayResult a = GinSelfPlay(GinGameData()).PlayMatch(77);
    const GinSelfPlayResult b = GinSelfPlay(GinGameData()).PlayMatch(77);
    const GinSelfPlayResult c = GinSelfPlay(GinGameData()).PlayMatch(78);
    ASSERT_TRUE(a.finished) << a.error;
    EXPECT_EQ(a.transcript, b.transcript);
    EXPECT_EQ(a.discards, b.discards);
    EXPECT_EQ(a.matchTotals[0], b.matchTotals[0]);
    EXPECT_NE(a.transcript, c.transcript);
    const CardSelfPlaySummary row = kGinModule.pfnSelfPlay(77);
    EXPECT_TRUE(row.finished);
    EXPECT_EQ(row.transcript, a.transcript);
}

TEST_F(GinSelfPlayTest, AMatchSavedAtAnyStepRestoresToTheSameBytesAndPlaysOnTheSameWay) {
    uint32_t pick = 12345;
    for (int seed = 1; seed <= 12; seed++) {
        GinGameData options;
        options.m_nSkillLevel = 1 + seed % 3;
        options.m_nVariant = static_cast<uint8_t>(1 + seed % 2);
        const GinSelfPlayResult whole = GinSelfPlay(options).PlayMatch(seed);
        ASSERT_TRUE(whole.finished) << whole.error;
        pick = pick * 1103515245u + 12345u;
        const int step = 1 + static_cast<int>((pick >> 8) % static_cast<uint32_t>(whole.steps - 1));
        const GinSelfPlayResult saved = GinSelfPlay(options).PlayMatch(seed, step, seed + 1000);
        ASSERT_TRUE(saved.finished) << saved.error;
        ASSERT_EQ(saved.saved.size(), GIN_STATE_BLOCK_SIZE) << "step " << step;

        GinState restored;
        ASSERT_TRUE(restored.ReadSavedGame(saved.saved.data(), saved.saved.size())) << "step " << step;
        std::vector<uint8_t> again(GIN_STATE_BLOCK_SIZE);
        ASSERT_TRUE(restored.WriteSavedGame(again.data(), again.size()));
        EXPECT_EQ(again, saved.saved) << "seed " << seed << " step " << step;

        const GinSelfPlayResult resumed = GinSelfPlay(options).ResumeMatch(saved.saved, seed + 1000);
        ASSERT_TRUE(resumed.finished) << resumed.error;
        EXPECT_EQ(resumed.restTranscript, saved.restTranscript) << "seed " << seed << " step " << step;
        EXPECT_EQ(resumed.matchTotals[0], saved.matchTotals[0]);
        EXPECT_EQ(resumed.matchTotals[1], saved.matchTotals[1]);
    }
}

// A match of each mix saved at every `every`-th step: the room takes each save with the options,
// and the match restored from it plays on to the same moves and totals.
int SweepSaves(const std::vector<OptionMix>& mixes, int32_t seed, int every) {
    int compared = 0;
    for (const OptionMix& mix : mixes) {
        const GinGameData options = Options(mix);
        const std::string where = "skill " + std::to_string(mix.skill) + " variant " +
                                  std::to_string(mix.variant) + " kind " + std::to_string(mix.kind) +
                                  " target " + std::to_string(mix.target);
        compared += dravo_test::CompareResumedSaves<GinRoom, GIN_GAME_DATA_SIZE>(
            GinSelfPlay(options).PlayMatch(seed), seed % every, every, options,
            [&](int step, int32_t rest) { return GinSelfPlay(options).PlayMatch(seed, step, rest); },
            [&](const GinSelfPlayResult& saved, int32_t rest) {
                return GinSelfPlay(options).ResumeMatch(saved.saved, rest);
            },
            [](const GinSelfPlayResult& a, const GinSelfPlayResult& b, const std::string& at) {
                EXPECT_EQ(b.matchTotals[0], a.matchTotals[0]) << at;
                EXPECT_EQ(b.matchTotals[1], a.matchTotals[1]) << at;
            },
            where);
    }
    return compared;
}

// One-game matches of every skill in both variants, and a match by points.
TEST_F(GinSelfPlayTest, MatchesOfEverySkillAndVariantSavedAtEveryTenthStepPlayOnTheSame) {
    std::vector<OptionMix> mixes;
    for (const OptionMix& mix : AllMixes())
        if (mix.target == 1 || (mix.target == 300 && mix.skill == 2)) mixes.push_back(mix);
    dravo_test::ExpectSavesCompared(SweepSaves(mixes, 9, 10));
}

TEST_F(GinSelfPlayTest, SlowMatchesOfEveryMixSavedAtEveryTenthStepPlayOnTheSame) {
    dravo_test::ExpectSavesCompared(SweepSaves(AllMixes(), 19, 10));
}

}  // namespace ginselfplay_tests
