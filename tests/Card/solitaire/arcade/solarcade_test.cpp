// The arcade games' round frame on a bare game: the rounds table with its thresholds, the three
// ways a round ends, the forced end, the clock waiting for the first play, the restored clock
// and the double clicks switched off while a game exists.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "Card/solitaire/soltimer.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivshell.h"
#include "tests/Card/solitaire/arcade/arcadetestgame.h"
#include "tests/Card/solitaire/kit/solkit.h"
#include "tests/support/apptestfixture.h"

namespace solarcade_tests {

using arcade_test::ArcadeTestGame;

sol_kit::SolKitVariant Variant(int type) {
    sol_kit::SolKitVariant variant;
    variant.nType = type;
    variant.create = [type](SolitaireHost& host) -> Solitaire_Game* {
        return new ArcadeTestGame(host, type);
    };
    return variant;
}

class SolArcadeFrameTest : public dravo_test::AppSandboxTest {
protected:
    void SetUp() override {
        AppSandboxTest::SetUp();
        dravo_test::Headless().m_clock.SetMilliseconds(1000);
    }

    void Open(int type) {
        m_table = std::make_unique<sol_kit::SolKitTable>(Variant(type));
        ASSERT_TRUE(m_table->Deal());
        Game().GetClock()->SetRunsWhileInactive(true);
    }
    ArcadeTestGame& Game() { return static_cast<ArcadeTestGame&>(m_table->Game()); }
    sol_test::SolTestHost& Host() { return m_table->Host(); }
    // The standings' OK: the next round, or round 1 of a new game.
    void CloseStandings() {
        Game().StopAnimations();
        m_table->Settle();
    }
    // The clock runs on for the seconds, a tick every frame.
    void RunClock(int seconds) {
        for (int frame = 0; frame < seconds * 60; ++frame) {
            dravo_test::Headless().m_clock.Advance(17);
            Game().GetClock()->Doit();
        }
    }
    int Sounds(int sound) {
        return static_cast<int>(std::count(Host().m_sounds.begin(), Host().m_sounds.end(), sound));
    }

