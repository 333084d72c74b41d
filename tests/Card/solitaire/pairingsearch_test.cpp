// The Golf and Baroness models: their play orders and piles, and their natural bounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>

#include "Card/solitaire/baronsearchstate.h"
#include "Card/solitaire/golfsearchstate.h"
#include "tests/support/apptestfixture.h"

namespace {

class PairingSearchTest : public dravo_test::AppSandboxTest {
protected:
    static void Put(SolStack& stack, std::initializer_list<CardCode> cards) {
        for (CardCode card : cards) stack.Push(card);
    }
    template <class Model>
    static void ClearHands(Model& model) {
        model.state.stock.Reset(STACK_STOCK, true);
        for (SolStack& hand : model.state.hands) hand.Reset(STACK_HAND, true);
        model.state.foundation.Reset(STACK_FOUNDATION, true);
        model.state.numMoves = 0;
    }
    SolSearchCoins m_coins{11};
};

TEST_F(PairingSearchTest, GolfAdjacencyAndKings) {
    auto model = std::make_unique<GolfSearchState>();
    for (bool noKings : {false, true}) {
        model->NewDeal(false, noKings);
        EXPECT_EQ(model->IsAdjacent(MakeCard(QUEEN, HEARTS), MakeCard(KING, SPADES)), !noKings);
        EXPECT_FALSE(model->IsAdjacent(MakeCard(KING, HEARTS), MakeCard(1, SPADES)));
        EXPECT_FALSE(model->IsAdjacent(MakeCard(1, HEARTS), MakeCard(KING, SPADES)));
        EXPECT_TRUE(model->IsAdjacent(MakeCard(KING, HEARTS), MakeCard(QUEEN, SPADES)));
        ClearHands(*model);
        // The empty foundation takes any top card; a king on it blocks every column under no kings.
        EXPECT_TRUE(model->CanPlayOnFoundation(MakeCard(7, CLUBS)));
        Put(model->state.foundation, {MakeCard(KING, CLUBS)});
        EXPECT_EQ(model->CanPlayOnFoundation(MakeCard(QUEEN, CLUBS)), !noKings);
    }
}

TEST_F(PairingSearchTest, GolfPlaysALastCardOnlyAfterLongerColumnsUnlessItHasAFollowUp) {
    auto model = std::make_unique<GolfSearchState>();
    model->SetCoins(&m_coins);
    model->NewDeal(false, false);
    ClearHands(*model);
    GolfPosition& s = model->state;
    Put(s.foundation, {MakeCard(5, CLUBS)});
    Put(s.hands[0], {MakeCard(9, HEARTS), MakeCard(6, DIAMONDS)});
    Put(s.hands[6], {MakeCard(4, SPADES)});
    Put(s.stock, {MakeCard(JACK, CLUBS)});
    for (uint64_t seed = 1; seed <= 6; ++seed) {
        m_coins.SetSeed(seed);
        SolSearchMove move{};
        model->ChooseMove(move);
        EXPECT_EQ(move.from, 2);
        EXPECT_EQ(move.to, GolfSearchState::kFoundation);
    }
    // A three elsewhere gives the four a follow-up: it goes first.
    Put(s.hands[1], {MakeCard(3, DIAMONDS)});
    EXPECT_TRUE(model->HasFollowUp(8));
    SolSearchMove move{};
    model->ChooseMove(move);
    EXPECT_EQ(move.from, 8);
}

TEST_F(PairingSearchTest, BaronessKingsFirstPairsTogetherAndTheStocksLastTwo) {
    auto model = std::make_unique<BaronSearchState>();
    model->SetCoins(&m_coins);
    model->NewDeal();
    ClearHands(*model);
    BaronPosition& s = model->state;
    Put(s.hands[0], {MakeCard(KING, SPADES)});
    Put(s.hands[2], {MakeCard(KING, HEARTS)});
    Put(s.hands[1], {MakeCard(QUEEN, CLUBS)});
    Put(s.hands[3], {MakeCard(1, DIAMONDS)});
    SolSearchMove move{};
    model->ChooseMove(move);
    EXPECT_EQ(move.from, 3);
    EXPECT_EQ(model->GetSecondMove().from, 0);
    s.hands[0].Reset(STACK_HAND, true);
    s.hands[2].Reset(STACK_HAND, true);
    model->ChooseMove(move);
    const SolSearchMove second = model->GetSecondMove();
    EXPECT_TRUE((move.from == 4 && second.from == 6) || (move.from == 6 && second.from == 4));
    model->ApplyMove(move);
    EXPECT_EQ(s.foundation.Size(), 2);
    EXPECT_EQ(s.numMoves, 2);

    // Seven stock cards: five onto hands 1 to 5, the last two start hands 6 and 7.
    ClearHands(*model);
    for (int i = 0; i < 7; ++i) s.stock.Push(MakeCard(i % 5 + 1, i / 5 + 1));
    model->ChooseMove(move);
    EXPECT_EQ(move.from, BaronSearchState::kStock);
    model->ApplyMove(move);
    for (const SolStack& hand : s.hands) EXPECT_EQ(hand.Size(), 1);
    EXPECT_EQ(s.stock.Size(), 0);
    // No king, no pair and no stock: lost with cards left.
    EXPECT_TRUE(model->IsLost());
    EXPECT_FALSE(model->IsWon());
}

TEST_F(PairingSearchTest, TriesEndWithinTheirNaturalBounds) {
    auto golf = std::make_unique<GolfSearchState>();
    auto baron = std::make_unique<BaronSearchState>();
    int golfMost = 0, baronMost = 0;
    for (int i = 0; i < 2000; ++i) {
        golf->NewDeal(i % 2 == 0, i % 4 < 2);
        golf->Run();
        golfMost = std::max(golfMost, golf->state.numMoves);
        baron->Run();
        baronMost = std::max(baronMost, baron->GetLastSteps());
    }
    EXPECT_LE(golfMost, 52);
    EXPECT_LE(baronMost, 37);
    EXPECT_EQ(CountInLog("Gave up search"), 0);
    EXPECT_EQ(CountInLog("Assert:"), 0);
}

}  // namespace
