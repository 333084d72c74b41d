// The Canasta turn flow: red threes and their replacements, the up-card, the go-out question
// with a human partner and with speech, a computer's two-step turn, the end of a hand, and the
// debugging deal.
#include <gtest/gtest.h>

#include <string>

#include "Card/canasta/canastagame.h"
#include "tests/Card/canasta/canastatesttable.h"
#include "tests/support/apptestfixture.h"

namespace canastagame_tests {

using namespace canasta_test;

// Runs the turn flow against a rigged table and reads back what it did. Each test arranges hands,
// stock and flags directly in the state, then calls Advance one step at a time; the flow reports
// its moves, cues, boxes and standings to the hooks, whose records the tests compare with the
// state. SetUp leaves the stock empty and deals hands without red threes, so a test that needs
// draws or replacements sets them up first. How many Advance calls a test makes matters, because
// pauses and announcements take steps of their own.
class CanastaGameTest : public dravo_test::AppSandboxTest {
protected:
    void SetUp() override {
        AppSandboxTest::SetUp();
        hooks.Attach(&game);
        StartTable(state);
        SetHand(state, 0, "4C 5C");
        SetHand(state, 1, "4D 5D");
        SetHand(state, 2, "4H 5H");
        SetHand(state, 3, "4S 5S");
        SetPile(state, "9C");
    }
    int Moves() const { return static_cast<int>(hooks.m_moves.size()); }
    // Needs at least one recorded move, since back() on an empty vector is undefined; tests that
    // are not yet sure of one assert on Moves() first.
    const CanastaMove& LastMove() const { return hooks.m_moves.back(); }

