// Seeded Cribbage games: the computer player against a scripted human who counts right and
// wrong, two computers and two humans, at every skill with muggins, quick count and the match
// on and off. Legal plays, the count within 31, the pack whole, one seat on 121 at every
// game's end, statistics counted once per game, no hang and no assertion; the same seed plays
// the same game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Card/cribbage/cribbagemodule.h"
#include "Card/cribbage/cribbageroom.h"
#include "Card/cribbage/cribbageselfplay.h"
#include "tests/Card/support/resumesweep.h"
#include "tests/support/apptestfixture.h"

namespace cribbageselfplay_tests {

struct Mix {
    int humans;
    int skill;
    bool muggins;
    bool quick;
    bool match;

    CribbageGameData Options() const {
        CribbageGameData options;
        options.m_nSkillLevel = skill;
        options.m_bMuggins = muggins ? 1 : 0;
        options.m_bQuickCount = quick ? 1 : 0;
        options.m_bSevenGameMatch = match ? 1 : 0;
        return options;
    }
};

std::vector<Mix> AllMixes() {
    std::vector<Mix> mixes;
    for (int humans = 0; humans <= 2; humans++)
        for (int skill = 1; skill <= 3; skill++)
            for (bool muggins : {false, true})
                for (bool quick : {false, true})
                    for (bool match : {false, true}) mixes.push_back({humans, skill, muggins, quick, match});
    return mixes;
}

class CribbageSelfPlayTest : public dravo_test::AppSandboxTest {
protected:
    void PlayMixes(int seeds, int games) {
        for (const Mix& mix : AllMixes()) {
            const CribbageGameData options = mix.Options();
            CribbageSelfPlayOptions run;
            run.humans = mix.humans;
            run.games = games;
            for (int seed = 1; seed <= seeds; seed++) {
                const CribbageSelfPlayResult r = CribbageSelfPlay(options, run).PlayGames(seed);
                ASSERT_TRUE(r.finished)
                    << r.error << " seed " << seed << " humans " << mix.humans << " skill " << mix.skill
                    << " muggins " << mix.muggins << " quick " << mix.quick << " match " << mix.match;
                EXPECT_EQ(r.games, games);
                EXPECT_EQ(r.statistics.m_nGamesPlayed, games);
                EXPECT_EQ(r.scores[0] == 121, r.scores[1] != 121);
                if (mix.humans > 0 && mix.muggins && !mix.quick) {
                    EXPECT_GT(r.mugginsEntries, 0);
                }
                if (mix.humans > 0 && mix.muggins && mix.quick) {
                    EXPECT_GT(r.quickEntries, 0);
                }
                if (!mix.muggins) {
                    EXPECT_EQ(r.mugginsEntries + r.quickEntries, 0);
                }
                if (mix.quick) {
                    EXPECT_GT(r.quickCounts, 0);
                }
                if (mix.humans == 0) {
                    EXPECT_EQ(r.winAnimations, 0);
                }
            }
        }
        // These runs have no shell: only the message boxes' text look-ups may report it.
        EXPECT_EQ(CountInLog("Assert:"), CountAsserts("shell"));
    }
};

TEST_F(CribbageSelfPlayTest, GamesOfEveryMixEndWithEveryRuleKept) {
    PlayMixes(1, 2);
}

TEST_F(CribbageSelfPlayTest, SlowManyMatchesOfEveryMix) {
    PlayMixes(20, 9);
}

// Two scripted humans: every match winner is human and is celebrated once its match is over
// (the last match of a run may end with the run's last standings).
TEST_F(CribbageSelfPlayTest, MatchesEndAndTheHumanWinnerIsCelebrated) {
    CribbageGameData options;
    options.m_bSevenGameMatch = 1;
    CribbageSelfPlayOptions run;
    run.humans = 2;
    run.games = 12;
    for (int seed = 1; seed <= 4; seed++) {
        const CribbageSelfPlayResult r = CribbageSelfPlay(options, run).PlayGames(seed);
        ASSERT_TRUE(r.finished) << r.error;
        EXPECT_GE(r.matches, 1);
        EXPECT_LE(r.statistics.m_nMatchesWon, r.matches);
        EXPECT_TRUE(r.winAnimations == r.matches || r.winAnimations == r.matches - 1) << r.winAnimations;
    }
}

// A table saved while a human's muggins entry is due, restored with both seats the computer's,
// counts on without the entry.
TEST_F(CribbageSelfPlayTest, ARestoredMugginsEntryWithNoHumanToMakeItCountsOn) {
    CribbageGameData options;
    options.m_bMuggins = 1;
    std::vector<uint8_t> saved;
    for (int step = 1; step < 400 && saved.empty(); step++) {
        const CribbageSelfPlayResult r =
            CribbageSelfPlay(options, CribbageSelfPlayOptions()).PlayGames(5, step, 6);
        CribbageGameState position;
        if (!r.saved.empty() && position.Read(r.saved.data(), r.saved.size()) &&
            (position.m_nStage == CRIBBAGE_STAGE_MUGGINSHAND ||
             position.m_nStage == CRIBBAGE_STAGE_MUGGINSCRIB))
            saved = r.saved;
    }
    ASSERT_FALSE(saved.empty());
    CribbageSelfPlayOptions computers;
    computers.humans = 0;
    const CribbageSelfPlayResult r = CribbageSelfPlay(options, computers).ResumeGames(saved, 7);
    EXPECT_TRUE(r.finished) << r.error;
    EXPECT_EQ(r.mugginsEntries, 0);
}

// Saves every tenth step of seeded games at each skill, with muggins and the quick count on
// and off: each is taken back and the restored game plays on to the same end as the game that
// went on after the save.
TEST_F(CribbageSelfPlayTest, SlowEveryTenthStepOfSeveralGamesRestoresAndPlaysOnTheSame) {
    int compared = 0;
    for (int skill = 1; skill <= 3; skill++)
        for (int seed = 1; seed <= 2; seed++) {
            CribbageGameData options;
            options.m_nSkillLevel = skill;
            options.m_bMuggins = seed == 1 ? 1 : 0;
            options.m_bQuickCount = (skill + seed) % 2;
            const CribbageSelfPlayOptions run;
            const std::string where = " skill " + std::to_string(skill) + " seed " + std::to_string(seed);
            const CribbageSelfPlayResult whole = CribbageSelfPlay(options, run).PlayGames(seed);
            ASSERT_TRUE(whole.finished) << whole.error << where;
            for (int step = 1; step < whole.steps; step += 10) {
                const CribbageSelfPlayResult saved =
                    CribbageSelfPlay(options, run).PlayGames(seed, step, 500 + step);
                ASSERT_TRUE(saved.finished) << saved.error << where << " step " << step;
                ASSERT_FALSE(saved.saved.empty()) << where << " step " << step;
                const CribbageSelfPlayResult resumed =
                    CribbageSelfPlay(options, run).ResumeGames(saved.saved, 500 + step);
                ASSERT_TRUE(resumed.finished) << resumed.error << where << " step " << step;
                EXPECT_EQ(resumed.restTranscript, saved.restTranscript) << where << " step " << step;
                EXPECT_EQ(resumed.scores[0], saved.scores[0]) << where << " step " << step;
                EXPECT_EQ(resumed.scores[1], saved.scores[1]) << where << " step " << step;
                compared++;
            }
        }
    EXPECT_GT(compared, 100);
    EXPECT_EQ(CountInLog("Assert:"), CountAsserts("shell"));
}

TEST_F(CribbageSelfPlayTest, TheSameSeedPlaysTheSameGame) {
    CribbageSelfPlayOptions run;
    run.games = 2;
    CribbageGameData options;
    options.m_bMuggins = 1;
    const CribbageSelfPlayResult a = CribbageSelfPlay(options, run).PlayGames(77);
    const CribbageSelfPlayResult b = CribbageSelfPlay(options, run).PlayGames(77);
    const CribbageSelfPlayResult c = CribbageSelfPlay(options, run).PlayGames(78);
    ASSERT_TRUE(a.finished) << a.error;
    EXPECT_EQ(a.transcript, b.transcript);
    EXPECT_EQ(a.cardsPlayed, b.cardsPlayed);
    EXPECT_NE(a.transcript, c.transcript);
    EXPECT_GT(a.wrongEntries, 0);
    EXPECT_GT(a.refusedPlays + a.goPoints, 0);
    const CardSelfPlaySummary row = kCribbageModule.pfnSelfPlay(77);
    const CardSelfPlaySummary again = kCribbageModule.pfnSelfPlay(77);
    EXPECT_TRUE(row.finished) << row.error;
    EXPECT_EQ(row.transcript, again.transcript);
}

// A game of each mix saved at every `every`-th step: the room takes each save with the options,
// and the game restored from it plays on to the same moves and scores.
int SweepSaves(const std::vector<Mix>& mixes, int32_t seed, int every) {
    int compared = 0;
    for (const Mix& mix : mixes) {
        const CribbageGameData options = mix.Options();
        CribbageSelfPlayOptions run;
        run.humans = mix.humans;
        const std::string where = "humans " + std::to_string(mix.humans) + " skill " +
                                  std::to_string(mix.skill) + (mix.muggins ? " muggins" : "") +
                                  (mix.quick ? " quick" : "") + (mix.match ? " match" : "");
        compared += dravo_test::CompareResumedSaves<CribbageRoom, CRIBBAGE_GAME_DATA_SIZE>(
            CribbageSelfPlay(options, run).PlayGames(seed), seed % every, every, options,
            [&](int step, int32_t rest) {
                return CribbageSelfPlay(options, run).PlayGames(seed, step, rest);
            },
            [&](const CribbageSelfPlayResult& saved, int32_t rest) {
                return CribbageSelfPlay(options, run).ResumeGames(saved.saved, rest);
            },
            [](const CribbageSelfPlayResult& a, const CribbageSelfPlayResult& b, const std::string& at) {
                EXPECT_EQ(b.scores[0], a.scores[0]) << at;
                EXPECT_EQ(b.scores[1], a.scores[1]) << at;
            },
            where);
    }
    return compared;
}

// Each skill with no human, one human and two, muggins and the quick count taken in turn.
TEST_F(CribbageSelfPlayTest, GamesOfEverySkillAndSeatingSavedAtEveryTenthStepPlayOnTheSame) {
    std::vector<Mix> mixes;
    for (const Mix& mix : AllMixes())
        if (!mix.match && mix.muggins == (mix.humans == 1) && mix.quick == (mix.skill != 2))
            mixes.push_back(mix);
    dravo_test::ExpectSavesCompared(SweepSaves(mixes, 5, 10));
}

TEST_F(CribbageSelfPlayTest, SlowGamesOfEveryMixSavedAtEveryTenthStepPlayOnTheSame) {
    dravo_test::ExpectSavesCompared(SweepSaves(AllMixes(), 15, 10));
}

}  // namespace cribbageselfplay_tests
