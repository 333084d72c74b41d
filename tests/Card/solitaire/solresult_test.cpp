// The result of a solitaire deal: statistics once per outcome, the panel's lines, the New Game
// dialog's choices and the table buttons.
#include <gtest/gtest.h>

#include <algorithm>

#include "Card/solitaire/solbuttons.h"
#include "Card/solitaire/solgame.h"
#include "Card/solitaire/solstandingsdialog.h"
#include "Card/solitaire/solstock.h"
#include "Card/solitaire/soltimer.h"
#include "kivlib/kivbutton.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"
#include "tests/Card/solitaire/soltesttable.h"
#include "tests/support/apptestfixture.h"
#include "tests/support/testplatform.h"

namespace solresult_tests {

using sol_test::BareGame;
using sol_test::NewDeal;
using sol_test::SolTestHost;
using sol_test::TestVariant;

// Plays one deal on a test host with no room around it: a test sets the game's fields or clicks
// its buttons, then reads the profile's counters and what the host noted, such as result lines,
// offers of a new game and the next script state. The arcade tests further down make their own
// games of a given type on the same kind of host, and check the score digits, the time bonus, the
// clock and the standings title. The sandbox has to be up before a game is made and has to outlast
// it.
class SolResultTest : public dravo_test::AppSandboxTest {
protected:
    // Both counters are read from the profile at each call, so a statistic that is taken back
    // shows as well as one that is added.
    int Played() { return m_game->GetProfile().GetSolitaireGamesPlayed(TestVariant::kType); }
    int Won() { return m_game->GetProfile().GetSolitaireGamesWon(TestVariant::kType); }
    void SetUp() override {
        AppSandboxTest::SetUp();
        m_game = std::make_unique<TestVariant>(m_host);
        ASSERT_TRUE(NewDeal(*m_game, m_host));
    }
    // The game goes while the sandbox still stands; left to the fixture's destructor it would
    // outlive the base class's TearDown.
    void TearDown() override {
        m_game.reset();
        AppSandboxTest::TearDown();
    }