    // The declaration order is the construction order: the state takes the hooks' address, the
    // computer player refers to the state, and the game points to all three.
    TestHooks hooks;
    CanastaState state{&hooks};
    CanastaAI ai{state};
    CanastaGame game{&state, &ai, &hooks};
};

// West's hand goes from three cards to two as 3D is laid down, back to three with 3H, to two
// again, and ends at three with 7D. The replacements do not count as the turn's draw, so
// m_bHasDrawn stays false.
TEST_F(CanastaGameTest, ARedThreeIsLaidDownAndReplacedAgainWhenTheReplacementIsOne) {
    SetHand(state, 1, "3D 5C 6C");
    SetStock(state, "3H 7D 8D");
    const struct {
        int kind;
        const char* card;
    } expected[] = {{CANASTA_MOVE_PLAY_CARD, "3D"},
                    {CANASTA_MOVE_DRAW, "3H"},
                    {CANASTA_MOVE_PLAY_CARD, "3H"},
                    {CANASTA_MOVE_DRAW, "7D"}};
    for (const auto& e : expected) {
        game.Advance();
        ASSERT_GT(Moves(), 0);
        EXPECT_EQ(LastMove().m_nKind, e.kind) << e.card;
        EXPECT_EQ(LastMove().m_nSeat, CANASTA_WEST) << e.card;
        EXPECT_EQ(LastMove().m_nCard, CardOf(e.card));
    }
    EXPECT_EQ(state.CountRow(1, CANASTA_ROW_RED_THREES), 2);
    EXPECT_EQ(state.CountHand(CANASTA_WEST), 3);
    EXPECT_FALSE(state.Seat(CANASTA_WEST).m_bHasDrawn);
    EXPECT_EQ(state.FindReplacementDrawer(), -1);
}

// The first step finds no card to draw, so it records no move, cancels the debt and marks the
// stock exhausted with one cue. Scoring waits for the second step.
TEST_F(CanastaGameTest, AnEmptyStockAtAReplacementEndsTheHand) {
    state.Seat(CANASTA_EAST).m_bOwesReplacement = 1;
    game.Advance();
    EXPECT_EQ(Moves(), 0);
    EXPECT_TRUE(state.Live().m_bStockExhausted);
    EXPECT_FALSE(state.Seat(CANASTA_EAST).m_bOwesReplacement);
    EXPECT_EQ(hooks.m_nCues, 1);
    game.Advance();
    EXPECT_TRUE(state.Live().m_bHandScored);
    EXPECT_EQ(state.Live().m_nEvent, CANASTA_EVENT_STOCK_OUT);
}

// The two, the joker and the red three each call for another card, and 7H settles the pile. All
// four stay in it, which leaves it frozen, and 9S is still in the stock.
TEST_F(CanastaGameTest, AWildOrRedThreeUpCardIsCoveredUntilASettledCardLiesOnTop) {
    SetPile(state, "");
    state.Live().m_bUpCardSettled = 0;
    SetStock(state, "2C JoD 3D 7H 9S");
    for (const char* card : {"2C", "JoD", "3D", "7H"}) {
        game.Advance();
        ASSERT_GT(Moves(), 0);
        EXPECT_EQ(LastMove().m_nKind, CANASTA_MOVE_UP_CARD);
        EXPECT_EQ(LastMove().m_nCard, CardOf(card));
    }
    EXPECT_TRUE(state.Live().m_bUpCardSettled);
    EXPECT_EQ(state.GetDiscardPileCount(), 4);
    EXPECT_TRUE(state.IsPileFrozen());
    // South, the human, is to act: the flow waits.
    const int moves = Moves();
    game.Advance();
    EXPECT_EQ(Moves(), moves);
    EXPECT_EQ(state.Live().m_nActiveSeat, CANASTA_SOUTH);
}

// North holds the turn, but the active seat becomes South, who has to answer. Until then a step
// adds neither a move nor a cue.
TEST_F(CanastaGameTest, AComputerWaitsForItsHumanPartnersAnswer) {
    state.Live().m_nCurrentPlayer = CANASTA_NORTH;
    state.Seat(CANASTA_NORTH).m_bHasDrawn = 1;
    state.Seat(CANASTA_NORTH).m_bAskedPartner = 1;
    const int cues = hooks.m_nCues;
    game.Advance();
    EXPECT_EQ(Moves(), 0);
    EXPECT_EQ(hooks.m_nCues, cues);
    EXPECT_EQ(state.Live().m_nActiveSeat, CANASTA_SOUTH);
    game.AnswerGoOutQuestion(CANASTA_SOUTH, true);
    EXPECT_EQ(state.Seat(CANASTA_NORTH).m_nPartnerAnswer, 1);
    EXPECT_EQ(state.Live().m_nEvent, CANASTA_EVENT_SAYS_YES);
    EXPECT_EQ(hooks.m_nCues, cues + 1);
}

TEST_F(CanastaGameTest, TheGoOutQuestionShowsMessageBoxesOnlyWithSpeechOff) {
    for (bool speech : {false, true}) {
        hooks.m_bSpeech = speech;
        hooks.m_nBoxes = 0;
        // The table is set up afresh for each round, as the first round's answer would otherwise
        // end the loop below before it took a step. The box count is cleared for the same reason.
        StartTable(state);
        SetHand(state, 0, "4C 5C");
        SetHand(state, 1, "4D 5D");
        SetHand(state, 2, "4H 5H");
        SetHand(state, 3, "4S 5S");
        SetPile(state, "9C");
        state.Live().m_nCurrentPlayer = CANASTA_WEST;
        state.Seat(CANASTA_WEST).m_bHasDrawn = 1;
        game.AskPartnerToGoOut(CANASTA_WEST, true);
        // The question is announced first; the partner answers after its pause.
        for (int step = 0; step < 4 && state.Seat(CANASTA_WEST).m_nPartnerAnswer == -1; step++)
            game.Advance();
        EXPECT_NE(state.Seat(CANASTA_WEST).m_nPartnerAnswer, -1) << speech;
        EXPECT_EQ(hooks.m_nBoxes, speech ? 0 : 2) << speech;
    }
}

// The first step only sets m_bAIPauseDone; the second draws and clears it again, so the next
// decision starts with the flag down.
TEST_F(CanastaGameTest, AComputerThinksForOneStepAndThenMoves) {
    state.Live().m_nCurrentPlayer = CANASTA_WEST;
    SetStock(state, "KD QD");
    game.Advance();
    EXPECT_EQ(Moves(), 0);
    EXPECT_TRUE(state.Live().m_bAIPauseDone);
    game.Advance();
    ASSERT_EQ(Moves(), 1);
    EXPECT_EQ(LastMove().m_nKind, CANASTA_MOVE_DRAW);
    EXPECT_FALSE(state.Live().m_bAIPauseDone);
    EXPECT_TRUE(state.Seat(CANASTA_WEST).m_bHasDrawn);
}

TEST_F(CanastaGameTest, AFinishedHandIsScoredThenShownThenTheNextIsStarted) {
    state.Live().m_bStockExhausted = 1;
    game.Advance();
    EXPECT_TRUE(state.Live().m_bHandScored);
    game.Advance();  // the line of the event, when one is said
    while (hooks.m_nStandings == 0 && state.Live().m_bHandScored) game.Advance();
    EXPECT_EQ(hooks.m_nStandings, 1);
    // Read before the step that starts the next hand. That step only raises the number and leaves
    // the table undealt; the cards come with the step after it.
    const int hand = state.Live().m_nHandNumber;
    game.Advance();
    EXPECT_EQ(state.Live().m_nHandNumber, hand + 1);
    EXPECT_TRUE(state.NeedsDeal());
    game.Advance();
    EXPECT_EQ(state.CountHand(0), CANASTA_DEAL_SIZE);
    // Two packs and four jokers make 108 cards, less four hands of 11, so the up-card has not been
    // turned yet.
    EXPECT_EQ(state.GetDrawPileCount(), 64);
}

TEST_F(CanastaGameTest, TheDebuggingDealIsUsedOnlyWhenItNamesTheWholePack) {
    // The pack in order: each card twice, then the four jokers.
    std::string cards[CANASTA_MAX_CARDS];
    int n = 0;
    for (int copy = 0; copy < 2; copy++)
        for (int suit = CLUBS; suit <= SPADES; suit++)
            for (int rank = TWO; rank <= ACEHIGH; rank++) {
                char text[CARD_TEXT_SIZE];
                GetCardText(text, rank, suit, false);
                cards[n++] = text;
            }
    for (const char* joker : {"JoC", "JoD", "JoC", "JoD"}) cards[n++] = joker;
    // The position runs on through the four hands into the draw pile, so each card is named once.
    // Only the very first can be swapped, which is enough to spoil the pack.
    const auto keys = [&](const std::string& firstCard) {
        std::string lines;
        const char* names[] = {"CanastaSouthHand", "CanastaWestHand", "CanastaNorthHand", "CanastaEastHand"};
        int at = 0;
        for (const char* name : names) {
            lines += std::string(name) + "=";
            for (int i = 0; i < CANASTA_DEAL_SIZE; i++, at++)
                lines += (at == 0 ? firstCard : cards[at]) + " ";
            lines += "\n";
        }
        lines += "CanastaDrawPile=";
        for (; at < CANASTA_MAX_CARDS; at++) lines += cards[at] + " ";
        return lines + "\nCanastaDealer=1\n";
    };
    WriteSettings(keys(cards[0]));
    state.NewHand();
    game.FinishDeal();
    EXPECT_EQ(state.GetDealer(), CANASTA_WEST);
    EXPECT_EQ(state.GetCurrentPlayer(), CANASTA_NORTH);
    EXPECT_EQ(state.GetPlayerHand(CANASTA_SOUTH)[0], CardOf("2C"));
    // West is given cards 11 to 21, which begin with KC and AC and end with a ten. The ace being
    // last shows that the hand is sorted and not left in the key's order.
    EXPECT_EQ(state.GetPlayerHand(CANASTA_WEST)[CANASTA_DEAL_SIZE - 1], CardOf("AC"));
    // The draw pile's key lists the top card first: card 44 is the one after the four hands.
    EXPECT_EQ(state.GetDrawPileTopCard(), CardOf(cards[44].c_str()));
    EXPECT_GT(CountInLog("CanastaDrawPile="), 0);
    // A third king of spades: the keys are not used.
    WriteSettings(keys("KS"));
    state.NewHand();
    game.FinishDeal();
    state.UpdateSavedPosition(false);
    // The count below would be 64 with the keys as well, so it is this check of the saved position
    // that bears on which cards were dealt.
    EXPECT_TRUE(CanastaPosition::IsUsable(state.GetSavedPosition()));
    EXPECT_EQ(state.GetDrawPileCount(), 64);
}

}  // namespace canastagame_tests
