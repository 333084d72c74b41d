// Seeded Spades games: with the stand-in's random bids and cards in every option mix, legal
// plays, the pack whole, scores that are their standings' sums and no hang; with the computer
// player, the same transcript from the same seed, and a game saved at any step that restores to
// the same bytes and plays on the same way.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "Card/spades/spadesmodule.h"
#include "Card/spades/spadesroom.h"
#include "Card/spades/spadesselfplay.h"
#include "tests/Card/spades/spadestesttable.h"
#include "tests/Card/support/resumesweep.h"
#include "tests/support/apptestfixture.h"

namespace spadesselfplay_tests {

struct OptionMix {
    bool finishEarly;
    int winning;
    int losing;
};

// Both claim settings with every pair of winning and losing scores.
std::vector<OptionMix> AllMixes() {
    std::vector<OptionMix> mixes;
    for (bool finishEarly : {true, false})
        for (int winning : {250, 500, 750, 1000})
            for (int losing : {-100, -200, -300, -400}) mixes.push_back({finishEarly, winning, losing});
    return mixes;
}

SpadesGameData Options(const OptionMix& mix) {
    SpadesGameData d;
    d.m_bFinishEarly = mix.finishEarly ? 1 : 0;
    d.m_nWinningScore = mix.winning;
    d.m_nLosingScore = mix.losing;
    return d;
}

class SpadesSelfPlayTest : public spades_test::SpadesTextSandboxTest {
protected:
    // Plays `games` games of each mix and checks each one.
    void PlayMixes(int games) {
        for (const OptionMix& mix : AllMixes()) {
            int claims = 0;
            for (int seed = 1; seed <= games; seed++) {
                SpadesSelfPlaySetup standIn;
                standIn.standIn = true;
                const SpadesSelfPlayResult r = SpadesSelfPlay(Options(mix), standIn).PlayGame(seed);
                ASSERT_TRUE(r.finished) << r.error << " seed " << seed << " mix " << mix.winning << " "
                                        << mix.losing << " " << mix.finishEarly;
                ASSERT_TRUE(r.error.empty()) << r.error;
                EXPECT_TRUE(r.scores[0] >= mix.winning || r.scores[1] >= mix.winning ||
                            r.scores[0] <= mix.losing || r.scores[1] <= mix.losing);
                EXPECT_EQ(r.bids, 4 * r.hands);
                EXPECT_EQ(r.statistics.m_nGamesPlayed, 1);
                claims += r.claims;
            }
            if (!mix.finishEarly) {
                EXPECT_EQ(claims, 0);
            }
        }
    }
};

TEST_F(SpadesSelfPlayTest, GamesOfEveryOptionMixEndWithEveryRuleKept) {
    PlayMixes(4);
    EXPECT_EQ(CountInLog("Assert: "), 0) << LogText();
}

TEST_F(SpadesSelfPlayTest, SlowAThousandGamesOfEveryOptionMix) {
    LeaveTheLogOff();
    PlayMixes(1000);
}

TEST_F(SpadesSelfPlayTest, TheSameSeedPlaysTheSameGame) {
    const SpadesSelfPlayResult a = SpadesSelfPlay(SpadesGameData()).PlayGame(77);
    const SpadesSelfPlayResult b = SpadesSelfPlay(SpadesGameData()).PlayGame(77);
    const SpadesSelfPlayResult c = SpadesSelfPlay(SpadesGameData()).PlayGame(78);
    EXPECT_EQ(a.transcript, b.transcript);
    EXPECT_EQ(a.cardsPlayed, b.cardsPlayed);
    EXPECT_NE(a.transcript, c.transcript);
    const CardSelfPlaySummary row = kSpadesModule.pfnSelfPlay(77);
    EXPECT_TRUE(row.finished);
    EXPECT_EQ(row.transcript, a.transcript);
}

// A game of the options saved at a step: the save restores through the reader to the same bytes
// and plays on the same way to the same end.
void SaveAndResumeAt(const SpadesGameData& options, int seed, int step) {
    const SpadesSelfPlayResult saved = SpadesSelfPlay(options).PlayGame(seed, step, seed + 1000);
    ASSERT_TRUE(saved.finished) << saved.error;
    ASSERT_EQ(saved.saved.size(), SPADES_SAVED_GAME_SIZE) << "step " << step;

    ASSERT_TRUE(SpadesSavedGame::Accepts(saved.saved.data(), saved.saved.size()));
    SpadesState restored;
    ASSERT_TRUE(restored.ReadSavedGame(saved.saved.data(), saved.saved.size()));
    std::vector<uint8_t> again(SPADES_SAVED_GAME_SIZE);
    ASSERT_TRUE(restored.WriteSavedGame(again.data(), again.size()));
    EXPECT_EQ(again, saved.saved) << "seed " << seed << " step " << step;

    const SpadesSelfPlayResult resumed =
        SpadesSelfPlay(options).ResumeGame(saved.saved, saved.savedStream, seed + 1000);
    ASSERT_TRUE(resumed.finished) << resumed.error;
    // The rest of the game holds moves to compare.
    EXPECT_NE(saved.restTranscript, SpadesSelfPlayResult::kTranscriptStart) << "step " << step;
    EXPECT_EQ(resumed.restTranscript, saved.restTranscript) << "seed " << seed << " step " << step;
    EXPECT_EQ(resumed.scores[0], saved.scores[0]) << "seed " << seed << " step " << step;
    EXPECT_EQ(resumed.scores[1], saved.scores[1]) << "seed " << seed << " step " << step;
}

// The same at a step picked from each seed.
void SaveAndResume(const SpadesGameData& options, int firstSeed, int games) {
    uint32_t pick = 12345u + static_cast<uint32_t>(firstSeed);
    for (int seed = firstSeed; seed < firstSeed + games; seed++) {
        const SpadesSelfPlayResult whole = SpadesSelfPlay(options).PlayGame(seed);
        ASSERT_TRUE(whole.finished) << whole.error;
        pick = pick * 1103515245u + 12345u;
        SaveAndResumeAt(options, seed,
                        1 + static_cast<int>((pick >> 8) % static_cast<uint32_t>(whole.steps - 1)));
    }
}

TEST_F(SpadesSelfPlayTest, AGameSavedAtAnyStepRestoresToTheSameBytesAndPlaysOnTheSameWay) {
    SaveAndResume(SpadesGameData(), 1, 12);
}

// Saved while a finished game's standings are open, the game is taken back by the room's restore,
// whose dry run plays it on into the next game.
TEST_F(SpadesSelfPlayTest, AGameSavedOverItsLastStandingsIsTakenBackAndPlaysOnIntoTheNextGame) {
    const SpadesGameData options;
    uint8_t beside[SPADES_GAME_DATA_SIZE] = {};
    options.Write(beside, sizeof beside);
    for (int seed = 1; seed <= 3; seed++) {
        const SpadesSelfPlayResult whole = SpadesSelfPlay(options).PlayGame(seed);
        ASSERT_TRUE(whole.finished) << whole.error;
        // The last step shows the standings.
        const SpadesSelfPlayResult last = SpadesSelfPlay(options).PlayGame(seed, whole.steps, seed);
        SpadesState state;
        ASSERT_TRUE(state.ReadSavedGame(last.saved.data(), last.saved.size())) << "seed " << seed;
        ASSERT_TRUE(state.Live().m_bHandScored && !state.Live().m_bStandingsShown) << "seed " << seed;
        state.Live().m_bStandingsShown = 1;
        std::vector<uint8_t> saved(SPADES_SAVED_GAME_SIZE);
        ASSERT_TRUE(state.WriteSavedGame(saved.data(), saved.size()));
        EXPECT_TRUE(SpadesRoom::AcceptsSavedGame(&kSpadesModule, saved.data(), static_cast<int>(saved.size()),
                                                 beside, static_cast<int>(sizeof beside)))
            << "seed " << seed;
    }
}

// Saved while a computer seat's card lies on the trick: its trick estimate counts that card as
// dealt to it, as it did when it bid.
TEST_F(SpadesSelfPlayTest, SavesWithACardOnTheTrickPlayOnTheSameWay) {
    LeaveTheLogOff();
    struct Span {
        int skill, seed, first, last;
    };
    int onTable = 0;
    for (const Span& span : {Span{3, 1, 212, 229}, Span{1, 2, 382, 384}, Span{1, 3, 1247, 1249}}) {
        SpadesGameData options;
        options.m_nWinningScore = 500;
        options.m_nLosingScore = -200;
        options.m_nSkillLevel = span.skill;
        for (int step = span.first; step <= span.last && !HasFailure(); step++) {
            SaveAndResumeAt(options, span.seed, step);
            SpadesState state;
            const SpadesSelfPlayResult saved =
                SpadesSelfPlay(options).PlayGame(span.seed, step, span.seed + 1000);
            ASSERT_TRUE(state.ReadSavedGame(saved.saved.data(), saved.saved.size()));
            for (const SpadesSeat& seat : state.Live().m_aSeats) onTable += seat.m_nCardPlayed != EMPTY_CARD;
        }
    }
    EXPECT_GT(onTable, 0);
}

// Two games of each skill, one to the shortest game, saved at every tenth step.
TEST_F(SpadesSelfPlayTest, SlowGamesOfEachSkillSavedAtEveryTenthStepPlayOnTheSameWay) {
    LeaveTheLogOff();
    for (int skill = 1; skill <= 3; skill++)
        for (int game = 0; game < 2; game++) {
            SpadesGameData options;
            options.m_nSkillLevel = skill;
            if (game == 1) options.m_nWinningScore = 250;
            const int seed = 40 + 2 * skill + game;
            const SpadesSelfPlayResult whole = SpadesSelfPlay(options).PlayGame(seed);
            ASSERT_TRUE(whole.finished) << whole.error;
            for (int step = 1 + seed % 10; step < whole.steps && !HasFailure(); step += 10)
                SaveAndResumeAt(options, seed, step);
        }
}

// A game of the options at every skill (or those from firstSkill to lastSkill) saved at every
// `every`-th step: the room takes each save with the options, and the game restored from it
// plays on to the same moves and scores.
int SweepSaves(const SpadesGameData& mixOptions, int32_t seed, int every, int firstSkill = 1,
               int lastSkill = 3) {
    int compared = 0;
    for (int skill = firstSkill; skill <= lastSkill; skill++) {
        SpadesGameData options = mixOptions;
        options.m_nSkillLevel = skill;
        const std::string where = "skill " + std::to_string(skill) + " winning " +
                                  std::to_string(options.m_nWinningScore) + " seed " + std::to_string(seed);
        compared += dravo_test::CompareResumedSaves<SpadesRoom, SPADES_GAME_DATA_SIZE>(
            SpadesSelfPlay(options).PlayGame(seed), (seed + skill) % every, every, options,
            [&](int step, int32_t rest) { return SpadesSelfPlay(options).PlayGame(seed, step, rest); },
            [&](const SpadesSelfPlayResult& saved, int32_t rest) {
                return SpadesSelfPlay(options).ResumeGame(saved.saved, saved.savedStream, rest);
            },
            [](const SpadesSelfPlayResult& a, const SpadesSelfPlayResult& b, const std::string& at) {
                EXPECT_EQ(b.scores[0], a.scores[0]) << at;
                EXPECT_EQ(b.scores[1], a.scores[1]) << at;
            },
            where);
    }
    return compared;
}

TEST_F(SpadesSelfPlayTest, ShortGamesOfEverySkillSavedAtEveryTenthStepPlayOnTheSameWay) {
    LeaveTheLogOff();
    int compared = 0;
    for (const OptionMix& mix : {OptionMix{true, 250, -100}, OptionMix{false, 250, -200}})
        compared += SweepSaves(Options(mix), 7, 10);
    dravo_test::ExpectSavesCompared(compared);
}

// Every option mix, the skills taken in turn.
TEST_F(SpadesSelfPlayTest, SlowGamesOfEveryOptionMixAndSkillSavedAtEveryTenthStepPlayOnTheSameWay) {
    LeaveTheLogOff();
    int compared = 0;
    int n = 0;
    for (const OptionMix& mix : AllMixes()) {
        const int skill = 1 + n++ % 3;
        compared += SweepSaves(Options(mix), 60 + mix.winning / 250, 10, skill, skill);
    }
    dravo_test::ExpectSavesCompared(compared);
}

TEST_F(SpadesSelfPlayTest, SlowGamesOfEveryOptionMixSavedAtAnyStepPlayOnTheSameWay) {
    LeaveTheLogOff();
    for (const OptionMix& mix : AllMixes())
        for (int skill = 1; skill <= 3; skill++) {
            SpadesGameData options = Options(mix);
            options.m_nSkillLevel = skill;
            SaveAndResume(options, 100 * skill, 8);
        }
}

}  // namespace spadesselfplay_tests
