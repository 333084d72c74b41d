// Seeded whole rubbers through the turn flow: four computer seats, passing seats, a stand-in
// human under each dummy option, saves at random steps and the honesty probe.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Card/bridge/bridgeroom.h"
#include "Card/bridge/bridgeselfplay.h"
#include "tests/Card/support/resumesweep.h"
#include "tests/support/apptestfixture.h"

namespace bridgegame_selfplay_tests {

class BridgeGameSelfPlay : public dravo_test::AppSandboxTest {
protected:
    // Reports of the game; a table without a shell looks its message texts up in vain.
    int GameAsserts() const {
        return CountInLog("Assert:") - CountInLog("Assert: shell\tkivlib/stringlookup");
    }
};

BridgeSelfPlayOptions Options(int skill, int gameType, bool claims, int dummy = BRIDGE_DUMMY_NEVER) {
    BridgeSelfPlayOptions options;
    options.options.m_nSkill = skill;
    options.options.m_nGameType = gameType;
    options.options.m_bFinishEarly = claims ? 1 : 0;
    options.options.m_nDummyOption = dummy;
    return options;
}

std::string Describe(const BridgeSelfPlayResult& r) {
    return r.error + " deals " + std::to_string(r.deals) + " calls " + std::to_string(r.calls) + " cards " +
           std::to_string(r.cards);
}

// Long runs: the slow label gives them more time.
class BridgeGameSelfPlaySlow : public BridgeGameSelfPlay {
protected:
    // 250 deals with claims on and 250 with claims off.
    void PlayBeginnerDeals(int gameType, int seed) {
        int deals = 0, claims = 0, rubbers = 0;
        for (bool claimsOn : {true, false}) {
            BridgeSelfPlayOptions options = Options(1, gameType, claimsOn);
            options.deals = 250;
            const BridgeSelfPlayResult r = BridgeSelfPlay(options).Play(seed++);
            EXPECT_TRUE(r.finished) << Describe(r);
            EXPECT_EQ(r.statistics.m_nRubbersPlayed, r.rubbers);
            if (!claimsOn) {
                EXPECT_EQ(r.claims, 0);
            }
            deals += r.deals;
            claims += r.claims;
            rubbers += r.rubbers;
        }
        EXPECT_GE(deals, 500);
        EXPECT_GT(claims, 0);
        EXPECT_GT(rubbers, 10);
        EXPECT_EQ(GameAsserts(), 0) << LogText().substr(0, 3000);
    }
};

TEST_F(BridgeGameSelfPlaySlow, BeginnerRubberBridge) {
    PlayBeginnerDeals(BRIDGE_GAMETYPE_RUBBER, 1);
}

TEST_F(BridgeGameSelfPlaySlow, BeginnerFourDealBridge) {
    PlayBeginnerDeals(BRIDGE_GAMETYPE_FOURDEAL, 3);
}

TEST_F(BridgeGameSelfPlaySlow, IntermediateAndExpertDeals) {
    for (int skill : {2, 3}) {
        for (int gameType : {BRIDGE_GAMETYPE_RUBBER, BRIDGE_GAMETYPE_FOURDEAL}) {
            BridgeSelfPlayOptions options = Options(skill, gameType, gameType == BRIDGE_GAMETYPE_RUBBER);
            options.deals = skill == 2 ? 75 : 25;
            const BridgeSelfPlayResult r = BridgeSelfPlay(options).Play(100 + 10 * skill + gameType);
            EXPECT_TRUE(r.finished) << skill << ": " << Describe(r);
        }
    }
    EXPECT_EQ(GameAsserts(), 0) << LogText().substr(0, 3000);
}

TEST_F(BridgeGameSelfPlay, PassingSeatsAndTheStandInHumanUnderEveryDummyOption) {
    BridgeSelfPlayOptions passing = Options(1, BRIDGE_GAMETYPE_FOURDEAL, true);
    passing.passingSeats = 1 << WEST | 1 << EAST;
    passing.deals = 24;
    const BridgeSelfPlayResult p = BridgeSelfPlay(passing).Play(7);
    EXPECT_TRUE(p.finished) << Describe(p);

    for (int dummy : {BRIDGE_DUMMY_NEVER, BRIDGE_DUMMY_CAN, BRIDGE_DUMMY_DOUBLEDUMMY}) {
        BridgeSelfPlayOptions options = Options(1, BRIDGE_GAMETYPE_RUBBER, true, dummy);
        options.humanSouth = true;
        options.deals = 30;
        const BridgeSelfPlayResult r = BridgeSelfPlay(options).Play(20 + dummy);
        EXPECT_TRUE(r.finished) << dummy << ": " << Describe(r);
        if (dummy == BRIDGE_DUMMY_DOUBLEDUMMY) {
            EXPECT_EQ(r.statistics.m_nRubbersPlayed, 0) << "nothing counted in double dummy";
        } else {
            EXPECT_EQ(r.statistics.m_nRubbersPlayed, r.rubbers);
        }
    }
    EXPECT_EQ(GameAsserts(), 0) << LogText().substr(0, 3000);
}

TEST_F(BridgeGameSelfPlay, TheSameSeedGivesTheSameTranscript) {
    BridgeSelfPlayOptions options = Options(1, BRIDGE_GAMETYPE_FOURDEAL, true);
    options.humanSouth = true;
    options.deals = 8;
    const BridgeSelfPlayResult a = BridgeSelfPlay(options).Play(55);
    const BridgeSelfPlayResult b = BridgeSelfPlay(options).Play(55);
    const BridgeSelfPlayResult c = BridgeSelfPlay(options).Play(56);
    ASSERT_TRUE(a.finished) << Describe(a);
    EXPECT_EQ(a.transcript, b.transcript);
    EXPECT_NE(a.transcript, c.transcript);
}

TEST_F(BridgeGameSelfPlay, SavedAtRandomStepsTheRubberGoesOn) {
    BridgeSelfPlayOptions options = Options(1, BRIDGE_GAMETYPE_RUBBER, true);
    options.saveChance = 0.05;
    options.deals = 12;
    options.humanSouth = true;
    const BridgeSelfPlayResult r = BridgeSelfPlay(options).Play(31);
    EXPECT_TRUE(r.finished) << Describe(r);
    EXPECT_GT(r.saves, 50);
    EXPECT_EQ(GameAsserts(), 0) << LogText().substr(0, 3000);
}

// Each run saved at every `every`-th step of its flow: the room takes each save
// with the options, and the game restored from it where it was saved (the computer players
// keeping their trial deals of that hand, as a table restoring in the same session does) plays
// on to the same calls and cards and the same end (the score, the statistics and every byte of the
// last position) as the run that never saved. Returns the saves compared.
struct SweepRun {
    BridgeSelfPlayOptions options;
    int every;
};

int SweepSaves(const std::vector<SweepRun>& runs, int32_t seed) {
    int compared = 0;
    for (size_t run = 0; run < runs.size(); run++) {
        const BridgeSelfPlayOptions& options = runs[run].options;
        const int every = runs[run].every;
        const int32_t game = seed + static_cast<int32_t>(run);
        const std::string where = "run " + std::to_string(run) + " seed " + std::to_string(game);
        const BridgeSelfPlayResult whole = BridgeSelfPlay(options).Play(game);
        EXPECT_TRUE(whole.finished) << Describe(whole) << where;
        for (int step = static_cast<int>(run) % every + 1;
             step < whole.flowSteps && !testing::Test::HasFailure(); step += every) {
            const std::string at = where + " step " + std::to_string(step);
            const BridgeSelfPlayResult restored = BridgeSelfPlay(options).Play(game, step);
            // A step without a cue (a stand-in human's move) is no step a table restores at.
            if (restored.saved.empty()) continue;
            EXPECT_TRUE((dravo_test::RoomTakesSave<BridgeRoom, BRIDGE_GAME_DATA_SIZE>(restored.saved,
                                                                                      options.options)))
                << at;
            EXPECT_TRUE(restored.finished) << Describe(restored) << at;
            EXPECT_EQ(restored.transcript, whole.transcript) << at;
            EXPECT_EQ(restored.final, whole.final) << at;
            EXPECT_EQ(restored.deals, whole.deals) << at;
            EXPECT_EQ(restored.statistics.m_nRubbersPlayed, whole.statistics.m_nRubbersPlayed) << at;
            EXPECT_EQ(restored.statistics.m_nNetPoints, whole.statistics.m_nNetPoints) << at;
            compared++;
        }
    }
    return compared;
}

BridgeSelfPlayOptions RunOf(int skill, int gameType, bool claims, int deals, bool human = false,
                            int dummy = BRIDGE_DUMMY_NEVER) {
    BridgeSelfPlayOptions options = Options(skill, gameType, claims, dummy);
    options.deals = deals;
    options.humanSouth = human;
    return options;
}

TEST_F(BridgeGameSelfPlay, RubbersOfEachScoringSavedAtEveryThirtiethStepPlayOnTheSame) {
    dravo_test::ExpectSavesCompared(
        SweepSaves({{RunOf(1, BRIDGE_GAMETYPE_RUBBER, true, 1), 30},
                    {RunOf(1, BRIDGE_GAMETYPE_FOURDEAL, false, 1, true, BRIDGE_DUMMY_CAN), 30}},
                   60));
    EXPECT_EQ(GameAsserts(), 0) << LogText().substr(0, 3000);
}

// Every skill and scoring, claims on and off, a stand-in human under each dummy option; the
// stronger players, whose every card plays out many trial deals, saved less often.
TEST_F(BridgeGameSelfPlaySlow, RubbersOfEverySkillSavedAtManyStepsPlayOnTheSame) {
    std::vector<SweepRun> runs;
    for (int skill = 1; skill <= 3; skill++)
        for (int type : {BRIDGE_GAMETYPE_RUBBER, BRIDGE_GAMETYPE_FOURDEAL})
            runs.push_back({RunOf(skill, type, skill != 2, 1), skill == 1 ? 30 : skill == 2 ? 80 : 180});
    for (int dummy : {BRIDGE_DUMMY_NEVER, BRIDGE_DUMMY_CAN, BRIDGE_DUMMY_DOUBLEDUMMY})
        runs.push_back({RunOf(1, BRIDGE_GAMETYPE_RUBBER, true, 1, true, dummy), 30});
    dravo_test::ExpectSavesCompared(SweepSaves(runs, 70));
    EXPECT_EQ(GameAsserts(), 0) << LogText().substr(0, 3000);
}

TEST_F(BridgeGameSelfPlay, AReSplitOfTheUnseenCardsChangesNoDecision) {
    BridgeSelfPlayOptions options = Options(1, BRIDGE_GAMETYPE_FOURDEAL, true);
    options.honestyChance = 0.15;
    options.deals = 8;
    const BridgeSelfPlayResult r = BridgeSelfPlay(options).Play(41);
    EXPECT_TRUE(r.finished) << Describe(r);
    EXPECT_GT(r.honestyChecks, 30);
}

}  // namespace bridgegame_selfplay_tests