    // Declared before the game that is built on it: members are destroyed in reverse order, so the
    // host goes last.
    SolTestHost m_host;
    std::unique_ptr<TestVariant> m_game;
};

TEST_F(SolResultTest, AWinCountsOnceHoweverOftenTheResultShows) {
    // No card is moved to a foundation here: the score of 52 together with the ended deal is what
    // the result takes for a win.
    m_game->m_nScore = 52;
    m_game->m_bGameOver = true;
    m_game->ShowGameOver(false, false);   // the room script
    m_game->GetNewGameButton()->Click();  // and the button after it
    m_game->ShowGameOver(false, false);
    EXPECT_EQ(Played(), 1);
    EXPECT_EQ(Won(), 1);
    // Still three lines after three calls, so a repeated show does not add to the panel.
    ASSERT_EQ(m_host.m_result.size(), 3u);
    EXPECT_EQ(m_host.m_result[0], GetString("SID_SOLITAIRE_WINNER"));
    // One offer for the three calls; the click by itself makes one, as the next test shows.
    EXPECT_EQ(m_host.m_nNewGameOffers, 1);
}

TEST_F(SolResultTest, TheNewGameButtonRecordsALossThatCancelTakesBack) {
    m_game->GetStock()->DrawCards();
    m_game->GetNewGameButton()->Click();
    // The test leaves m_bGameOver alone: the click itself ends a deal in play as a loss.
    EXPECT_EQ(Played(), 1);
    EXPECT_TRUE(m_game->m_bLossRecorded);
    EXPECT_TRUE(m_game->IsResultShown());
    EXPECT_EQ(m_host.m_nNewGameOffers, 1);
    // Counter, flag and result lines have to go back together, since the second click below starts
    // from 0 and must reach 1, not 2.
    m_game->OnNewGameChoice(SOL_NEW_GAME_CANCEL);
    EXPECT_EQ(Played(), 0);
    EXPECT_FALSE(m_game->m_bLossRecorded);
    EXPECT_FALSE(m_game->IsResultShown());
    EXPECT_TRUE(m_host.m_result.empty());
    // The deal goes on: the button counts it again.
    m_game->GetNewGameButton()->Click();
    EXPECT_EQ(Played(), 1);
}

TEST_F(SolResultTest, AfterARealGameOverCancelOnlyClosesTheDialog) {
    // Set before the result shows, which makes the loss final: Cancel leaves the count at 1, where
    // the test above went back to 0.
    m_game->m_bGameOver = true;
    m_game->ShowGameOver(true, true);
    m_game->OnNewGameChoice(SOL_NEW_GAME_CANCEL);
    EXPECT_EQ(Played(), 1);
    EXPECT_TRUE(m_game->m_bLossRecorded);
}

TEST_F(SolResultTest, NewDealAndSameDealStartTheNextDeal) {
    for (int choice : {SOL_NEW_DEAL, SOL_SAME_DEAL}) {
        m_game->ShowGameOver(true, true);
        // Cleared in each pass, or the second choice could pass on the state that the first one
        // left behind.
        m_host.m_nNextState = -1;
        m_game->OnNewGameChoice(choice);
        EXPECT_EQ(m_host.m_nNextState, SOL_STATE_NEW_DEAL) << choice;
        EXPECT_EQ(m_game->m_bSameDeal, choice == SOL_SAME_DEAL) << choice;
        EXPECT_TRUE(m_host.m_result.empty()) << choice;
        EXPECT_FALSE(m_game->IsResultShown()) << choice;
    }
}

TEST_F(SolResultTest, TheResultLinesCarryScoreAndPlayTime) {
    // Moves the host's clock on by 3900 seconds after the deal of SetUp; the time line then takes
    // 1 and 5, the hours and the minutes.
    m_host.m_nGameTime += 3600 + 5 * 60;
    m_game->m_nScore = 7;
    m_game->ShowGameOver(true, false);
    ASSERT_EQ(m_host.m_result.size(), 3u);
    EXPECT_EQ(m_host.m_result[0], GetString("SID_GENERIC_GAMEOVER"));
    EXPECT_EQ(m_host.m_result[1], FormatText(GetString("SID_SOLITAIRE_SCORE_FORMAT"), {7}));
    EXPECT_EQ(m_host.m_result[2], FormatText(GetString("SID_SOLITAIRE_TIME_FORMAT"), {1, 5}));
    EXPECT_EQ(m_host.m_nNewGameOffers, 0);
}

TEST_F(SolResultTest, StandingsOfADealInPlayShowNothingOutsideArcadeGames) {
    // With false as its first argument the call leaves a deal in play alone; with true, as in the
    // test above, it shows the result though m_bGameOver was not set beforehand.
    m_game->ShowGameOver(false, false);
    EXPECT_FALSE(m_game->m_bGameOver);
    EXPECT_EQ(Played(), 0);
    EXPECT_TRUE(m_host.m_result.empty());
    EXPECT_TRUE(m_host.m_standings.empty());
}

TEST_F(SolResultTest, UndoAfterAGameOverHidesTheResultAndTakesBackItsStatistics) {
    m_game->GetStock()->DrawCards();
    m_game->m_bGameOver = true;
    m_game->ShowGameOver(false, false);
    ASSERT_EQ(Played(), 1);
    // The undo has to take back the count along with the move, or the same deal would be counted
    // again when it ends.
    m_game->GetUndoButton()->Click();
    EXPECT_EQ(Played(), 0);
    EXPECT_FALSE(m_game->m_bGameOver);
    EXPECT_TRUE(m_host.m_result.empty());
}

TEST_F(SolResultTest, AnsweringTheWarningWithTwoKeepsTheMoveAndAsksAgain) {
    m_game->GetStock()->DrawCards();
    // The host gives this value as the player's answer to the undo warning. A refusal must also
    // leave m_bUndoUsed false, so that the next click asks again.
    m_host.m_bConfirmUndo = false;
    m_game->GetUndoButton()->Click();
    EXPECT_EQ(m_game->GetWastePile()->Size(), 3);
    EXPECT_FALSE(m_game->m_bUndoUsed);
    m_host.m_bConfirmUndo = true;
    m_game->GetUndoButton()->Click();
    EXPECT_EQ(m_game->GetWastePile()->Size(), 0);
}

TEST_F(SolResultTest, TheStockResetButtonRecyclesAsOneMoveAndTheRedealButtonWaitsForTheDeal) {
    // Eight draws of three cards empty the stock of 24.
    for (int i = 0; i < 8; ++i) m_game->GetStock()->DrawCards();
    ASSERT_EQ(m_game->GetStock()->GetCount(), 0);
    // Read after the draws, so the difference below is the recycling alone: one move for 24 cards.
    const int moves = m_game->GetDeck()->m_nMoveCounter;
    StockResetButton reset(*m_game);
    EXPECT_FALSE(reset.AcceptsDoubleClicks());
    reset.Click();
    EXPECT_EQ(m_game->GetStock()->GetCount(), 24);
    EXPECT_EQ(m_game->GetDeck()->m_nMoveCounter, moves + 1);
    EXPECT_TRUE(m_game->m_bStockTurned);

    // Counts the calls in place of reshuffling, which shows the button's own guard by itself.
    struct Redealing : TestVariant {
        using TestVariant::TestVariant;
        void ReshuffleRemaining() override { ++m_nReshuffles; }
        int m_nReshuffles = 0;
    };
    Redealing game(m_host);
    ReDealButton redeal(game);
    // A click during the deal is dropped, not kept for later: the count stays 0, and the second
    // click brings it to 1, not 2.
    game.m_bDealing = true;
    redeal.Click();
    EXPECT_EQ(game.m_nReshuffles, 0);
    game.m_bDealing = false;
    redeal.Click();
    EXPECT_EQ(game.m_nReshuffles, 1);
}

}  // namespace solresult_tests

