// Canasta's card points, initial-meld minimums, team scores with their bonuses, the end at 5,000,
// the winner and the reward triggers.
#include <gtest/gtest.h>

#include <algorithm>

#include "Card/canasta/canastastate.h"
#include "tests/Card/canasta/canastatesttable.h"
#include "tests/support/apptestfixture.h"

namespace canastastate_score_tests {

using namespace canasta_test;

// The scores sit on both sides of each step: -1 and 0, 1499 and 1500, 2999 and 3000.
TEST(CanastaScore, TheMinimumFollowsTheScore) {
    const struct {
        int score;
        int minimum;
    } cases[] = {{-1, 15}, {-500, 15}, {0, 50}, {1499, 50}, {1500, 90}, {2999, 90}, {3000, 120}, {4999, 120}};
    for (const auto& c : cases)
        EXPECT_EQ(CanastaState::GetMinimumMeldForScore(c.score), c.minimum) << c.score;
    CanastaState state;
    StartTable(state);
    state.Live().m_anScore[0] = 1500;
    state.Live().m_anScore[1] = -20;
    // The minimums are worked out from the scores when a hand begins, so the scores must be set
    // before this call.
    state.NewHand();
    EXPECT_EQ(state.Live().m_anMinimumMeld[0], 90);
    EXPECT_EQ(state.Live().m_anMinimumMeld[1], 15);
}

TEST(CanastaScore, CardPoints) {
    const struct {
        const char* card;
        int points;
    } cases[] = {{"JoC", 50}, {"2D", 20}, {"AS", 20}, {"KH", 10},
                 {"8C", 10},  {"7D", 5},  {"4S", 5},  {"3C", 5}};
    // The 8 and the 7 mark the step from 10 points to 5, and a black three counts 5 like the low
    // cards.
    for (const auto& c : cases) EXPECT_EQ(CanastaState::GetCardPoints(CardOf(c.card)), c.points) << c.card;
}

TEST(CanastaScore, AnUnmeldedTeamLosesItsRedThreesAndItsHands) {
    CanastaState state;
    StartTable(state);
    SetRow(state, 1, CANASTA_ROW_RED_THREES, "3D 3H");
    SetHand(state, 1, "KC");
    SetHand(state, 3, "5D JoC");
    // Seats 1 and 3 form team 1, so both hands count against it: 10 for the king, 5 for the 5D and
    // 50 for the joker. The two red threes cost 200, which gives -265.
    EXPECT_EQ(state.ScoreTeam(1, false), -200 - 10 - 5 - 50);
    state.Live().m_abHasMelded[1] = 1;
    EXPECT_EQ(state.ScoreTeam(1, false), 200 - 65);
    SetRow(state, 1, CANASTA_ROW_RED_THREES, "3D 3H 3D 3H");
    // All four red threes are worth 800, double the 100 apiece that two of them gave. The same
    // doubling applies when they count against the team below.
    EXPECT_EQ(state.ScoreTeam(1, false), 800 - 65);
    state.Live().m_abHasMelded[1] = 0;
    EXPECT_EQ(state.ScoreTeam(1, false), -800 - 65);
}

TEST(CanastaScore, NaturalAndMixedCanastasAndGoingOut) {
    CanastaState state;
    StartTable(state);
    state.Live().m_abHasMelded[0] = 1;
    SetRow(state, 0, 7, "7C 7D 7H 7S 7C 7D 7H");
    SetRow(state, 0, 13, "KC KD KH KS KC KD 2C");
    SetRow(state, 0, CANASTA_ROW_BLACK_THREES, "3C 3S 3C");
    SetHand(state, 1, "KC");
    SetHand(state, 2, "4D");
    SetHand(state, 3, "KD");
    // Seven sevens give 35, six kings 60 and the deuce 20, so 115 in all. The black threes are
    // added separately as 15.
    const int melds = 7 * 5 + 6 * 10 + 20;
    // South went out concealed: neither seat melded in an earlier turn.
    EXPECT_EQ(state.ScoreTeam(0, false), melds + 15 - 5 + 500 + 300 + 100 + 100);
    state.Seat(2).m_bMeldedEarlier = 1;
    // One partner with an earlier meld is enough to lose the concealed bonus, leaving 1025.
    EXPECT_EQ(state.ScoreTeam(0, false), melds + 15 - 5 + 500 + 300 + 100);
}

TEST(CanastaScore, GoingOutConcealedInTheTutorialGivesOnlyTheHundred) {
    TestHost host;
    host.m_bTutorial = true;
    CanastaState state(&host);
    StartTable(state);
    state.Live().m_abHasMelded[0] = 1;
    SetRow(state, 0, 7, "7C 7D 7H 7S 7C 7D 7H");
    SetHand(state, 1, "KC");
    SetHand(state, 2, "4D");
    SetHand(state, 3, "KD");
    // Neither partner melded earlier, yet the second 100 is absent because the host reports a
    // running tutorial: 630 in all.
    EXPECT_EQ(state.ScoreTeam(0, false), 35 - 5 + 500 + 100);
}

TEST(CanastaScore, TheGameEndsAt5000AndEqualScoresHaveNoWinner) {
    CanastaState state;
    StartTable(state);
    state.Live().m_anScore[0] = 4999;
    state.Live().m_anScore[1] = 4000;
    EXPECT_FALSE(state.IsGameOver());
    state.Live().m_anScore[0] = 5000;
    EXPECT_TRUE(state.IsGameOver());
    EXPECT_EQ(state.GetWinningTeam(), 0);
    state.Live().m_anScore[1] = 5000;
    // Both teams have reached the end score, but a tie names neither as winner.
    EXPECT_EQ(state.GetWinningTeam(), -1);
    state.Live().m_anScore[1] = 5100;
    EXPECT_EQ(state.GetWinningTeam(), 1);
    // IsLeading takes a seat, not a team, so South answers for team 0 and East for team 1.
    EXPECT_FALSE(state.IsLeading(CANASTA_SOUTH));
    EXPECT_TRUE(state.IsLeading(CANASTA_EAST));
}

class CanastaScoreRewardsTest : public dravo_test::AppSandboxTest {};

TEST_F(CanastaScoreRewardsTest, AHandWonByGoingOutRaisesItsTriggers) {
    TestHost host;
    host.m_bRewards = true;
    CanastaState state(&host);
    StartTable(state, 3);
    state.Live().m_abHasMelded[0] = 1;
    // The hand adds 1110: 35 and 80 for the rows, less 5 for the 4D, plus 500, 300, 100 and 100.
    // That carries 4800 past 5000.
    state.Live().m_anScore[0] = 4800;
    SetRow(state, 0, 7, "7C 7D 7H 7S 7C 7D 7H");
    SetRow(state, 0, 8, "8C 8D 8H 8S 8C 8D 2C");
    SetHand(state, 1, "KC");
    SetHand(state, 2, "4D");
    SetHand(state, 3, "KD");
    state.ScoreHand();
    std::vector<int> rewards = host.m_anRewards;
    // Sorted because the test fixes which triggers are raised, not their order.
    std::sort(rewards.begin(), rewards.end());
    // Won the hand and the game with East-West below zero, two canastas (one natural), out while
    // they had no melds, with the stock empty, concealed within four draws.
    EXPECT_EQ(rewards, (std::vector<int>{16, 17, 18, 19, 24, 25, 26, 30}));
    EXPECT_EQ(state.Live().m_nEvent, CANASTA_EVENT_GAME_OVER);
    EXPECT_EQ(state.Live().m_nEventSeat, CANASTA_SOUTH);
    // No trigger reaches the shell in the tutorial.
    host.m_anRewards.clear();
    host.m_bTutorial = true;
    // Scores the same table again; the list was emptied first, so an entry found now could only
    // come from this call.
    state.ScoreHand();
    EXPECT_TRUE(host.m_anRewards.empty());
}

TEST(CanastaScore, AHandEndedByTheStockSetsItsEvent) {
    CanastaState state;
    StartTable(state);
    SetHand(state, 0, "4D");
    SetHand(state, 1, "4C");
    SetHand(state, 2, "4H");
    SetHand(state, 3, "4S");
    // Everyone still holds a card, so the flag alone ends the hand. Seats 0 and 2 each lose 5 for
    // a four and nobody earns a bonus for going out, hence -10.
    state.Live().m_bStockExhausted = 1;
    EXPECT_TRUE(state.IsHandOver());
    state.ScoreHand();
    EXPECT_EQ(state.Live().m_nEvent, CANASTA_EVENT_STOCK_OUT);
    EXPECT_EQ(state.Live().m_anScore[0], -10);
}

}  // namespace canastastate_score_tests
