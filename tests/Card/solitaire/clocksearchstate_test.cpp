// Clock's model: the deal decides, so the tests follow one card in play at a time, and the win
// rate over many deals is the chance that the fourth king comes up last.
#include "Card/solitaire/clocksearchstate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "tests/support/apptestfixture.h"

namespace clocksearchstate_tests {

class ClockSearchTest : public dravo_test::AppSandboxTest {
protected:
    void SetUp() override {
        AppSandboxTest::SetUp();
        m_model->NewDeal();
    }
    void Clear() {
        ClockPosition& s = m_model->state;
        s.waste.Reset(STACK_WASTE, true);
        for (SolStack& hand : s.hands) hand.Reset(STACK_HAND, false);
        s.flip.Reset(STACK_FLIP, true);
        s.stock.Reset(STACK_STOCK, true);
    }
    SolSearchMove Step() {
        SolSearchMove move{};
        m_model->ChooseMove(move);
        m_model->ApplyMove(move);
        return move;
    }
    std::unique_ptr<ClockSearchState> m_model = std::make_unique<ClockSearchState>();
};

TEST_F(ClockSearchTest, TheDealAndItsRecord) {
    const ClockPosition& s = m_model->state;
    for (const SolStack& hand : s.hands) {
        EXPECT_EQ(hand.Size(), 4);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(hand.faceUp[i], 0);
    }
    EXPECT_EQ(s.stock.Size(), 4);
    m_model->RecordDeal();
    EXPECT_EQ(s.deal[0], s.hands[0].CardAt(0));
    EXPECT_EQ(s.deal[13], s.hands[1].CardAt(1));
    EXPECT_EQ(s.deal[48], s.stock.CardAt(3));
    EXPECT_EQ(s.deal[51], s.stock.CardAt(0));
    std::vector<CardCode> cards(s.deal, s.deal + kSolSearchDealSize);
    std::sort(cards.begin(), cards.end());
    EXPECT_EQ(std::unique(cards.begin(), cards.end()), cards.end());
    EXPECT_EQ(GetRank(cards.front()), 1);

    // The first move takes the centre pile's top into play.
    const CardCode top = s.stock.Top();
    const SolSearchMove move = Step();
    EXPECT_EQ(move.from, ClockSearchState::kCentre);
    EXPECT_EQ(move.to, ClockSearchState::kFlip);
    EXPECT_EQ(s.flip.Top(), top);
}

TEST_F(ClockSearchTest, ACardGoesToItsPileAndTurnsUpThatPilesNextCard) {
    Clear();
    ClockPosition& s = m_model->state;
    // Pile 7 is the fives': a five played from it turns up its own next card.
    SolStack& fives = s.hands[4];
    fives.cards[0] = MakeCard(9, CLUBS);
    fives.cards[1] = MakeCard(5, SPADES);
    fives.faceUp[1] = 1;
    s.stock.Push(MakeCard(3, HEARTS));
    SolSearchMove move = Step();
    EXPECT_EQ(move.from, 7);
    EXPECT_EQ(move.to, 7);
    EXPECT_EQ(fives.Size(), 1);
    EXPECT_EQ(fives.faceUp[0], 1);
    // The nine goes to pile 11, which is empty: nothing comes up, so play returns to the centre.
    move = Step();
    EXPECT_EQ(move.to, 11);
    move = Step();
    EXPECT_EQ(move.from, ClockSearchState::kCentre);
}

TEST_F(ClockSearchTest, AKingGoesToTheWasteAndOnlyTheLastKingWins) {
    Clear();
    ClockPosition& s = m_model->state;
    SolStack& threes = s.hands[2];
    threes.cards[0] = MakeCard(3, CLUBS);
    threes.cards[1] = MakeCard(KING, SPADES);
    threes.faceUp[1] = 1;
    s.stock.Push(MakeCard(KING, HEARTS));
    for (int suit : {CLUBS, DIAMONDS}) s.waste.Push(MakeCard(KING, suit));
    EXPECT_EQ(Step().to, ClockSearchState::kWaste);
    EXPECT_EQ(Step().from, ClockSearchState::kCentre);
    // The fourth king comes up with the three of clubs still face down: lost.
    EXPECT_EQ(Step().to, ClockSearchState::kWaste);
    EXPECT_TRUE(m_model->IsLost());
    EXPECT_FALSE(m_model->IsWon());
    // With nothing left but the fourth king, it wins.
    threes.Reset(STACK_HAND, false);
    EXPECT_TRUE(m_model->IsWon());
    EXPECT_EQ(CountInLog("Assert:"), 0);
}

TEST_F(ClockSearchTest, TriesEndWithinFiftySixMovesAndFoundDealsReplay) {
    int wins = 0, longest = 0;
    for (int i = 0; i < 3000; ++i) {
        const bool won = m_model->Run();
        longest = std::max(longest, m_model->GetLastSteps());
        if (!won || wins++ >= 5) continue;
        auto again = std::make_unique<ClockSearchState>();
        again->DealRecorded(m_model->state.deal);
        for (int m = 0; m < m_model->state.numMoves; ++m) again->ApplyMove(m_model->state.moves[m]);
        EXPECT_TRUE(again->IsWon());
    }
    EXPECT_GT(wins, 0);
    EXPECT_LE(longest, 56);
    EXPECT_EQ(CountInLog("Gave up search"), 0);
    EXPECT_EQ(CountInLog("Assert:"), 0);
}

// The fourth king comes up last in one deal of thirteen: within four standard errors.
TEST_F(ClockSearchTest, SlowWinRateIsOneInThirteen) {
    constexpr int kTries = 100000;
    int wins = 0;
    for (int i = 0; i < kTries; ++i) wins += m_model->Run() ? 1 : 0;
    const double rate = static_cast<double>(wins) / kTries;
    EXPECT_GE(rate, 0.0735);
    EXPECT_LE(rate, 0.0803);
}

}  // namespace clocksearchstate_tests
