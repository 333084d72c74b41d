// The Cribbage turn flow against a stand-in room: the computer's two-visit turn, the counting
// with muggins and quick counts for one and two humans, the end of a game with its statistics
// and reward, and who deals next.
#include <gtest/gtest.h>

#include <vector>

#include "Card/cribbage/cribbagegame.h"
#include "tests/Card/cribbage/cribbagetesttable.h"
#include "tests/support/apptestfixture.h"

namespace cribbagegame_tests {

using namespace cribbage_test;

class CribbageGameTest : public dravo_test::AppSandboxTest {
protected:
    // The count of a finished play (see the points below).
    void SetUpHand(int dealer) {
        t.SetUpCount(dealer, "10H 10C JS QD", "5H 5C 5S JC", "2D 4D 6S 8S", "2C");
        t.state.gameState.m_nStage = CRIBBAGE_STAGE_QUICKSTART;
        t.hooks.CueRoomScript(0);
    }
    Table t;
};

// With the two of clubs as starter: the non-dealer's 10-10-J-Q, a pair and a double run, 8; the
// dealer's 5-5-5-J of clubs, fifteens 8, pair royal 6 and nobs, 15; the crib 2-4-6-8, a pair, 2.
constexpr int kNonDealerPoints = 8;
constexpr int kDealerPoints = 15;
constexpr int kCribPoints = 2;

TEST_F(CribbageGameTest, WithoutMugginsEveryCountIsPeggedThroughItsDialog) {
    SetUpHand(1);
    t.hooks.RunWhileCued();
    EXPECT_EQ(t.hooks.handScores, (std::vector<int>{0, 0, 1}));
    EXPECT_EQ(t.state.GetScore(0), kNonDealerPoints);
    EXPECT_EQ(t.state.GetScore(1), kDealerPoints + kCribPoints);
    // The next hand is dealt by the other seat.
    EXPECT_EQ(t.state.GetDealer(), 0);
    EXPECT_EQ(t.hooks.deals, 1);
}

TEST_F(CribbageGameTest, QuickCountWithMugginsAsksOnlyForTheHumansOwnCounts) {
    t.state.SetMuggins(true);
    t.state.SetQuickCount(true);
    // The computer deals: only the human's hand is asked for, never the computer's crib.
    SetUpHand(1);
    t.hooks.entries = {kNonDealerPoints + 2};
    t.hooks.RunWhileCued();
    EXPECT_EQ(t.hooks.quickAsks, std::vector<int>{kNonDealerPoints});
    EXPECT_EQ(t.hooks.quickDialogs, 1);
    EXPECT_TRUE(t.hooks.handScores.empty());
    // The claim of 10 on 8 pegs 8 and gives 2 to the computer.
    EXPECT_EQ(t.state.GetScore(0), kNonDealerPoints);
    EXPECT_EQ(t.state.GetScore(1), kDealerPoints + kCribPoints + 2);

    // The human deals: its hand, then the crib.
    Table u;
    u.state.SetMuggins(true);
    u.state.SetQuickCount(true);
    u.SetUpCount(0, "10H 10C JS QD", "5H 5C 5S JC", "2D 4D 6S 8S", "2C");
    u.state.gameState.m_nStage = CRIBBAGE_STAGE_QUICKSTART;
    u.hooks.CueRoomScript(0);
    // The hand right, the crib claimed one too many.
    u.hooks.entries = {kDealerPoints, kCribPoints + 1};
    u.hooks.RunWhileCued();
    EXPECT_EQ(u.hooks.quickAsks, (std::vector<int>{kDealerPoints, 1000 + kCribPoints}));
    EXPECT_EQ(u.state.GetQuickEntry(CRIBBAGE_ENTRY_CRIB, 0), kCribPoints + 1);
    EXPECT_EQ(u.state.GetScore(0), kDealerPoints + kCribPoints);
    EXPECT_EQ(u.state.GetScore(1), kNonDealerPoints + 1);
}

// A muggins entry of nothing gives the counter nothing: only the opponent's peg moves for it.
TEST_F(CribbageGameTest, AMugginsEntryOfNothingMovesOnlyTheOpponentsPeg) {
    t.state.SetMuggins(true);
    SetUpHand(1);
    t.hooks.entries = {0};
    t.hooks.RunWhileCued();
    EXPECT_EQ(t.state.GetScore(0), 0);
    EXPECT_EQ(t.state.GetScore(1), kDealerPoints + kCribPoints + kNonDealerPoints);
    // The opponent's muggins peg (other seat, from muggins), then the dealer's hand and crib.
    EXPECT_EQ(t.hooks.pegs, (std::vector<int>{3, 0, 0}));
}

TEST_F(CribbageGameTest, TwoHumansWithMugginsEachEnterAndPegTheirOwnHand) {
    t.hooks.human[1] = true;
    t.state.SetMuggins(true);
    SetUpHand(1);
    t.hooks.RunWhileCued();
    EXPECT_EQ(t.hooks.mugginsAsks,
              (std::vector<int>{kNonDealerPoints, 100 + kDealerPoints, 1100 + kCribPoints}));
    EXPECT_EQ(t.state.GetScore(0), kNonDealerPoints);
    EXPECT_EQ(t.state.GetScore(1), kDealerPoints + kCribPoints);
    // Each count is shown once and pegged once.
    EXPECT_EQ(t.hooks.handScores, (std::vector<int>{0, 0, 1}));
    EXPECT_EQ(t.hooks.pegs, (std::vector<int>{0, 0, 0}));

    // Quick count: each human enters its own hand, and the dealer its crib.
    Table u;
    u.hooks.human[1] = true;
    u.state.SetMuggins(true);
    u.state.SetQuickCount(true);
    u.SetUpCount(1, "10H 10C JS QD", "5H 5C 5S JC", "2D 4D 6S 8S", "2C");
    u.state.gameState.m_nStage = CRIBBAGE_STAGE_QUICKSTART;
    u.hooks.CueRoomScript(0);
    u.hooks.RunWhileCued();
    EXPECT_EQ(u.hooks.quickAsks,
              (std::vector<int>{kNonDealerPoints, 100 + kDealerPoints, 1100 + kCribPoints}));
    EXPECT_EQ(u.state.GetScore(0), kNonDealerPoints);
    EXPECT_EQ(u.state.GetScore(1), kDealerPoints + kCribPoints);
}

TEST_F(CribbageGameTest, AWonGameCountsItsStatisticsRewardsTheHumanAndTheSameDealerDeals) {
    t.state.gameState.m_nDealer = 0;
    t.state.NewGame();
    t.state.gameState.players[0].m_nScore = 119;
    t.state.gameState.players[1].m_nScore = 55;
    t.state.gameState.m_nCurrentPlayer = 0;
    t.state.gameState.m_nStage = CRIBBAGE_STAGE_PLAY;
    t.state.AddScore(0, 4);
    ASSERT_EQ(t.state.GetStage(), CRIBBAGE_STAGE_HANDOVER);
    t.game.Advance();
    EXPECT_EQ(t.hooks.standings, 1);
    EXPECT_EQ(t.state.GetStage(), CRIBBAGE_STAGE_GAMEOVER);
    const CribbageGameData data = t.state.ReadGameData();
    EXPECT_EQ(data.m_nGamesPlayed, 1);
    EXPECT_EQ(data.m_nGamesWonStat, 1);
    EXPECT_EQ(data.m_nDoubleSkunks, 1);
    EXPECT_EQ(data.m_nSkunks, 0);
    // A double skunk for the human winner.
    EXPECT_EQ(t.hooks.rewards, std::vector<int>{46});
    EXPECT_EQ(t.state.gameState.players[0].m_nGamesWon, 3);
    // The standings' OK: a new game, dealt by the same dealer, the winner here.
    t.game.Advance();
    EXPECT_EQ(t.state.GetDealer(), 0);
    EXPECT_EQ(t.state.GetScore(0), 0);
    EXPECT_EQ(t.state.GetStage(), CRIBBAGE_STAGE_DEAL);
}

TEST_F(CribbageGameTest, AMatchEndsWithTheCelebrationOnlyForAHumanWinner) {
    t.state.SetSevenGameMatch(true);
    t.state.gameState.m_nDealer = 1;
    t.state.NewMatch();
    t.state.SetGamesWon(0, 7);
    t.state.gameState.players[0].m_nScore = 121;
    t.state.gameState.m_nStage = CRIBBAGE_STAGE_GAMEOVER;
    t.game.Advance();
    EXPECT_EQ(t.state.GetStage(), CRIBBAGE_STAGE_MATCHOVER);
    t.game.Advance();
    // No celebration plays here, so the new match starts at once.
    EXPECT_EQ(t.state.gameState.m_bMatchEndShown, 0);
    EXPECT_EQ(t.state.gameState.m_nMatchNumber, 2);
    EXPECT_EQ(t.state.gameState.players[0].m_nGamesWon, 0);
}

TEST_F(CribbageGameTest, TheComputerPlaysOnePauseAfterItsTurnBeginsAndGoesWhenItCannot) {
    t.state.gameState.m_nDealer = 0;
    t.state.NewHand();
    t.state.gameState.m_nStage = CRIBBAGE_STAGE_PLAY;
    t.state.gameState.m_nCurrentPlayer = 1;
    CardsOf("KH QC", t.state.GetHand(1), 2);
    CardsOf("2H", t.state.GetHand(0), 1);
    t.state.SetCount(25);
    t.game.Advance();
    EXPECT_EQ(t.hooks.lastCue, 20);
    EXPECT_EQ(t.state.gameState.m_bComputerReady, 1);
    t.game.Advance();
    // It cannot play: its go is said and the human goes on.
    EXPECT_EQ(t.state.gameState.m_bComputerReady, 0);
    EXPECT_EQ(t.hooks.lines, std::vector<int>{4038});
    EXPECT_EQ(t.state.GetCurrentPlayer(), 0);
    EXPECT_EQ(t.state.gameState.players[1].m_bSaidGo, 1);
    // The human's card past 31 is refused; its playable card is taken.
    CardsOf("2H 9C", t.state.GetHand(0), 2);
    EXPECT_FALSE(t.game.PlayCard(0, CardOf("9C")));
    EXPECT_TRUE(t.game.PlayCard(0, CardOf("2H")));
    EXPECT_EQ(t.state.gameState.count, 27);
    EXPECT_EQ(t.state.GetStage(), CRIBBAGE_STAGE_SCOREPLAY);
}

}  // namespace cribbagegame_tests