    std::unique_ptr<sol_kit::SolKitTable> m_table;
};

TEST_F(SolArcadeFrameTest, RoundsFollowTheTable) {
    struct Case {
        const char* name;
        int type;
        int round;
        int total;  // after the round's score
        bool over;
        int resultState;
        int nextRound;
        int nextTotal;
    };
    const Case cases[] = {
        {"short of the bonus round after the last round", 47, 3, 29999, true, SOL_STATE_RESULT, 1, 0},
        {"into the bonus round", 47, 3, 30000, false, SOL_STATE_RESULT, 4, 30000},
        {"won in the bonus round", 47, 4, 40000, true, SOL_STATE_WON, 1, 0},
        {"lost in the bonus round", 47, 4, 39999, true, SOL_STATE_RESULT, 1, 0},
        {"an early round goes on", 47, 1, 90000, false, SOL_STATE_RESULT, 2, 90000},
        {"three towers short after round 2", 45, 2, 49999, true, SOL_STATE_RESULT, 1, 0},
        {"three towers into round 3", 45, 2, 50000, false, SOL_STATE_RESULT, 3, 50000},
        {"three towers won only in round 3", 45, 2, 75000, false, SOL_STATE_RESULT, 3, 75000},
        {"best 21 needs 120,000 for round 4", 46, 3, 119999, true, SOL_STATE_RESULT, 1, 0},
        {"sum 11 won in round 3", 49, 3, 120000, true, SOL_STATE_WON, 1, 0},
        // Pick 2 wins in any round: the win plays, and round 3 still follows.
        {"pick 2 at 120,000 in round 2", 48, 2, 120000, false, SOL_STATE_WON, 3, 120000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(c.type);
        Game().m_nRound = c.round;
        Game().m_nTotalScore = c.total - 700;
        Game().m_nTestRoundScore = 700;
        Game().m_nSecondsLeft = 0;
        const int played = Game().GetProfile().GetSolitaireGamesPlayed(c.type);
        Game().EndArcadeRound(false);
        EXPECT_EQ(Game().m_nTotalScore, c.total);
        EXPECT_EQ(Game().m_bGameOver, c.over);
        EXPECT_EQ(Host().m_nNextState, c.resultState);
        m_table->Settle();
        ASSERT_EQ(Host().m_standings.size(), 1u);
        // Only a finished game counts in the statistics.
        EXPECT_EQ(Game().GetProfile().GetSolitaireGamesPlayed(c.type), played + (c.over ? 1 : 0));
        CloseStandings();
        EXPECT_EQ(Game().m_nRound, c.nextRound);
        EXPECT_EQ(Game().m_nTotalScore, c.nextTotal);
        EXPECT_FALSE(Game().m_bGameOver);
        EXPECT_GE(Game().m_nCounterResets, 2);
    }
}

TEST_F(SolArcadeFrameTest, TheNewGameButtonPaysTheTimeLeftAndATimeOutPaysNothing) {
    Open(47);
    Game().m_nTestRoundScore = 2000;
    Game().Play();
    RunClock(30);
    kivButton* button = Game().GetNewGameButton();
    ASSERT_TRUE(button->IsEnabled());
    button->Click();
    // 60 seconds left at 10 points each.
    EXPECT_EQ(Game().m_nTotalScore, 2600);
    EXPECT_FALSE(button->IsEnabled());
    EXPECT_FALSE(Game().GetClock()->IsEnabled());
    // Pressed again before the next round, it adds nothing.
    Game().EndArcadeRound(false);
    EXPECT_EQ(Game().m_nTotalScore, 2600);
    m_table->Settle();
    CloseStandings();

    ASSERT_EQ(Game().m_nRound, 2);
    EXPECT_EQ(Game().m_nSecondsLeft, 90);
    Game().Play();
    RunClock(91);
    EXPECT_EQ(Sounds(7002), 1);
    EXPECT_EQ(Game().m_nSecondsLeft, 0);
    EXPECT_EQ(Game().m_nTotalScore, 4600);
    EXPECT_EQ(Host().m_nNextState, SOL_STATE_RESULT);
}

TEST_F(SolArcadeFrameTest, AForcedEndFinishesTheGameOnce) {
    Open(46);
    Game().m_nTestRoundScore = 1000;
    const int played = Game().GetProfile().GetSolitaireGamesPlayed(46);
    Game().m_nSecondsLeft = 0;
    Game().EndArcadeRound(false);
    EXPECT_FALSE(Game().m_bGameOver);
    // The menu's new game while the round's standings are up: the game ends, the round is not
    // counted twice.
    Game().EndArcadeRound(true);
    EXPECT_TRUE(Game().m_bGameOver);
    EXPECT_EQ(Game().m_nRound, 4);
    EXPECT_EQ(Game().m_nTotalScore, 1000);
    EXPECT_FALSE(Game().IsWon());
    m_table->Settle();
    EXPECT_EQ(Game().GetProfile().GetSolitaireGamesPlayed(46), played + 1);
    EXPECT_EQ(Game().GetProfile().GetArcadeBest(46), 1000);
    CloseStandings();
    EXPECT_EQ(Game().m_nRound, 1);
    EXPECT_EQ(Game().m_nTotalScore, 0);

    // Forced in the middle of a round, with its score and time bonus.
    Game().m_nTestRoundScore = 500;
    Game().m_nSecondsLeft = 3;
    Game().EndArcadeRound(true);
    EXPECT_TRUE(Game().m_bGameOver);
    EXPECT_EQ(Game().m_nTotalScore, 800);
    EXPECT_EQ(Game().m_nRound, 4);
}

TEST_F(SolArcadeFrameTest, TheClockWaitsForTheFirstPlay) {
    Open(45);
    EXPECT_EQ(Game().GetStock()->GetCount(), 23);
    RunClock(5);
    EXPECT_EQ(Game().m_nSecondsLeft, 60);
    EXPECT_EQ(Game().GetClock()->GetSeconds(), 60);
    EXPECT_EQ(Sounds(7007), 0);
    Game().Play();
    Game().Play();
    EXPECT_EQ(Sounds(7007), 1);
    RunClock(5);
    EXPECT_EQ(Game().m_nSecondsLeft, 55);
    // The next round starts stopped at its full time.
    Game().EndArcadeRound(false);
    m_table->Settle();
    CloseStandings();
    EXPECT_FALSE(Game().m_bClockStarted);
    RunClock(2);
    EXPECT_EQ(Game().m_nSecondsLeft, 60);
}

TEST_F(SolArcadeFrameTest, ARestoredRoundRunsOnFromItsSavedSeconds) {
    struct Case {
        int type;
        int saved;
        bool started;
        int restored;
    };
    for (const Case& c : {Case{45, 12, true, 12}, Case{45, 60, true, 60}, Case{45, 75, true, 60},
                          Case{47, 40, false, 40}, Case{46, 44, false, 44}, Case{46, -7, false, 0}}) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.saved);
        Open(c.type);
        const int starts = Sounds(7007);
        Game().RestoreArcadeRound(c.saved, 2, 31000, c.started);
        EXPECT_EQ(Game().m_nSecondsLeft, c.restored);
        EXPECT_EQ(Game().m_nRound, 2);
        EXPECT_EQ(Game().m_nTotalScore, 31000);
        EXPECT_EQ(Game().m_bClockStarted, c.started);
        EXPECT_EQ(Sounds(7007), starts + (c.started ? 1 : 0));
        EXPECT_EQ(Game().GetClock()->IsStopped(), !c.started);
        if (c.restored < 3) continue;
        // A clock not yet started keeps the restored time until the next play, then runs from it.
        RunClock(2);
        if (!c.started) {
            EXPECT_EQ(Game().m_nSecondsLeft, c.restored);
            Game().Play();
            RunClock(2);
        }
        EXPECT_EQ(Game().m_nSecondsLeft, c.restored - 2);
    }
}

TEST_F(SolArcadeFrameTest, DoubleClicksAreOffWhileAnArcadeGameExists) {
    kivShell shell;
    ASSERT_TRUE(shell.IsDoubleClickDetectionOn());
    {
        sol_test::SolTestHost host;
        ArcadeTestGame first(host, 47);
        EXPECT_FALSE(shell.IsDoubleClickDetectionOn());
        {
            // A restore makes the new game beside the old one.
            ArcadeTestGame second(host, 47);
        }
        EXPECT_FALSE(shell.IsDoubleClickDetectionOn());
    }
    EXPECT_TRUE(shell.IsDoubleClickDetectionOn());
}

}  // namespace solarcade_tests
