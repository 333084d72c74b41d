// The stacked hand of the Canasta tutorial: the rows in order, the table at chosen steps rebuilt
// from them, and the human's move each step accepts.
#include "Card/canasta/canastatutorial.h"

#include <gtest/gtest.h>

#include "Card/canasta/canastastate.h"
#include "tests/Card/canasta/canastatesttable.h"
#include "tests/support/apptestfixture.h"

namespace canastatutorial_tests {

using namespace canasta_test;

class CanastaTutorialTest : public dravo_test::AppSandboxTest {
protected:
    void SetUp() override {
        AppSandboxTest::SetUp();
        m_host.m_bTutorial = true;
    }
    TestHost m_host;
    CanastaState m_state{&m_host};
};

TEST_F(CanastaTutorialTest, TheRowsAreOrderedByStepAndEndWithAZeroRow) {
    int count = 0;
    for (const CanastaTutorialRow* r = canastaTutorialPlayCardStates; r->state != 0; r++, count++) {
        if (count > 0) {
            EXPECT_GE(r->state, (r - 1)->state) << count;
        }
    }
    EXPECT_EQ(count, CANASTA_TUTORIAL_ROWS);
}

TEST_F(CanastaTutorialTest, StepTwoDealsElevenEachAndTurnsTheSixOfClubsBesideTheStock) {
    BuildCanastaTutorialPosition(m_state, 2);
    for (int seat = 0; seat < CANASTA_NUM_SEATS; seat++) EXPECT_EQ(m_state.CountHand(seat), 11) << seat;
    EXPECT_EQ(m_state.GetDrawPileCount(), 64);
    EXPECT_EQ(m_state.GetDiscardPileCount(), 1);
    EXPECT_EQ(m_state.GetDiscardPileTopCard(), CardOf("6C"));
    EXPECT_EQ(m_state.GetDealer(), CANASTA_NORTH);
    EXPECT_EQ(m_state.GetCurrentPlayer(), CANASTA_EAST);
    // Step 1 is the empty table.
    BuildCanastaTutorialPosition(m_state, 1);
    EXPECT_EQ(m_state.CountHand(0), 0);
    EXPECT_EQ(m_state.GetDrawPileCount(), 0);
}

TEST_F(CanastaTutorialTest, TheThreeOfDiamondsLiesInSouthsRedThreeRowWithoutAReplacementOwed) {
    for (int step : {27, 28, 40}) {
        BuildCanastaTutorialPosition(m_state, step);
        EXPECT_TRUE(HasCard(m_state.GetMeldRow(0, CANASTA_ROW_RED_THREES), CANASTA_ROW_SIZE, CardOf("3D")))
            << step;
        EXPECT_FALSE(HasCard(m_state.GetPlayerHand(0), CANASTA_MAX_CARDS, CardOf("3D"))) << step;
        EXPECT_FALSE(m_state.Seat(0).m_bOwesReplacement) << step;
    }
    // The stock is stacked for the human's draws.
    BuildCanastaTutorialPosition(m_state, 26);
    EXPECT_EQ(m_state.GetDrawPileTopCard(), CardOf("3D"));
    EXPECT_EQ(m_state.GetDrawPile()[1], CardOf("6S"));
    BuildCanastaTutorialPosition(m_state, 5);
    EXPECT_EQ(m_state.GetDrawPileTopCard(), CardOf("9S"));
}

TEST_F(CanastaTutorialTest, TheWholeHandReplaysToTheScoresAtItsLastStep) {
    BuildCanastaTutorialPosition(m_state, 71);
    EXPECT_EQ(m_state.CountRow(0, 12), 3);
    EXPECT_EQ(m_state.CountRow(1, 4), 3);
    EXPECT_EQ(m_state.CountRow(0, 8), 3);
    EXPECT_TRUE(m_state.GetHasMelded(0));
    EXPECT_TRUE(m_state.GetHasMelded(1));
    EXPECT_EQ(m_state.GetDiscardPileTopCard(), CardOf("KH"));
    EXPECT_EQ(m_state.Live().m_anScore[0], m_state.ScoreTeam(0, false));
    EXPECT_NE(m_state.Live().m_anScore[0], 0);
    // Every row found its card where the one before left it.
    EXPECT_EQ(CountInLog("Assert: "), 0);
}

TEST_F(CanastaTutorialTest, EachStepAcceptsOnlyItsOwnMove) {
    EXPECT_TRUE(IsCanastaTutorialDrawStep(6));
    EXPECT_TRUE(IsCanastaTutorialDrawStep(27));
    EXPECT_FALSE(IsCanastaTutorialDrawStep(43));
    // Step 43 takes the pile only: no card is accepted as a click.
    EXPECT_TRUE(IsCanastaTutorialPileTakeStep(43));
    EXPECT_FALSE(IsCanastaTutorialCardAllowed(43, CardOf("5D"), true));
    EXPECT_FALSE(IsCanastaTutorialPileTakeStep(47));
    // A plain meld is a click or a drop; a wild card only onto its row; a discard only a drop.
    EXPECT_TRUE(IsCanastaTutorialCardAllowed(45, CardOf("5D"), true));
    EXPECT_FALSE(IsCanastaTutorialCardAllowed(45, CardOf("5S"), false));
    EXPECT_TRUE(IsCanastaTutorialMeldAllowed(53, CardOf("2S"), 12));
    EXPECT_FALSE(IsCanastaTutorialMeldAllowed(53, CardOf("2S"), 11));
    EXPECT_FALSE(IsCanastaTutorialCardAllowed(55, CardOf("8H"), true));
    EXPECT_TRUE(IsCanastaTutorialCardAllowed(55, CardOf("8H"), false));
    // A meld's card dropped on the pile, or a discard dropped on a meld, is not the step's move.
    EXPECT_FALSE(IsCanastaTutorialDiscardAllowed(45, CardOf("5D")));
    EXPECT_TRUE(IsCanastaTutorialDiscardAllowed(55, CardOf("8H")));
    EXPECT_FALSE(IsCanastaTutorialMeldAllowed(55, CardOf("8H"), 8));
}

TEST_F(CanastaTutorialTest, AStepWithoutARowAnswersFalse) {
    EXPECT_FALSE(IsCanastaTutorialCardAllowed(44, CardOf("5D"), false));
    EXPECT_FALSE(IsCanastaTutorialMeldAllowed(44, CardOf("5D"), 5));
    EXPECT_EQ(CountAsserts("false"), 2);
}

}  // namespace canastatutorial_tests
