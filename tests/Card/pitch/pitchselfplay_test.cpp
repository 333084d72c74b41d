// Seeded Pitch self-play over every skill, winning score and dealer option, with computers in
// every seat and with a stand-in human in the south: every bid and card legal, the 24 dealt
// cards accounted for, points credited in order, no fallback card, no hang, the same game from
// the same seed, and a game saved at a random step and restored plays on the same.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Card/cardgamemodule.h"
#include "Card/pitch/pitchmodule.h"
#include "Card/pitch/pitchroom.h"
#include "Card/pitch/pitchselfplay.h"
#include "tests/Card/support/resumesweep.h"

namespace pitchselfplay_tests {

struct Mix {
    int skill;
    int winning;
    bool mustBid;
    bool mayMatch;
    bool humanSouth;
};

std::vector<Mix> AllMixes(int skill) {
    std::vector<Mix> mixes;
    for (int winning : {7, 11, 21})
        for (int options = 0; options < 4; options++)
            for (bool human : {false, true})
                mixes.push_back({skill, winning, (options & 1) != 0, (options & 2) != 0, human});
    return mixes;
}

PitchGameData Options(const Mix& m) {
    PitchGameData options;
    options.m_nSkillLevel = m.skill;
    options.m_cWinningScore = static_cast<int8_t>(m.winning);
    options.m_bDealerMustBid = m.mustBid ? 1 : 0;
    options.m_bDealerMayMatch = m.mayMatch ? 1 : 0;
    return options;
}

std::string Name(const Mix& m, int32_t seed) {
    return "skill " + std::to_string(m.skill) + " to " + std::to_string(m.winning) +
           (m.mustBid ? " must" : "") + (m.mayMatch ? " match" : "") + (m.humanSouth ? " human" : "") +
           " seed " + std::to_string(seed);
}

void PlayMix(const Mix& m, int32_t firstSeed, int games) {
    int won = 0;
    for (int32_t seed = firstSeed; seed < firstSeed + games; seed++) {
        PitchSelfPlay play(Options(m), m.humanSouth);
        const PitchSelfPlayResult r = play.PlayGame(seed);
        ASSERT_TRUE(r.finished) << Name(m, seed) << ": " << r.error;
        EXPECT_EQ(r.fallbacks, 0) << Name(m, seed);
        EXPECT_GT(r.cardsPlayed, 0) << Name(m, seed);
        int winners = 0;
        for (int seat = 0; seat < PITCH_NUM_PLAYERS; seat++)
            if (r.scores[seat] >= m.winning) winners++;
        EXPECT_EQ(winners, 1) << Name(m, seed);
        EXPECT_EQ(r.statistics.m_nGamesPlayed, 1) << Name(m, seed);
        won += r.statistics.m_nGamesWon;
    }
    EXPECT_LE(won, games);
}

// A game saved at saveStep and restored through the reader into fresh objects plays on as the
// original did: the same moves after the save and the same scores.
void SaveAndRestoreAt(const Mix& m, int32_t seed, int saveStep) {
    PitchSelfPlay original(Options(m), m.humanSouth);
    const PitchSelfPlayResult a = original.PlayGame(seed, saveStep, seed + 1000);
    ASSERT_TRUE(a.finished) << Name(m, seed) << ": " << a.error;
    ASSERT_EQ(a.saved.size(), PITCH_SAVED_GAME_SIZE) << Name(m, seed);
    PitchSelfPlay restored(Options(m), m.humanSouth);
    const PitchSelfPlayResult b = restored.ResumeGame(a.saved, a.savedStream, seed + 1000);
    ASSERT_TRUE(b.finished) << Name(m, seed) << " step " << saveStep << ": " << b.error;
    EXPECT_EQ(b.restTranscript, a.restTranscript) << Name(m, seed) << " step " << saveStep;
    for (int seat = 0; seat < PITCH_NUM_PLAYERS; seat++)
        EXPECT_EQ(b.scores[seat], a.scores[seat]) << Name(m, seed) << " step " << saveStep;
}

// The same at a step drawn from the seed.
void SaveAndRestore(const Mix& m, int32_t seed) {
    PitchSelfPlay probe(Options(m), m.humanSouth);
    const PitchSelfPlayResult whole = probe.PlayGame(seed);
    ASSERT_TRUE(whole.finished) << Name(m, seed) << ": " << whole.error;
    SaveAndRestoreAt(m, seed,
                     1 + static_cast<int>((static_cast<uint32_t>(seed) * 2654435761u) % whole.steps));
}

// The same at every step of the game.
void SaveAndRestoreAtEveryStep(const Mix& m, int32_t seed) {
    PitchSelfPlay probe(Options(m), m.humanSouth);
    const PitchSelfPlayResult whole = probe.PlayGame(seed);
    ASSERT_TRUE(whole.finished) << Name(m, seed) << ": " << whole.error;
    for (int step = 1; step <= whole.steps && !testing::Test::HasFailure(); step++)
        SaveAndRestoreAt(m, seed, step);
}

TEST(PitchSelfPlayTest, EveryMixPlaysWholeGamesTheSameFromTheSameSeed) {
    for (int skill = 1; skill <= 3; skill++)
        for (const Mix& m : AllMixes(skill)) {
            PlayMix(m, 1, 2);
            PitchSelfPlay first(Options(m), m.humanSouth);
            PitchSelfPlay second(Options(m), m.humanSouth);
            const PitchSelfPlayResult a = first.PlayGame(42);
            const PitchSelfPlayResult b = second.PlayGame(42);
            EXPECT_EQ(a.transcript, b.transcript) << Name(m, 42);
            EXPECT_EQ(a.steps, b.steps) << Name(m, 42);
        }
}

TEST(PitchSelfPlayTest, AGameSavedAndRestoredPlaysOnTheSame) {
    for (int skill = 1; skill <= 3; skill++)
        for (const Mix& m : AllMixes(skill))
            if (m.winning == 11) SaveAndRestore(m, 7 + skill);
}

// Two games of each skill, one with a stand-in human in the south, saved at every step.
TEST(PitchSelfPlayTest, SlowGamesOfEachSkillSavedAtEveryStepPlayOnTheSame) {
    for (int skill = 1; skill <= 3; skill++)
        for (bool human : {false, true})
            SaveAndRestoreAtEveryStep({skill, 7, human, !human, human}, 20 + skill);
}

// A game of each mix saved at every `every`-th step: the room takes each save with the options,
// and the game restored from it plays on to the same moves and scores.
int SweepSaves(const std::vector<Mix>& mixes, int32_t seed, int every) {
    int compared = 0;
    for (const Mix& m : mixes) {
        const PitchGameData options = Options(m);
        compared += dravo_test::CompareResumedSaves<PitchRoom, PITCH_GAME_DATA_SIZE>(
            PitchSelfPlay(options, m.humanSouth).PlayGame(seed), seed % every, every, options,
            [&](int step, int32_t rest) {
                return PitchSelfPlay(options, m.humanSouth).PlayGame(seed, step, rest);
            },
            [&](const PitchSelfPlayResult& saved, int32_t rest) {
                return PitchSelfPlay(options, m.humanSouth).ResumeGame(saved.saved, saved.savedStream, rest);
            },
            [](const PitchSelfPlayResult& a, const PitchSelfPlayResult& b, const std::string& at) {
                for (int seat = 0; seat < PITCH_NUM_PLAYERS; seat++)
                    EXPECT_EQ(b.scores[seat], a.scores[seat]) << at << " seat " << seat;
            },
            Name(m, seed));
    }
    return compared;
}

// Every skill and dealer option, with and without a stand-in human in the south, to 7.
TEST(PitchSelfPlayTest, GamesOfEverySkillAndOptionSavedAtEveryTenthStepPlayOnTheSame) {
    std::vector<Mix> mixes;
    for (int skill = 1; skill <= 3; skill++)
        for (const Mix& m : AllMixes(skill))
            if (m.winning == 7) mixes.push_back(m);
    dravo_test::ExpectSavesCompared(SweepSaves(mixes, 31, 10));
}

// Every mix of the games to 7 and to 11.
TEST(PitchSelfPlayTest, SlowGamesOfEveryMixSavedAtEveryStepPlayOnTheSame) {
    int compared = 0;
    for (int skill = 1; skill <= 3; skill++) {
        std::vector<Mix> mixes;
        for (const Mix& m : AllMixes(skill))
            if (m.winning != 21) mixes.push_back(m);
        compared += SweepSaves(mixes, 40 + skill, 1);
    }
    dravo_test::ExpectSavesCompared(compared);
}

TEST(PitchSelfPlayTest, TheRowPlaysAGame) {
    const CardSelfPlaySummary row = kPitchModule.pfnSelfPlay(77);
    EXPECT_TRUE(row.finished) << row.error;
    EXPECT_EQ(row.transcript, kPitchModule.pfnSelfPlay(77).transcript);
}

TEST(PitchSelfPlayTest, SlowAThousandGamesOfEveryMixForBeginners) {
    for (const Mix& m : AllMixes(1)) PlayMix(m, 1000, 1000);
}

TEST(PitchSelfPlayTest, SlowAThousandGamesOfEveryMixForIntermediates) {
    for (const Mix& m : AllMixes(2)) PlayMix(m, 1000, 1000);
}

TEST(PitchSelfPlayTest, SlowAThousandGamesOfEveryMixForExperts) {
    for (const Mix& m : AllMixes(3)) PlayMix(m, 1000, 1000);
}

TEST(PitchSelfPlayTest, SlowGamesSavedAndRestoredAtRandomSteps) {
    for (int skill = 1; skill <= 3; skill++)
        for (const Mix& m : AllMixes(skill))
            for (int32_t seed = 100; seed < 120; seed++) SaveAndRestore(m, seed);
}

}  // namespace pitchselfplay_tests