namespace solresult_tests {

class SolArcadeTest : public dravo_test::AppSandboxTest {
protected:
    SolTestHost m_host;
};

TEST_F(SolArcadeTest, ScoreDigitsShowFromTheFirstNonZeroWithTheMinusLeftOfThem) {
    BareGame game(m_host, 46);
    game.CreateArcadeDisplays();
    struct Case {
        int value;
        int shown;   // digits shown from the units
        int minusX;  // -1: hidden
    };
    // The minus moves 14 pixels left for each digit after the first: -7 has it at 662, -340 with
    // three digits at 662 - 28 = 634. Zero still shows one digit, and the zero inside 1205 counts
    // as shown.
    for (const Case& c : {Case{0, 1, -1}, Case{7, 1, -1}, Case{-7, 1, 662}, Case{1205, 4, -1},
                          Case{-340, 3, 662 - 28}, Case{999999, 6, -1}}) {
        game.ShowScoreDigits(c.value);
        int shown = 0;
        for (int i = 0; i < 6; ++i) shown += game.GetScoreDigit(i)->IsVisible();
        EXPECT_EQ(shown, c.shown) << c.value;
        EXPECT_EQ(game.GetShownDigit(0), (c.value < 0 ? -c.value : c.value) % 10) << c.value;
        EXPECT_EQ(game.GetMinusSign()->IsVisible(), c.minusX >= 0) << c.value;
        if (c.minusX >= 0) {
            EXPECT_EQ(game.GetMinusSign()->GetX(), c.minusX) << c.value;
        }
    }
    // Still the last case's 999999, so the order of the cases matters here. Places count from the
    // units: 1205 then has 0 in place 1 and 1 in place 3.
    EXPECT_EQ(game.GetShownDigit(5), 9);
    game.ShowScoreDigits(1205);
    EXPECT_EQ(game.GetShownDigit(1), 0);
    EXPECT_EQ(game.GetShownDigit(3), 1);
}

TEST_F(SolArcadeTest, TheTimeBonusPaysPerSecondLeftAndNothingAfterTimeOut) {
    struct Case {
        int type, seconds, bonus;
    };
    // Type 47 pays 10 a second (12 give 120), types 45, 46 and 48 pay 100. A count of -1 gives 0,
    // not -10, and type 21 gets nothing for its 30 seconds.
    for (const Case& c : {Case{45, 12, 1200}, Case{46, 3, 300}, Case{47, 12, 120}, Case{48, 1, 100},
                          Case{49, 0, 0}, Case{47, -1, 0}, Case{21, 30, 0}}) {
        BareGame game(m_host, c.type);
        game.m_nSecondsLeft = c.seconds;
        EXPECT_EQ(game.GetTimeBonus(), c.bonus) << c.type << " " << c.seconds;
    }
    EXPECT_EQ(Solitaire_Game::GetRoundTime(46), 45);
    EXPECT_EQ(Solitaire_Game::GetRoundTime(49), 90);
    EXPECT_EQ(Solitaire_Game::GetRoundTime(45), 60);
}

TEST_F(SolArcadeTest, TheClockWarnsOncePerRoundAndEndsTheRoundAtZero) {
    struct Clocked : BareGame {
        using BareGame::BareGame;
        // Only counts, so the end of the round brings up no standings and a second end would show.
        void EndArcadeRound(bool force) override { ++m_nRoundEnds; }
        int m_nRoundEnds = 0;
    };
    dravo_test::Headless().m_clock.SetMilliseconds(1000);
    Clocked game(m_host, 46);
    game.ShowArcadeClock();
    SolTimer& clock = *game.GetClock();
    clock.SetRunsWhileInactive(true);
    game.StartArcadeRound();
    game.StartArcadeClock();
    // One frame is 17 ms: 60 * 30 frames make 30.6 seconds, which leaves 15 whole seconds of the
    // 45 in this type's round.
    auto run = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            dravo_test::Headless().m_clock.Advance(17);
            clock.Doit();
        }
    };
    auto count = [&](int sound) { return std::count(m_host.m_sounds.begin(), m_host.m_sounds.end(), sound); };
    run(60 * 30);  // 30 s
    EXPECT_FALSE(clock.HasWarned());
    EXPECT_EQ(game.m_nSecondsLeft, 15);
    run(60 * 6);
    EXPECT_TRUE(clock.HasWarned());
    // About 38.8 seconds are gone by now; the warning's sound, 7001, must not repeat in the frames
    // after it.
    run(60 * 2);
    EXPECT_EQ(count(7001), 1);
    EXPECT_EQ(game.m_nRoundEnds, 0);
    // Resuming rearms the warning.
    clock.Resume();
    // Resuming keeps the time left, about 6 seconds. The 20.4 seconds that follow therefore bring
    // a second warning and then the end, once, with the seconds held at 0.
    EXPECT_FALSE(clock.HasWarned());
    run(60 * 20);
    EXPECT_EQ(count(7001), 2);
    EXPECT_EQ(count(7002), 1);
    EXPECT_EQ(game.m_nRoundEnds, 1);
    EXPECT_EQ(game.m_nSecondsLeft, 0);
    EXPECT_EQ(game.GetTimeBonus(), 0);
    EXPECT_FALSE(clock.IsEnabled());
}

