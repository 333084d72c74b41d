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

// Four computer seats of each skill and scoring, saved at random steps and played on from a
// fresh state restored from each save: the room takes every save with the options, and the
// rubbers go on to their end. (A restore drops the computer players' trial caches, as the table's
// does, so the rest of a deal is not the same calls and cards as the run never saved.)
TEST_F(BridgeGameSelfPlay, SavedAtRandomStepsOfEverySkillTheRoomTakesEverySave) {
    int compared = 0;
    for (int skill = 1; skill <= 3; skill++)
        for (int type : {BRIDGE_GAMETYPE_RUBBER, BRIDGE_GAMETYPE_FOURDEAL}) {
            const std::string where = "skill " + std::to_string(skill) + " type " + std::to_string(type);
            BridgeSelfPlayOptions options = Options(skill, type, skill != 2);
            options.deals = 3;
            std::vector<std::vector<uint8_t>> kept;
            options.saveChance = 0.1;
            options.keptSaves = &kept;
            const BridgeSelfPlayResult saved = BridgeSelfPlay(options).Play(60 + 2 * skill + type);
            ASSERT_TRUE(saved.finished) << Describe(saved) << where;
            for (const std::vector<uint8_t>& save : kept) {
                EXPECT_TRUE(
                    (dravo_test::RoomTakesSave<BridgeRoom, BRIDGE_GAME_DATA_SIZE>(save, options.options)))
                    << where;
                compared++;
            }
        }
    dravo_test::ExpectSavesCompared(compared);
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
