// Seeded Tarot self-play over each end of game and option mix, with computers in every seat and
// with a stand-in human in the south, the computer seats decided by the random stand-in or by the
// computer player at each skill: every play and discard legal, the 78 cards whole after every
// step, each hand's scores summing to zero, no hang, no fallback of the computer player, the same
// game from the same seed, and a game saved at a random step and restored plays on the same.
#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "Card/cardgamemodule.h"
#include "Card/tarot/tarotmodule.h"
#include "Card/tarot/tarotroom.h"
#include "Card/tarot/tarotselfplay.h"
#include "tests/Card/support/resumesweep.h"
#include "tests/support/apptestfixture.h"

namespace tarotselfplay_tests {

struct Mix {
    int endOfGame;  // TarotEndOfGame
    int length;     // hands or points
    int options;    // bits: finish early, taker leads, misere, declare before playing
    bool humanSouth;
    int skill = 0;  // 0: the random stand-in decides for the computer seats
};

std::vector<Mix> AllMixes() {
    std::vector<Mix> mixes;
    const int lengths[2][2] = {{8, 20}, {500, 1000}};
    for (int end : {TAROT_END_HANDS, TAROT_END_SCORE})
        for (int length : lengths[end - 1])
            for (int options = 0; options < 16; options++)
                for (bool human : {false, true}) mixes.push_back({end, length, options, human});
    return mixes;
}

TarotGameData Options(const Mix& m) {
    TarotGameData options;
    options.m_nEndOfGame = m.endOfGame;
    if (m.endOfGame == TAROT_END_HANDS)
        options.m_nHands = m.length;
    else
        options.m_nWinningScore = m.length;
    options.m_bFinishEarly = (m.options & 1) ? 1 : 0;
    options.m_bTakerLeads = (m.options & 2) ? 1 : 0;
    options.m_bAllowMisere = (m.options & 4) ? 1 : 0;
    options.m_bDeclareBeforePlaying = (m.options & 8) ? 1 : 0;
    if (m.skill > 0) options.m_nSkillLevel = m.skill;
    return options;
}

std::string Name(const Mix& m, int32_t seed) {
    return std::string(m.endOfGame == TAROT_END_HANDS ? "hands " : "points ") + std::to_string(m.length) +
           " options " + std::to_string(m.options) + (m.humanSouth ? " human" : "") +
           (m.skill > 0 ? " skill " + std::to_string(m.skill) : std::string(" stand-in")) + " seed " +
           std::to_string(seed);
}

void PlayMix(const Mix& m, int32_t firstSeed, int games) {
    for (int32_t seed = firstSeed; seed < firstSeed + games; seed++) {
        TarotSelfPlay play(Options(m), m.humanSouth, m.skill == 0);
        const TarotSelfPlayResult r = play.PlayGame(seed);
        ASSERT_TRUE(r.finished) << Name(m, seed) << ": " << r.error;
        EXPECT_GT(r.cardsPlayed, 0) << Name(m, seed);
        EXPECT_EQ(r.statistics.m_nGamesPlayed, 1) << Name(m, seed);
        if (m.endOfGame == TAROT_END_SCORE) {
            int reached = 0;
            for (int score : r.scores) reached += score >= m.length ? 1 : 0;
            EXPECT_GE(reached, 1) << Name(m, seed);
        }
    }
}

// A game saved at saveStep and restored through the reader into fresh objects plays on as the
// original did: the same moves after the save and the same scores.
void SaveAndRestoreAt(const Mix& m, int32_t seed, int saveStep) {
    TarotSelfPlay original(Options(m), m.humanSouth, m.skill == 0);
    const TarotSelfPlayResult a = original.PlayGame(seed, saveStep, seed + 1000);
    ASSERT_TRUE(a.finished) << Name(m, seed) << ": " << a.error;
    ASSERT_EQ(a.saved.size(), TAROT_SAVED_GAME_SIZE) << Name(m, seed);
    TarotSelfPlay restored(Options(m), m.humanSouth, m.skill == 0);
    const TarotSelfPlayResult b = restored.ResumeGame(a.saved, a.savedStream, seed + 1000);
    ASSERT_TRUE(b.finished) << Name(m, seed) << " step " << saveStep << ": " << b.error;
    EXPECT_EQ(b.restTranscript, a.restTranscript) << Name(m, seed) << " step " << saveStep;
    for (int seat = 0; seat < TAROT_NUM_PLAYERS; seat++)
        EXPECT_EQ(b.scores[seat], a.scores[seat]) << Name(m, seed) << " step " << saveStep;
}

// The same at a step drawn from the seed.
void SaveAndRestore(const Mix& m, int32_t seed) {
    TarotSelfPlay probe(Options(m), m.humanSouth, m.skill == 0);
    const TarotSelfPlayResult whole = probe.PlayGame(seed);
    ASSERT_TRUE(whole.finished) << Name(m, seed) << ": " << whole.error;
    SaveAndRestoreAt(m, seed,
                     1 + static_cast<int>((static_cast<uint32_t>(seed) * 2654435761u) % whole.steps));
}

// The same at every tenth step of the game.
void SaveAndRestoreAtEveryTenthStep(const Mix& m, int32_t seed) {
    TarotSelfPlay probe(Options(m), m.humanSouth, m.skill == 0);
    const TarotSelfPlayResult whole = probe.PlayGame(seed);
    ASSERT_TRUE(whole.finished) << Name(m, seed) << ": " << whole.error;
    for (int step = 1 + seed % 10; step <= whole.steps && !testing::Test::HasFailure(); step += 10)
        SaveAndRestoreAt(m, seed, step);
}

using TarotSelfPlayLogTest = dravo_test::AppSandboxTest;

// With the diagnostic log on: no rule of the state or the flow is broken on the way.
TEST_F(TarotSelfPlayLogTest, EveryMixPlaysWholeGamesWithoutAnAssertTheSameFromTheSameSeed) {
    int n = 0;
    for (Mix m : AllMixes()) {
        // The stand-in and each skill of the computer player in turn.
        m.skill = n++ % 4;
        PlayMix(m, 1, 1);
        TarotSelfPlay first(Options(m), m.humanSouth, m.skill == 0);
        TarotSelfPlay second(Options(m), m.humanSouth, m.skill == 0);
        const TarotSelfPlayResult a = first.PlayGame(42);
        const TarotSelfPlayResult b = second.PlayGame(42);
        EXPECT_EQ(a.transcript, b.transcript) << Name(m, 42);
        EXPECT_EQ(a.steps, b.steps) << Name(m, 42);
    }
    // The test tables carry no texts, so only the look-ups' own asserts are expected.
    std::istringstream log(LogText());
    std::string line;
    int asserts = 0;
    while (std::getline(log, line))
        if (line.rfind("Assert: ", 0) == 0 && line.find("stringlookup") == std::string::npos) {
            ADD_FAILURE() << line;
            if (++asserts > 5) break;
        }
}

TEST(TarotSelfPlayTest, AGameSavedAndRestoredPlaysOnTheSame) {
    int n = 0;
    for (Mix m : AllMixes())
        if (m.length == 8 || m.length == 500) {
            m.skill = n++ % 4;
            SaveAndRestore(m, 7 + m.options);
        }
}

// Two games of eight hands for the stand-in and each skill, one with a stand-in human in the
// south, saved at every tenth step.
TEST(TarotSelfPlayTest, SlowGamesOfEachSkillSavedAtEveryTenthStepPlayOnTheSame) {
    for (Mix m : AllMixes())
        if (m.length == 8 && m.options < 2)
            for (int skill = 0; skill <= 3; skill++) {
                m.skill = skill;
                SaveAndRestoreAtEveryTenthStep(m, 30 + skill);
            }
}

// A game of each mix saved at every `every`-th step: the room takes each save with the options,
// and the game restored from it plays on to the same moves and scores.
int SweepSaves(const std::vector<Mix>& mixes, int32_t seed, int every) {
    int compared = 0;
    for (const Mix& m : mixes) {
        const TarotGameData options = Options(m);
        const auto game = [&] { return TarotSelfPlay(options, m.humanSouth, m.skill == 0); };
        compared += dravo_test::CompareResumedSaves<TarotRoom, TAROT_GAME_DATA_SIZE>(
            game().PlayGame(seed), seed % every, every, options,
            [&](int step, int32_t rest) { return game().PlayGame(seed, step, rest); },
            [&](const TarotSelfPlayResult& saved, int32_t rest) {
                return game().ResumeGame(saved.saved, saved.savedStream, rest);
            },
            [](const TarotSelfPlayResult& a, const TarotSelfPlayResult& b, const std::string& at) {
                for (int seat = 0; seat < TAROT_NUM_PLAYERS; seat++)
                    EXPECT_EQ(b.scores[seat], a.scores[seat]) << at << " seat " << seat;
            },
            Name(m, seed));
    }
    return compared;
}

// Eight-hand games of the stand-in and each skill, each rule option on in one of them, two with
// a stand-in human in the south.
TEST(TarotSelfPlayTest, GamesOfEveryOptionAndSkillSavedAtEveryTenthStepPlayOnTheSame) {
    std::vector<Mix> mixes;
    int n = 0;
    for (Mix m : AllMixes())
        if (m.length == 8 && m.options % 5 == 0 && m.humanSouth == (m.options % 2 == 1)) {
            m.skill = n++ % 4;
            mixes.push_back(m);
        }
    dravo_test::ExpectSavesCompared(SweepSaves(mixes, 51, 10));
}

// Every rule option of the short games of both ends.
TEST(TarotSelfPlayTest, SlowGamesOfEveryMixSavedAtEveryTenthStepPlayOnTheSame) {
    std::vector<Mix> mixes;
    int n = 0;
    for (Mix m : AllMixes())
        if (m.length == 8 || m.length == 500) {
            m.skill = n++ % 4;
            mixes.push_back(m);
        }
    dravo_test::ExpectSavesCompared(SweepSaves(mixes, 61, 10));
}

TEST(TarotSelfPlayTest, TheRowPlaysAGame) {
    const CardSelfPlaySummary row = kTarotModule.pfnSelfPlay(77);
    EXPECT_TRUE(row.finished) << row.error;
    EXPECT_EQ(row.transcript, kTarotModule.pfnSelfPlay(77).transcript);
}

// A thousand games of each option mix for each game length, South a stand-in human in half of
// them; each run takes four option mixes of one length, so that it stays short.
struct Quarter {
    int endOfGame;
    int length;
    int firstMix;
};

// How a quarter reads in the test's name.
void PrintTo(const Quarter& q, std::ostream* os) {
    *os << q.length << (q.endOfGame == TAROT_END_HANDS ? " hands" : " points") << ", option mixes "
        << q.firstMix << " to " << q.firstMix + 3;
}

class TarotSelfPlaySlowTest : public ::testing::TestWithParam<Quarter> {};

TEST_P(TarotSelfPlaySlowTest, AThousandGamesOfEachMix) {
    const Quarter q = GetParam();
    for (int options = q.firstMix; options < q.firstMix + 4; options++)
        for (bool human : {false, true})
            PlayMix({q.endOfGame, q.length, options, human}, human ? 2000 : 1000, 500);
}

std::vector<Quarter> AllQuarters() {
    std::vector<Quarter> quarters;
    const int lengths[2][2] = {{8, 20}, {500, 1000}};
    for (int end : {TAROT_END_HANDS, TAROT_END_SCORE})
        for (int length : lengths[end - 1])
            for (int first = 0; first < 16; first += 4) quarters.push_back({end, length, first});
    return quarters;
}

std::string QuarterName(const ::testing::TestParamInfo<Quarter>& param) {
    return std::to_string(param.param.length) + "_" + std::to_string(param.param.firstMix);
}

INSTANTIATE_TEST_SUITE_P(Slow, TarotSelfPlaySlowTest, ::testing::ValuesIn(AllQuarters()), QuarterName);

TEST(TarotSelfPlayTest, SlowGamesSavedAndRestoredAtRandomSteps) {
    for (Mix m : AllMixes())
        for (int32_t seed = 100; seed < 110; seed++) {
            m.skill = seed % 4;
            SaveAndRestore(m, seed);
        }
}

// A thousand games of the computer player for each skill and option mix, half of them with South
// a stand-in human, the game's end and length taken in turn.
struct SkillMix {
    int skill;
    int options;
};

void PrintTo(const SkillMix& s, std::ostream* os) {
    *os << "skill " << s.skill << ", option mix " << s.options;
}

class TarotComputerSelfPlaySlowTest : public ::testing::TestWithParam<SkillMix> {};

TEST_P(TarotComputerSelfPlaySlowTest, AThousandGamesWithoutAFallback) {
    const SkillMix s = GetParam();
    const int lengths[4][2] = {
        {TAROT_END_HANDS, 8}, {TAROT_END_HANDS, 20}, {TAROT_END_SCORE, 500}, {TAROT_END_SCORE, 1000}};
    for (int32_t seed = 1; seed <= 1000; seed++) {
        const int* length = lengths[seed % 4];
        PlayMix({length[0], length[1], s.options, seed % 2 == 0, s.skill}, 5000 + seed, 1);
        if (HasFatalFailure()) return;
    }
}

std::vector<SkillMix> AllSkillMixes() {
    std::vector<SkillMix> mixes;
    for (int skill = 1; skill <= 3; skill++)
        for (int options = 0; options < 16; options++) mixes.push_back({skill, options});
    return mixes;
}

std::string SkillMixName(const ::testing::TestParamInfo<SkillMix>& param) {
    return "skill" + std::to_string(param.param.skill) + "_" + std::to_string(param.param.options);
}

INSTANTIATE_TEST_SUITE_P(Slow, TarotComputerSelfPlaySlowTest, ::testing::ValuesIn(AllSkillMixes()),
                         SkillMixName);

// Over a thousand seeded games each, expert takers make their contracts more often than
// beginner takers.
TEST(TarotSelfPlayTest, SlowExpertTakersMakeMoreContractsThanBeginners) {
    double rate[4] = {};
    for (int skill : {1, 3}) {
        int hands = 0;
        int made = 0;
        for (int32_t seed = 1; seed <= 1000; seed++) {
            TarotSelfPlay play(Options({TAROT_END_HANDS, 8, 0, false, skill}), false);
            const TarotSelfPlayResult r = play.PlayGame(seed);
            ASSERT_TRUE(r.finished) << r.error;
            hands += r.takerHands;
            made += r.takerMade;
        }
        ASSERT_GT(hands, 0);
        rate[skill] = static_cast<double>(made) / hands;
    }
    EXPECT_GT(rate[3], rate[1]) << "expert " << rate[3] << ", beginner " << rate[1];
}

}  // namespace tarotselfplay_tests
