// The computer player's discards and pegging choices, as pure functions of what its seat may
// see, and that nothing hidden from the seat changes them.
#include <gtest/gtest.h>

#include <utility>

#include "Card/cribbage/cribbageai.h"
#include "tests/Card/cribbage/cribbagetesttable.h"
#include "tests/support/apptestfixture.h"

namespace cribbageai_tests {

using namespace cribbage_test;

class CribbageAISeatTest : public dravo_test::AppSandboxTest {};

std::pair<int, int> Discards(const char* text, bool ownCrib, int skill) {
    CardCode hand[CRIBBAGE_DEAL_SIZE];
    CardsOf(text, hand, CRIBBAGE_DEAL_SIZE);
    int larger = -1;
    int smaller = -1;
    CribbageAI::ChooseCribCards(hand, ownCrib, skill, &larger, &smaller);
    return {larger, smaller};
}

TEST_F(CribbageAISeatTest, DiscardsKeepTheFlushAndTieToTheEarlierPair) {
    // Four spades are kept for the flush and the two odd cards sent, at every skill.
    for (int skill = 1; skill <= 3; skill++)
        for (bool own : {true, false})
            EXPECT_EQ(Discards("2S 4S 6S 8S KH QD", own, skill), std::make_pair(5, 4)) << skill;
    // Without a starter nothing separates the beginner's pairs: the first is sent.
    EXPECT_EQ(Discards("KH KC KS KD QH QC", true, 1), std::make_pair(1, 0));
    EXPECT_EQ(Discards("KH KC KS KD QH QC", false, 1), std::make_pair(1, 0));
    // A hand with a card missing is reported and nothing is chosen.
    EXPECT_EQ(Discards("KH KC KS KD QH", true, 2), std::make_pair(-1, -1));
}

CribbagePlayView ViewOf(const char* hand, int count, int opponentCards = 3) {
    CribbagePlayView view;
    CardsOf(hand, view.m_aHand, CRIBBAGE_DEAL_SIZE);
    view.m_trick.count = count;
    view.m_nOpponentCards = opponentCards;
    view.m_nSkillLevel = 2;
    return view;
}

int NeverSlip(int) {
    return 0;
}

int AlwaysSlip(int) {
    return 1;
}

TEST(CribbageAITest, PeggingGoesWithNothingPlayableAndPlaysALoneCard) {
    EXPECT_EQ(CribbageAI::ChoosePlayCard(ViewOf("KH 9C 5D", 27), &NeverSlip), EMPTY_CARD);
    EXPECT_EQ(CribbageAI::ChoosePlayCard(ViewOf("KH 9C 3D", 27), &NeverSlip), CardOf("3D"));
}

TEST(CribbageAITest, PeggingTakesPointsAndAvoidsFiveAndTwentyOne) {
    // A fifteen is taken.
    CribbagePlayView fifteen = ViewOf("5H 2C 9D", 10);
    fifteen.m_trick.Add(CardOf("KS"));
    fifteen.m_trick.count = 10;
    EXPECT_EQ(CribbageAI::ChoosePlayCard(fifteen, &NeverSlip), CardOf("5H"));
    // Leading a five gives the opponent a fifteen; 21 gives it 31.
    EXPECT_EQ(CribbageAI::ChoosePlayCard(ViewOf("5H 4C", 0), &NeverSlip), CardOf("4C"));
    EXPECT_EQ(CribbageAI::ChoosePlayCard(ViewOf("10H 9C", 11), &NeverSlip), CardOf("9C"));
    // When the opponent cannot answer, the danger is no danger.
    CribbagePlayView alone = ViewOf("10H 9C", 11, 0);
    EXPECT_EQ(CribbageAI::ChoosePlayCard(alone, &NeverSlip), CribbageAI::ChoosePlayCard(alone, &AlwaysSlip));
}

TEST(CribbageAITest, OnlyABeginnerSlipsToTheCardThatWasBestBefore) {
    CribbagePlayView view = ViewOf("5H 4C", 0);
    EXPECT_EQ(CribbageAI::ChoosePlayCard(view, &AlwaysSlip), CardOf("4C"));
    view.m_nSkillLevel = 1;
    EXPECT_EQ(CribbageAI::ChoosePlayCard(view, &NeverSlip), CardOf("4C"));
    EXPECT_EQ(CribbageAI::ChoosePlayCard(view, &AlwaysSlip), CardOf("5H"));
}

// The other seat's unplayed cards swapped with cards of the undealt pack (never the starter
// once cut) at every step of a dealt hand: the seat's discard and every pegging card stay.
TEST_F(CribbageAISeatTest, ShufflingTheOtherHandWithThePackNeverChangesAChoice) {
    for (int seed = 1; seed <= 20; seed++) {
        m_app.GetRandom()->SetSeed(seed);
        Table t;
        t.hooks.human[0] = false;
        t.state.SetSkillLevel(1 + seed % 3);
        t.state.gameState.m_nDealer = seed % 2;
        t.state.NewHand();
        t.game.FinishDeal();
        CribbageAI ai(t.state, &NeverSlip);
        const auto swapOther = [&](int seat, int from) {
            CardCode* other = t.state.GetHand(CribbageState::OtherSeat(seat));
            for (int i = 0; i < CRIBBAGE_DEAL_SIZE && other[i] != EMPTY_CARD; i++)
                std::swap(other[i], t.state.gameState.m_aDeck[from + i]);
        };
        for (int seat = 0; seat < CRIBBAGE_NUM_PLAYERS; seat++) {
            int i1, i2, j1, j2;
            ai.ChooseCrib(seat, &i1, &i2);
            swapOther(seat, 1);
            ai.ChooseCrib(seat, &j1, &j2);
            swapOther(seat, 1);
            EXPECT_EQ(i1, j1);
            EXPECT_EQ(i2, j2);
            const CardCode* hand = t.state.GetHand(seat);
            t.game.FinishCrib(seat, hand[i1], hand[i2]);
        }
        t.state.gameState.m_nStarter = t.state.gameState.m_aDeck[0];
        t.state.gameState.m_nCurrentPlayer = t.state.GetNonDealer();
        t.state.gameState.m_nStage = CRIBBAGE_STAGE_PLAY;
        for (int turn = 0; turn < 16 && t.state.CountPlayedCards() < CRIBBAGE_PLAY_CARDS; turn++) {
            const int seat = t.state.GetCurrentPlayer();
            const CardCode card = ai.ChoosePlay(seat);
            swapOther(seat, 10);
            EXPECT_EQ(ai.ChoosePlay(seat), card) << "seed " << seed << " turn " << turn;
            swapOther(seat, 10);
            if (card == EMPTY_CARD) {
                t.state.Go();
                continue;
            }
            t.state.PlayCard(seat, card);
            t.state.ScorePlay(seat);
            t.state.AfterPlay();
        }
    }
}

}  // namespace cribbageai_tests
