// The Bridge turn flow on a stand-in room: its steps, claims, passed-out deals, new rubbers,
// statistics and rewards.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/Card/bridge/bridgeflowtable.h"
#include "tests/support/apptestfixture.h"

namespace bridgegame_tests {

using namespace bridge_test;

// "SA", "HT", "D2", "C9".
CardCode GameCard(const char* text) {
    const int suit = text[0] == 'S' ? SPADES : text[0] == 'H' ? HEARTS : text[0] == 'D' ? DIAMONDS : CLUBS;
    return MakeCard(RankFromChar(text[1]), suit);
}

// North holds the four aces and every top card.
const char* const kTopNorth[4] = {"5432.5432.5432.2", "T98.T98.T98.T987", "AKQJ.AKQJ.AKQJ.A",
                                  "76.76.76.KQJ6543"};

// The trial caches are reached through a free function, not through the flow object, so TearDown
// drops them before the base class does its own work; otherwise one test's trial deals could reach
// the next.
class BridgeGameTest : public dravo_test::AppSandboxTest {
protected:
    void TearDown() override {
        FreeTrialCaches();
        AppSandboxTest::TearDown();
    }
};

TEST_F(BridgeGameTest, ComputerCallsAndCardsTakeTwoStepsAndCallsAreRemarkedOn) {
    Flow flow;
    for (bool& human : flow.hooks.m_human) human = false;
    flow.game.NewGame();
    ASSERT_EQ(flow.hooks.m_events, std::vector<std::string>{"deal"});
    EXPECT_EQ(flow.state.GetTrickNumber(), 1);
    // North opens whoever deals, so no pass-out cuts the auction short.
    Deal(flow.state, kTopNorth[0], kTopNorth[1], kTopNorth[2], kTopNorth[3]);
    // One call takes three steps: the first leaves callCount alone, the second adds the call with
    // its announcement and sets callRemarkPending, and the third clears that flag. Emptying
    // m_lines first makes the size of 1 count this call's line only.
    for (int call = 0; call < 4 && !flow.state.IsAuctionOver(); call++) {
        const int count = flow.state.Live().callCount;
        flow.hooks.m_lines.clear();
        flow.game.Advance();
        EXPECT_EQ(flow.state.Live().callCount, count) << "the thinking pause";
        flow.game.Advance();
        EXPECT_EQ(flow.state.Live().callCount, count + 1) << "the call";
        ASSERT_EQ(flow.hooks.m_lines.size(), 1u);
        EXPECT_GT(flow.hooks.m_lines[0].m_nSituation, 0) << "the announcement";
        EXPECT_EQ(flow.state.Live().callRemarkPending, 1);
        flow.game.Advance();
        EXPECT_EQ(flow.state.Live().callRemarkPending, 0) << "the comment step";
        EXPECT_EQ(flow.state.Live().callCount, count + 1);
    }
    while (!flow.state.IsAuctionOver()) {
        flow.game.Advance();
        ASSERT_LT(flow.state.Live().callCount, 200);
    }
    ASSERT_FALSE(flow.state.Live().passedOut);
    flow.game.Advance();  // the comment on the last call
    ASSERT_EQ(flow.state.Live().callRemarkPending, 0);
    flow.hooks.m_events.clear();
    flow.game.Advance();
    EXPECT_TRUE(flow.hooks.m_events.empty()) << "the thinking pause before a card";
    flow.game.Advance();
    ASSERT_EQ(flow.hooks.m_events, std::vector<std::string>{"play"});
    // The seat reported to the hooks is still the next to play after the step, so the "play" event
    // comes before the card is recorded in the state.
    EXPECT_EQ(flow.hooks.m_played[0].first, flow.state.GetNextToPlay());
    EXPECT_EQ(CountInLog("Assert:"), 0) << LogText().substr(0, 2000);
}

// North declares 3NT with every top card; South, human, plays both hands (never dummy).
struct ClaimFlow : Flow {
    // The five tricks are fed straight to the game and the state instead of through Advance, so no
    // claim can be offered during the setup. North is left on lead to trick 6 with QJ of spades
    // and hearts and AKQJ of diamonds.
    ClaimFlow() {
        BridgeGameData options;
        options.m_bFinishEarly = 1;
        hooks.SetOptions(options);
        state.NewRubber();
        // Bid reads its calls from the dealer round the table, so North has to deal for the 3NT to
        // be North's. ResetAuction comes after the change so that the auction starts from the new
        // dealer.
        state.Live().dealer = NORTH;
        state.ResetAuction();
        // The hands go in as South, West, North, East: the third text is the one with the aces,
        // and the fourth holds the C3 that East leads.
        Deal(state, kTopNorth[0], kTopNorth[1], kTopNorth[2], kTopNorth[3]);
        Bid(state, "3NT P P P");
        // East leads; North wins five tricks.
        const char* tricks[5][4] = {{"C3", "C2", "C7", "CA"},
                                    {"SA", "S6", "S2", "S8"},
                                    {"SK", "S7", "S3", "S9"},
                                    {"HA", "H6", "H2", "H8"},
                                    {"HK", "H7", "H3", "H9"}};
        for (int t = 0; t < 5; t++) {
            // Cards go to whichever seat is due, so a row is in order of play: in the first, East
            // C3, South C2, West C7, North CA. RecordPlay returns true when the dummy has to be
            // laid down.
            for (const char* text : tricks[t])
                if (game.RecordPlay(state.GetCurrentPlayer(), GameCard(text))) game.ExposeDummy();
            state.CompleteTrick();
            state.ClearTrickCards();
            state.Live().trickNumber++;
        }
    }
};

TEST_F(BridgeGameTest, AClaimIsOfferedOncePerHandWithTheSpecialTextForPartnersHand) {
    ClaimFlow flow;
    ASSERT_EQ(flow.state.GetNextToPlay(), NORTH);
    ASSERT_TRUE(flow.state.IsPlayedByHuman(NORTH));
    flow.hooks.m_nBoxAnswer = plat::IDNO;
    flow.game.Advance();
    ASSERT_EQ(flow.hooks.m_boxes.size(), 1u);
    EXPECT_NE(flow.hooks.m_boxes[0].find("Nia"), std::string::npos) << flow.hooks.m_boxes[0];
    EXPECT_EQ(flow.state.GetTrickNumber(), 6) << "declined";
    // North leads again after the trick: no second offer.
    for (const char* text : {"HQ", "D7", "H4", "HT"})
        flow.game.RecordPlay(flow.state.GetCurrentPlayer(), GameCard(text));
    // East has spent H6 and H7, so the D7 is a discard and North's HQ wins over H4 and HT. The
    // trick is closed by hand, as in ClaimFlow, which puts North on lead to trick 7.
    flow.state.CompleteTrick();
    flow.state.ClearTrickCards();
    flow.state.Live().trickNumber++;
    ASSERT_EQ(flow.state.GetNextToPlay(), NORTH);
    flow.game.Advance();
    EXPECT_EQ(flow.hooks.m_boxes.size(), 1u);

    // Accepted: every remaining trick to North after a 300-tick pause.
    ClaimFlow yes;
    yes.hooks.m_nBoxAnswer = plat::IDYES;
    yes.game.Advance();
    // Trick number 14 is one past the last, which marks the hand as played out. North's 13 are the
    // five tricks already won plus the eight claimed.
    EXPECT_EQ(yes.state.GetTrickNumber(), 14);
    EXPECT_EQ(yes.state.GetSideTricks(NORTH), 13);
    EXPECT_EQ(yes.hooks.m_cues.back(), 300);
}

TEST_F(BridgeGameTest, PassedOutFourDealHandIsRedealtByTheSameDealer) {
    Flow flow;
    for (bool& human : flow.hooks.m_human) human = false;
    BridgeGameData options;
    options.m_nGameType = BRIDGE_GAMETYPE_FOURDEAL;
    flow.hooks.SetOptions(options);
    flow.game.NewGame();
    flow.DealFixed();
    ASSERT_TRUE(flow.state.IsFourDealScoring());
    const int dealer = flow.state.GetDealer();
    Bid(flow.state, "P P P P");
    ASSERT_TRUE(flow.state.Live().passedOut);
    flow.game.Advance();  // the end of the hand
    EXPECT_EQ(flow.state.GetTotalScore(SOUTH) + flow.state.GetTotalScore(WEST), 0);
    flow.hooks.m_events.clear();
    flow.game.Advance();
    EXPECT_EQ(flow.hooks.m_events, std::vector<std::string>{"rubber score"});
    flow.game.Advance();
    EXPECT_EQ(flow.state.GetDealer(), dealer);
    // The passed-out hand is not counted, so the number stays at 1. Trick number 0 shows that the
    // cards are not dealt yet; NewGame leaves it at 1 after its deal.
    EXPECT_EQ(flow.state.GetHandNumber(), 1);
    EXPECT_EQ(flow.state.GetTrickNumber(), 0);
}

TEST_F(BridgeGameTest, AFinishedRubberStartsANewOneFromDealOne) {
    Flow flow;
    for (bool& human : flow.hooks.m_human) human = false;
    flow.game.NewGame();
    flow.DealFixed();
    // Side 0 is South's. It has one game already, and 4S with ten tricks adds 4 x 30 = 120, over
    // the 100 a game needs, so this hand ends the rubber.
    flow.state.Live().score[BRIDGE_ROW_GAMESWON][0] = 1;
    flow.state.Live().score[BRIDGE_ROW_GAME1][0] = 100;
    flow.state.Live().handNumber = 3;
    flow.state.Live().dealer = NORTH;
    flow.state.ResetAuction();
    Bid(flow.state, "4S P P P");
    FinishHand(flow.state, 10);
    const int rubbers = flow.state.Live().rubberCount;
    for (int step = 0; step < 6 && flow.state.Live().rubberCount == rubbers; step++) flow.game.Advance();
    EXPECT_EQ(flow.state.Live().rubberCount, rubbers + 1);
    EXPECT_EQ(flow.state.GetHandNumber(), 1);
    EXPECT_EQ(flow.state.GetTotalScore(SOUTH), 0);
    EXPECT_EQ(flow.hooks.Options().m_nRubbersPlayed, 1);
    EXPECT_EQ(flow.hooks.Options().m_nRubbersWon, 1);
    EXPECT_GT(flow.hooks.Options().m_nNetPoints, 0);
}

TEST_F(BridgeGameTest, NothingIsCountedInAReplayOrInDoubleDummy) {
    struct Case {
        bool replay;
        bool doubleDummy;
        int counted;
    };
    for (const Case c : {Case{false, false, 1}, Case{true, false, 0}, Case{false, true, 0}}) {
        Flow flow;
        flow.hooks.m_bRewards = true;
        flow.state.NewRubber();
        flow.state.Live().doubleDummy = c.doubleDummy;
        flow.state.Live().dealer = NORTH;
        flow.state.ResetAuction();
        Bid(flow.state, "3NT P P P");
        FinishHand(flow.state, 9);
        flow.state.ScoreHand();
        // A blocked save is the mark of a replay, so the hooks' flag stands for one here.
        flow.hooks.SetSaveBlocked(c.replay);
        flow.game.UpdateStatistics(BRIDGE_STAT_RUBBERSPLAYED);
        flow.game.UpdateStatistics(BRIDGE_STAT_RUBBERSWON);
        flow.game.CheckRewardTriggers(BRIDGE_REWARDS_HAND);
        EXPECT_EQ(flow.hooks.Options().m_nRubbersPlayed, c.counted);
        EXPECT_EQ(flow.hooks.Options().m_nRubbersWon, c.counted);
        // Each of the two statistics is saved once when it counts, hence two saves for the plain
        // case and none for the others.
        EXPECT_EQ(flow.hooks.m_nSaves, 2 * c.counted);
        EXPECT_EQ(flow.hooks.m_rewards.empty(), c.counted == 0);
    }
}

// Counters a profile holds at their limits stay there: nothing read from a file overflows.
TEST_F(BridgeGameTest, CountersAtTheirLimitsStayThere) {
    // With the net at the top South's side has to gain, at the bottom to lose, or the limit would
    // not be pushed. After a leading pass the 3NT is East's, and its nine tricks score against
    // South.
    for (const int32_t net : {INT32_MAX, INT32_MIN}) {
        Flow flow;
        BridgeGameData full;
        full.m_nRubbersPlayed = INT32_MAX;
        full.m_nRubbersWon = INT32_MAX;
        full.m_nNetPoints = net;
        flow.hooks.SetOptions(full);
        flow.state.NewRubber();
        flow.state.Live().dealer = NORTH;
        flow.state.ResetAuction();
        Bid(flow.state, net > 0 ? "3NT P P P" : "P 3NT P P P");
        FinishHand(flow.state, 9);
        flow.state.ScoreHand();
        // Equal totals would give a net change of zero, and the counter would stay put without
        // touching its limit.
        ASSERT_NE(flow.state.GetTotalScore(SOUTH), flow.state.GetTotalScore(WEST));
        for (int statistic : {BRIDGE_STAT_RUBBERSPLAYED, BRIDGE_STAT_RUBBERSWON, BRIDGE_STAT_NETPOINTS})
            flow.game.UpdateStatistics(statistic);
        EXPECT_EQ(flow.hooks.Options().m_nRubbersPlayed, INT32_MAX);
        EXPECT_EQ(flow.hooks.Options().m_nRubbersWon, INT32_MAX);
        EXPECT_EQ(flow.hooks.Options().m_nNetPoints, net);
    }
}

TEST_F(BridgeGameTest, RewardTriggers) {
    struct Case {
        const char* what;
        const char* calls;  // North deals
        int tricks;         // the declaring side's
        bool shutout;
        bool northClaims;  // North, holding the four aces, takes every trick
        std::vector<int> ids;
    };
    // North deals, so a text that starts with a pass gives the contract to East: "P 4H P P P" is
    // East's 4H, down one with nine tricks. In "2H X XX P P P" East doubles and South redoubles.
    const Case cases[] = {
        {"1C made", "1C P P P", 7, false, false, {5}},
        {"4S made", "4S P P P", 10, false, false, {8}},
        {"7NT made", "7NT P P P", 13, false, false, {11}},
        {"2H redoubled made after a shutout game", "2H X XX P P P", 8, true, false, {6, 12, 4}},
        {"our 3NT made with four aces", "3NT P P P", 9, false, true, {7, 15}},
        {"our contract defeated", "4S P P P", 9, false, false, {}},
        {"theirs defeated", "P 4H P P P", 9, false, false, {13}},
        {"theirs doubled and defeated, four aces", "P 3NT X P P P", 8, false, true, {13, 14, 15}},
        {"theirs made", "P 2D P P P", 8, false, false, {}},
    };
    for (const Case& c : cases) {
        Flow flow;
        flow.hooks.m_bRewards = true;
        flow.state.NewRubber();
        flow.state.Live().dealer = NORTH;
        flow.state.ResetAuction();
        // The plain rows take their trick count from FinishHand. The four-ace rows need the real
        // cards, so North's claim of the whole hand gives thirteen tricks, which makes our 3NT and
        // beats East's.
        if (c.northClaims) {
            Deal(flow.state, kTopNorth[0], kTopNorth[1], kTopNorth[2], kTopNorth[3]);
            flow.state.ResetAuction();
            Bid(flow.state, c.calls);
            flow.state.ClaimRemainingTricks(NORTH);
        } else {
            Bid(flow.state, c.calls);
            FinishHand(flow.state, c.tricks);
        }
        flow.state.ScoreHand();
        // The flag goes in after ScoreHand, so the check sees the row's value whatever the scoring
        // does to it.
        flow.state.Live().shutoutGame = c.shutout;
        flow.game.CheckRewardTriggers(BRIDGE_REWARDS_HAND);
        EXPECT_EQ(flow.hooks.RewardIds(), c.ids) << c.what;
    }

    // The end of a rubber South's side won: 1 with an overtrick made, else 2; 3 when East-West
    // scored nothing.
    for (bool overtricks : {true, false}) {
        Flow flow;
        flow.hooks.m_bRewards = true;
        flow.state.NewRubber();
        flow.state.Live().dealer = NORTH;
        flow.state.ResetAuction();
        flow.state.Live().score[BRIDGE_ROW_GAMESWON][0] = 1;
        flow.state.Live().score[BRIDGE_ROW_GAME1][0] = 100;
        Bid(flow.state, "4S P P P");
        FinishHand(flow.state, 10);
        flow.state.ScoreHand();
        // Ten tricks make 4S exactly, so the overtrick case comes from this flag alone.
        flow.state.Live().humanOvertricks = overtricks;
        flow.game.CheckRewardTriggers(BRIDGE_REWARDS_RUBBER);
        EXPECT_EQ(flow.hooks.RewardIds(), (std::vector<int>{overtricks ? 1 : 2, 3}));
    }
}

}  // namespace bridgegame_tests
