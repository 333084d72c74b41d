// The rules of the play: heels, go, skunks, games won, the match, muggins judgements, line
// events and the new hand.
#include <gtest/gtest.h>

#include <vector>

#include "Card/cribbage/cribbagestate.h"
#include "tests/Card/cribbage/cribbagetesttable.h"
#include "tests/support/apptestfixture.h"

namespace cribbagestate_rules_tests {

using namespace cribbage_test;

class CribbageRulesTest : public dravo_test::AppSandboxTest {
protected:
    void SetScores(int s0, int s1) {
        t.state.gameState.players[0].m_nScore = s0;
        t.state.gameState.players[1].m_nScore = s1;
    }
    Table t;
};

TEST_F(CribbageRulesTest, SkunksAreCountedFromTheLosersScoreAndGamesWonStopAtSeven) {
    struct SkunkCase {
        int loser;
        int level;
    };
    const SkunkCase cases[] = {{91, 0}, {90, 1}, {61, 1}, {60, 2}, {0, 2}};
    for (const SkunkCase& c : cases)
        for (int current : {0, 1}) {
            t.state.gameState.m_nCurrentPlayer = current;
            SetScores(121, c.loser);
            EXPECT_EQ(t.state.GetSkunkLevel(), c.level) << c.loser << " current " << current;
            SetScores(c.loser, 121);
            EXPECT_EQ(t.state.GetSkunkLevel(), c.level) << c.loser << " current " << current;
        }
    // The winner's games grow by 1, 2 or 3 and never past 7.
    for (const SkunkCase& c : cases) {
        t.state.SetGamesWon(0, 5);
        SetScores(110, c.loser);
        t.state.gameState.m_nStage = CRIBBAGE_STAGE_PLAY;
        t.state.AddScore(0, 20);
        EXPECT_EQ(t.state.GetScore(0), 121);
        EXPECT_EQ(t.state.gameState.players[0].m_nGamesWon, std::min(7, 5 + 1 + c.level)) << c.loser;
        EXPECT_EQ(t.state.gameState.players[0].m_nGamesWonCopy, t.state.gameState.players[0].m_nGamesWon);
        EXPECT_EQ(t.state.GetStage(), CRIBBAGE_STAGE_HANDOVER);
    }
    // Points after the win are not taken.
    t.state.AddScore(1, 40);
    EXPECT_EQ(t.state.GetScore(1), 0);
}

TEST_F(CribbageRulesTest, AJackTurnedGivesTheDealerHisHeelsAndCanEndTheGame) {
    for (int start : {40, 119}) {
        t.state.gameState.m_nGameNumber = 1;
        t.state.gameState.m_nDealer = 1;
        t.state.NewHand();
        SetScores(0, start);
        t.state.gameState.m_aDeck[0] = MakeCard(JACK, CLUBS);
        t.hooks.pegs.clear();
        t.state.TurnStarter();
        EXPECT_EQ(t.state.gameState.m_nStarter, MakeCard(JACK, CLUBS));
        EXPECT_EQ(t.state.GetScore(1), std::min(121, start + 2));
        EXPECT_EQ(t.state.GetCurrentPlayer(), 0);
        // The dealer's peg moves; the computer dealer remarks.
        EXPECT_EQ(t.hooks.pegs, std::vector<int>{2});
        EXPECT_EQ(t.state.TakeLineEvent(1), CRIBBAGE_EVENT_HEELS);
        EXPECT_EQ(t.state.GetStage(), start == 119 ? CRIBBAGE_STAGE_HANDOVER : CRIBBAGE_STAGE_PLAY);
    }
}

TEST_F(CribbageRulesTest, GoGivesThePointToTheLastSeatThatCouldPlay) {
    CribbageGameState& g = t.state.gameState;
    g.m_nDealer = 1;
    t.state.NewHand();
    g.m_nStage = CRIBBAGE_STAGE_PLAY;
    t.state.SetCount(25);
    g.m_nSequenceCards = 3;
    CardsOf("KH QC", t.state.GetHand(0), 2);
    CardsOf("9S", t.state.GetHand(1), 1);
    // Seat 0 cannot play: seat 1 learns its lowest value and takes the turn.
    g.m_nCurrentPlayer = 0;
    EXPECT_FALSE(t.state.Go());
    EXPECT_EQ(g.players[0].m_bSaidGo, 1);
    EXPECT_EQ(g.players[1].m_nOpponentMinValue, 7);
    EXPECT_EQ(t.state.GetCurrentPlayer(), 1);
    // Seat 1 cannot play either: it pegs the go, the count starts again and the turn passes.
    EXPECT_TRUE(t.state.Go());
    EXPECT_EQ(t.state.GetScore(1), 1);
    EXPECT_EQ(g.count, 0);
    EXPECT_EQ(g.m_nSequenceCards, 0);
    EXPECT_EQ(g.players[0].m_bSaidGo, 0);
    EXPECT_EQ(t.hooks.pegs.back(), 4);
    EXPECT_EQ(t.state.GetCurrentPlayer(), 0);

    // A seat that says go while the other holds no cards gives it the point at once, and goes
    // on playing.
    t.state.SetCount(28);
    ClearCards(t.state.GetHand(1), CRIBBAGE_HAND_SLOTS);
    EXPECT_TRUE(t.state.Go());
    EXPECT_EQ(t.state.GetScore(1), 2);
    EXPECT_EQ(t.hooks.pegs.back(), 2);
    EXPECT_EQ(t.state.GetCurrentPlayer(), 0);
    EXPECT_EQ(g.count, 0);
}

TEST_F(CribbageRulesTest, AfterAPlayTheTurnPassesOrTheGoPointIsPegged) {
    CribbageGameState& g = t.state.gameState;
    g.m_nDealer = 1;
    t.state.NewHand();
    CardsOf("KH 2C", t.state.GetHand(0), 2);
    CardsOf("9S", t.state.GetHand(1), 1);
    // An ordinary play: the other seat's turn.
    g.m_nCurrentPlayer = 0;
    t.state.SetCount(12);
    t.state.AfterPlay();
    EXPECT_EQ(t.state.GetCurrentPlayer(), 1);
    // 31: a new count and the other seat leads.
    t.state.SetCount(31);
    t.state.AfterPlay();
    EXPECT_EQ(g.count, 0);
    EXPECT_EQ(t.state.GetCurrentPlayer(), 0);
    // The other seat said go and is out of cards; the current seat cannot play: its go point.
    g.players[1].m_bSaidGo = 1;
    ClearCards(t.state.GetHand(1), CRIBBAGE_HAND_SLOTS);
    t.state.SetCount(30);
    t.state.AfterPlay();
    EXPECT_EQ(t.state.GetScore(0), 1);
    EXPECT_EQ(g.count, 0);
    EXPECT_EQ(t.state.GetCurrentPlayer(), 0);
}

TEST_F(CribbageRulesTest, ASevenGameMatchEndsWhenOneSeatIsAheadAtSevenGames) {
    t.state.SetSevenGameMatch(true);
    struct MatchCase {
        int g0, g1;
        bool over;
        int winner;
    };
    const MatchCase cases[] = {
        {3, 3, false, -1}, {4, 3, true, 0}, {4, 4, false, -1}, {4, 5, true, 1}, {7, 7, false, -1}};
    for (const MatchCase& c : cases) {
        t.state.SetGamesWon(0, c.g0);
        t.state.SetGamesWon(1, c.g1);
        EXPECT_EQ(t.state.IsMatchOver(), c.over) << c.g0 << "-" << c.g1;
        if (c.over) {
            EXPECT_EQ(t.state.GetMatchWinner(), c.winner);
        }
    }
    t.state.SetSevenGameMatch(false);
    t.state.SetGamesWon(0, 1);
    t.state.SetGamesWon(1, 0);
    EXPECT_FALSE(t.state.IsMatchOver());
    t.state.SetGamesWon(0, 2);
    EXPECT_TRUE(t.state.IsMatchOver());
}

TEST_F(CribbageRulesTest, MugginsPegsTheSmallerAndGivesTheDifferenceToTheOpponent) {
    struct Claim {
        int real, claimed, own, other;
    };
    const Claim claims[] = {{8, 10, 8, 2}, {8, 6, 6, 2}, {12, 8, 8, 4}, {12, 15, 12, 3}, {12, 12, 12, 0}};
    for (const Claim& c : claims) {
        SetScores(10, 20);
        t.state.gameState.m_nStage = CRIBBAGE_STAGE_COUNTDEALER;
        t.state.gameState.m_nCurrentPlayer = 0;
        t.state.ClearLineEvents();
        t.hooks.pegs.clear();
        t.game.EnterMuggins(c.claimed, c.real, false);
        EXPECT_EQ(t.state.GetScore(0), 10 + c.own) << c.real << " claimed " << c.claimed;
        EXPECT_EQ(t.state.GetScore(1), 20 + c.other) << c.real << " claimed " << c.claimed;
        EXPECT_EQ(t.state.gameState.m_nMugginsPegged, c.own);
        if (c.other == 0) {
            EXPECT_TRUE(t.hooks.pegs.empty());
            EXPECT_EQ(t.state.TakeLineEvent(0), -1);
        } else {
            // The opponent's peg moves for the muggins points.
            EXPECT_EQ(t.hooks.pegs, std::vector<int>{3});
            EXPECT_EQ(t.state.TakeLineEvent(0), CRIBBAGE_EVENT_MUGGINS);
        }
    }
}

// A play's fifteen, pair and last card make three events; a fourth is a fault.
TEST_F(CribbageRulesTest, LineEventsQueueInOrderAndAFourthIsReported) {
    t.state.AddLineEvent(1, CRIBBAGE_EVENT_FIFTEEN);
    t.state.AddLineEvent(1, CRIBBAGE_EVENT_PAIR);
    t.state.AddLineEvent(1, CRIBBAGE_EVENT_LASTCARD);
    EXPECT_EQ(CountInLog("Assert:"), 0);
    t.state.AddLineEvent(1, CRIBBAGE_EVENT_GO);
    EXPECT_EQ(CountAsserts("gameState.players[p].lineEventCount <= 3"), 1);
    EXPECT_EQ(t.state.TakeLineEvent(1), CRIBBAGE_EVENT_FIFTEEN);
    EXPECT_EQ(t.state.TakeLineEvent(1), CRIBBAGE_EVENT_PAIR);
    EXPECT_EQ(t.state.TakeLineEvent(1), CRIBBAGE_EVENT_LASTCARD);
    EXPECT_EQ(t.state.TakeLineEvent(1), CRIBBAGE_EVENT_GO);
    EXPECT_EQ(t.state.TakeLineEvent(1), -1);
    EXPECT_EQ(t.state.gameState.players[1].m_aLineEvents[0], -1);
}

TEST_F(CribbageRulesTest, ScoringARealPlayRecordsItsPartsAndTheComputersRemarks) {
    CribbageGameState& g = t.state.gameState;
    g.m_nDealer = 0;
    t.state.NewHand();
    CardsOf("5H", t.state.GetHand(1), 1);
    CardsOf("2C 3D 5S", g.m_aPlayed, 3);
    for (int i = 0; i < 3; i++) g.m_aPlayedRanks[i] = GetRank(g.m_aPlayed[i]);
    g.m_nSequenceCards = 3;
    t.state.SetCount(10);
    t.state.PlayCard(1, CardOf("5H"));
    EXPECT_EQ(g.count, 15);
    EXPECT_EQ(t.state.ScorePlay(1), 4);
    EXPECT_EQ(g.players[1].m_nLastPoints, 4);
    EXPECT_EQ(g.m_peg.m_nPegFifteen, 2);
    EXPECT_EQ(g.m_peg.m_nPegPairs, 2);
    EXPECT_EQ(t.state.TakeLineEvent(1), CRIBBAGE_EVENT_FIFTEEN);
    EXPECT_EQ(t.state.TakeLineEvent(1), CRIBBAGE_EVENT_PAIR);
    // A new hand keeps the dealer and the non-dealer leads.
    t.state.NewHand();
    EXPECT_EQ(t.state.GetDealer(), 0);
    EXPECT_EQ(t.state.GetCurrentPlayer(), 1);
    EXPECT_EQ(g.count, 0);
    EXPECT_EQ(t.state.CountPlayedCards(), 0);
}

}  // namespace cribbagestate_rules_tests