TEST_F(SolArcadeTest, TheStandingsTitleFollowsTheRoundTheScoreAndTheWin) {
    struct Case {
        int type, round, score;
        bool end, won;
        const char* key;
    };
    // Scores stand in pairs around a cut-off, which itself is enough: 49999 ends the game in round
    // 2 of type 45, 50000 does not. The win matters after the last round: 90000 in round 3 of type
    // 45 gives either the winner's title or game over.
    const Case cases[] = {
        {46, 4, 500000, false, true, "SID_SOLITAIRE_ROUNDOVER"},  // a round, whatever else holds
        {48, 2, 79999, true, true, "SID_GENERIC_GAMEOVER"},       // below the cut-off of round 2
        {49, 2, 80000, true, false, "SID_SOLITAIRE_ROUNDOVER"},
        {45, 2, 49999, true, true, "SID_GENERIC_GAMEOVER"},
        {45, 2, 50000, true, true, "SID_SOLITAIRE_ROUNDOVER"},
        {47, 3, 29999, true, true, "SID_GENERIC_GAMEOVER"},
        {46, 3, 119999, true, true, "SID_GENERIC_GAMEOVER"},
        {46, 3, 120000, true, true, "SID_SOLITAIRE_ROUNDOVER"},  // four rounds in Best 21
        {45, 3, 90000, true, true, "SID_SOLITAIRE_WINNER"},
        {45, 3, 90000, true, false, "SID_GENERIC_GAMEOVER"},
        {47, 4, 30000, true, true, "SID_SOLITAIRE_WINNER"},
    };
    for (const Case& c : cases) {
        BareGame game(m_host, c.type);
        game.m_nRound = c.round;
        game.m_nTotalScore = c.score;
        game.m_bWon = c.won;
        // The title is chosen by a static function, so no dialog has to open; the keys are
        // compared as text, not as pointers.
        EXPECT_STREQ(SolArcadeStandingsDialog::GetTitleKey(game, c.end), c.key)
            << c.type << " round " << c.round << " score " << c.score;
    }
}

}  // namespace solresult_tests
