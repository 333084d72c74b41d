// Seeded Canasta games to 5,000, four computer seats, at every skill: every take, meld and
// discard accepted by the rules before it is made, every plan carried out whole, the 108 cards
// whole after every step, no assertion, no hang, the same game from the same seed, and a game
// saved at any step that restores to the same bytes in all three copies and plays on the same way.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "Card/canasta/canastamodule.h"
#include "Card/canasta/canastaroom.h"
#include "Card/canasta/canastaselfplay.h"
#include "tests/Card/support/resumesweep.h"
#include "tests/support/apptestfixture.h"

namespace canastaselfplay_tests {

CanastaSettings Skill(int skill) {
    CanastaSettings settings;
    settings.m_nSkillLevel = skill;
    return settings;
}

class CanastaSelfPlayTest : public dravo_test::AppSandboxTest {
protected:
    void PlayGames(int games) {
        for (int skill = CANASTA_SKILL_BEGINNER; skill <= CANASTA_SKILL_EXPERT; skill++) {
            for (int seed = 1; seed <= games; seed++) {
                const CanastaSelfPlayResult r = CanastaSelfPlay(Skill(skill)).PlayGame(seed);
                const std::string where = " seed " + std::to_string(seed) + " skill " + std::to_string(skill);
                ASSERT_TRUE(r.finished) << r.error << where;
                EXPECT_TRUE(r.scores[0] >= CANASTA_GAME_TARGET || r.scores[1] >= CANASTA_GAME_TARGET)
                    << where;
                EXPECT_EQ(r.statistics.m_nGamesPlayed, 1) << where;
                EXPECT_EQ(r.statistics.m_nGamesWon, r.scores[0] > r.scores[1] ? 1 : 0) << where;
                EXPECT_GT(r.pileTakes, 0) << where;
                EXPECT_GT(r.hands, 1) << where;
            }
        }
        EXPECT_EQ(CountInLog("Assert: "), 0);
    }
};

TEST_F(CanastaSelfPlayTest, GamesOfEverySkillEndWithEveryRuleKept) {
    PlayGames(2);
}

TEST_F(CanastaSelfPlayTest, SlowFortyGamesOfEverySkill) {
    PlayGames(40);
}

TEST_F(CanastaSelfPlayTest, TheSameSeedPlaysTheSameGame) {
    const CanastaSelfPlayResult a = CanastaSelfPlay(CanastaSettings()).PlayGame(77);
    const CanastaSelfPlayResult b = CanastaSelfPlay(CanastaSettings()).PlayGame(77);
    const CanastaSelfPlayResult c = CanastaSelfPlay(CanastaSettings()).PlayGame(78);
    ASSERT_TRUE(a.finished) << a.error;
    EXPECT_EQ(a.transcript, b.transcript);
    EXPECT_EQ(a.scores[0], b.scores[0]);
    EXPECT_EQ(a.scores[1], b.scores[1]);
    EXPECT_NE(a.transcript, c.transcript);
    const CardSelfPlaySummary row = kCanastaModule.pfnSelfPlay(77);
    EXPECT_TRUE(row.finished);
    EXPECT_EQ(row.transcript, a.transcript);
}

TEST_F(CanastaSelfPlayTest, AGameSavedAtAnyStepRestoresToTheSameBytesAndPlaysOnTheSameWay) {
    uint32_t pick = 12345;
    for (int seed = 1; seed <= 6; seed++) {
        const CanastaSettings options = Skill(1 + seed % 3);
        const CanastaSelfPlayResult whole = CanastaSelfPlay(options).PlayGame(seed);
        ASSERT_TRUE(whole.finished) << whole.error;
        pick = pick * 1103515245u + 12345u;
        const int step = 1 + static_cast<int>((pick >> 8) % static_cast<uint32_t>(whole.steps - 1));
        const CanastaSelfPlayResult saved = CanastaSelfPlay(options).PlayGame(seed, step, seed + 1000);
        ASSERT_TRUE(saved.finished) << saved.error;
        ASSERT_EQ(saved.saved.size(), CANASTA_POSITION_SIZE) << "step " << step;

        CanastaState restored;
        ASSERT_TRUE(restored.ReadSavedGame(saved.saved.data(), saved.saved.size())) << "step " << step;
        std::vector<uint8_t> again(CANASTA_POSITION_SIZE);
        ASSERT_TRUE(restored.WriteSavedGame(again.data(), again.size()));
        EXPECT_EQ(again, saved.saved) << "seed " << seed << " step " << step;

        CanastaSelfPlay resumer(options);
        const CanastaSelfPlayResult resumed = resumer.ResumeGame(saved.saved, seed + 1000);
        ASSERT_TRUE(resumed.finished) << resumed.error;
        EXPECT_TRUE(resumer.RestoredCopiesMatched()) << "seed " << seed << " step " << step;
        EXPECT_EQ(resumed.restTranscript, saved.restTranscript) << "seed " << seed << " step " << step;
        EXPECT_EQ(resumed.scores[0], saved.scores[0]);
        EXPECT_EQ(resumed.scores[1], saved.scores[1]);
    }
    EXPECT_EQ(CountInLog("Assert: "), 0);
}

// A game of each skill saved at every tenth step: the room takes each save with the options, and
// the game restored from it plays on to the same moves and scores.
TEST_F(CanastaSelfPlayTest, GamesOfEverySkillSavedAtEveryTenthStepPlayOnTheSame) {
    int compared = 0;
    for (int skill = 1; skill <= 3; skill++) {
        const CanastaSettings options = Skill(skill);
        const int32_t seed = 70 + skill;
        compared += dravo_test::CompareResumedSaves<CanastaRoom, CANASTA_GAME_DATA_SIZE>(
            CanastaSelfPlay(options).PlayGame(seed), skill, 10, options,
            [&](int step, int32_t rest) { return CanastaSelfPlay(options).PlayGame(seed, step, rest); },
            [&](const CanastaSelfPlayResult& saved, int32_t rest) {
                return CanastaSelfPlay(options).ResumeGame(saved.saved, rest);
            },
            [](const CanastaSelfPlayResult& a, const CanastaSelfPlayResult& b, const std::string& at) {
                EXPECT_EQ(b.scores[0], a.scores[0]) << at;
                EXPECT_EQ(b.scores[1], a.scores[1]) << at;
            },
            "skill " + std::to_string(skill));
    }
    dravo_test::ExpectSavesCompared(compared);
}

}  // namespace canastaselfplay_tests
