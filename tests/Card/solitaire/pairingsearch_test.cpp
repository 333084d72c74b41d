// The Golf, Baroness, Nestor and Bristol models: their play orders and piles, and their natural bounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>

#include "Card/solitaire/baronsearchstate.h"
#include "Card/solitaire/bristolsearchstate.h"
#include "Card/solitaire/golfsearchstate.h"
#include "Card/solitaire/nestorsearchstate.h"
#include "tests/support/apptestfixture.h"

namespace pairingsearch_tests {

// Tests the search models directly, without a game table. A test lets a model deal, empties the
// piles, pushes a small position and then compares what ChooseMove picks, or what ApplyMove does
// to the piles. Choices that depend on chance are repeated over several coin seeds. Moves name
// piles by number, and each model numbers them its own way: hands[0] is pile 1 in Nestor, 2 in
// Golf and Bristol, and 3 in Baroness.
class PairingSearchTest : public dravo_test::AppSandboxTest {
protected:
    // Pushes from left to right, so the last card listed is the top one.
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
        // The first card is the one being played and the second the one it lands on. The no-kings
        // rule therefore bars a queen on a king but still lets a king go on a queen.
        EXPECT_EQ(model->IsAdjacent(MakeCard(QUEEN, HEARTS), MakeCard(KING, SPADES)), !noKings);
        // King and ace never join in either order, so ranks do not wrap in Golf.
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
    // On the five both the 6 of column 2 and the 4 of column 8 can play. The 4 is the last card of
    // its column, so the 6 has to win under every seed.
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
    // With the 4 on the foundation, the 3 in column 3 could be played next. That follow-up lifts
    // the rule holding back a last card.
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
    // A king leaves alone, so the second move's source is 0. Pile 3 is hands[0], the king of
    // spades.
    SolSearchMove move{};
    model->ChooseMove(move);
    EXPECT_EQ(move.from, 3);
    EXPECT_EQ(model->GetSecondMove().from, 0);
    // The king move was only chosen, not applied, so both kings are cleared by hand and the
    // foundation is still empty for the count below.
    s.hands[0].Reset(STACK_HAND, true);
    s.hands[2].Reset(STACK_HAND, true);
    model->ChooseMove(move);
    const SolSearchMove second = model->GetSecondMove();
    // Queen and ace make 12 + 1 = 13. Either may be named first, so both orders are accepted.
    EXPECT_TRUE((move.from == 4 && second.from == 6) || (move.from == 6 && second.from == 4));
    // Only the first move is passed in, yet both cards go: the model remembers the partner from
    // the last ChooseMove. Apply a pair before choosing again.
    model->ApplyMove(move);
    EXPECT_EQ(s.foundation.Size(), 2);
    EXPECT_EQ(s.numMoves, 2);

    // Seven stock cards: five onto hands 1 to 5, the last two start hands 6 and 7.
    ClearHands(*model);
    // Gives ranks 1 to 5 and then 1 and 2 in a second suit. No two of them reach 13 and none is a
    // king, so the stock is the only move and the position after it is lost.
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
    auto nestor = std::make_unique<NestorSearchState>();
    int golfMost = 0, baronMost = 0, nestorMost = 0;
    for (int i = 0; i < 2000; ++i) {
        // Four passes cover every pair of Golf arguments, because the first alternates each pass
        // and the second every two.
        golf->NewDeal(i % 2 == 0, i % 4 < 2);
        golf->Run();
        golfMost = std::max(golfMost, golf->state.numMoves);
        baron->Run();
        baronMost = std::max(baronMost, baron->GetLastSteps());
        nestor->NewDeal(i % 2 == 0);
        nestor->Run();
        nestorMost = std::max(nestorMost, nestor->GetLastSteps());
        // One Nestor step removes a pair but counts as two moves, so 26 steps correspond to 52
        // moves.
        EXPECT_LE(nestor->state.numMoves, 52);
    }
    EXPECT_LE(nestorMost, 26);
    EXPECT_LE(golfMost, 52);
    // Clearing 52 cards takes at most 28 removals, four kings alone and 24 pairs, which leaves
    // nine of the 37 steps for dealing from the stock.
    EXPECT_LE(baronMost, 37);
    // A try that gives up or trips an assertion shows up only in the log, so the limits above are
    // not enough by themselves.
    EXPECT_EQ(CountInLog("Gave up search"), 0);
    EXPECT_EQ(CountInLog("Assert:"), 0);
}

TEST_F(PairingSearchTest, NestorPairsHandTopsFirstAndLooksBelowOnHeads) {
    auto model = std::make_unique<NestorSearchState>();
    model->SetCoins(&m_coins);
    model->NewDeal(false);
    NestorPosition& s = model->state;
    // NewDeal sets up the model but also lays out cards, so hands, reserves and foundation are
    // emptied before the crafted position goes in.
    for (SolStack& hand : s.hands) hand.Reset(STACK_HAND, true);
    for (SolStack& reserve : s.reserves) reserve.Reset(STACK_RESERVE, true);
    s.foundation.Reset(STACK_FOUNDATION, true);
    // Hand 1 pairs with hand 4 and with reserve 7; the hands' pair comes first.
    Put(s.hands[0], {MakeCard(2, CLUBS), MakeCard(9, CLUBS)});
    Put(s.hands[3], {MakeCard(9, HEARTS)});
    Put(s.reserves[0], {MakeCard(9, SPADES)});
    SolSearchMove move{};
    model->ChooseMove(move);
    EXPECT_EQ(move.from, 1);
    EXPECT_EQ(model->GetSecondMove().from, 4);
    model->ApplyMove(move);
    EXPECT_EQ(s.numMoves, 2);
    EXPECT_EQ(s.foundation.Size(), 2);
    // Hands 1 and 2 each pair with a reserve; only hand 2 uncovers a card that pairs further,
    // so heads takes hand 2's pair and tails the first hand's.
    Put(s.hands[0], {MakeCard(8, DIAMONDS)});
    Put(s.hands[1], {MakeCard(5, DIAMONDS), MakeCard(7, CLUBS)});
    s.reserves[0].Reset(STACK_RESERVE, true);
    Put(s.reserves[1], {MakeCard(7, HEARTS)});
    Put(s.reserves[2], {MakeCard(8, HEARTS)});
    Put(s.reserves[3], {MakeCard(5, SPADES)});
    // Taking the 7 from hand 2 exposes a 5 that matches the 5 in reserve 10. Taking the 8 from
    // hand 1 exposes a 2, which has no partner.
    EXPECT_TRUE(model->UncoversMatch(2));
    EXPECT_FALSE(model->UncoversMatch(1));
    // Each seed may give either pair, so the loop accepts both and the flags then require that
    // each has turned up within 16 seeds.
    bool below = false, first = false;
    for (uint64_t seed = 1; seed <= 16; ++seed) {
        m_coins.SetSeed(seed);
        model->ChooseMove(move);
        const int second = model->GetSecondMove().from;
        EXPECT_TRUE((move.from == 2 && second == 8) || (move.from == 1 && second == 9)) << move.from;
        below |= move.from == 2;
        first |= move.from == 1;
    }
    EXPECT_TRUE(below);
    EXPECT_TRUE(first);
}

TEST_F(PairingSearchTest, NestorWithFourReservesDealsEightRows) {
    auto model = std::make_unique<NestorSearchState>();
    model->NewDeal(true);
    const NestorPosition& s = model->state;
    for (const SolStack& hand : s.hands) EXPECT_EQ(hand.Size(), 8);
    for (int r = 0; r < 10; ++r) EXPECT_EQ(s.reserves[r].Size(), r < 4 ? 1 : 0);
    // RecordDeal copies the piles as they stand, so it has to run before any card moves.
    model->RecordDeal();
    // Hand cards are recorded row by row: the sixth hand's eighth card is entry 6 * 7 + 5 = 47,
    // and the reserves follow from 48.
    EXPECT_EQ(s.deal[47], s.hands[5].CardAt(7));
    for (int r = 0; r < 4; ++r) EXPECT_EQ(s.deal[48 + r], s.reserves[r].CardAt(0));
}

TEST_F(PairingSearchTest, BristolFoundationsColumnsAndTheStocksDeals) {
    auto model = std::make_unique<BristolSearchState>();
    model->SetCoins(&m_coins);
    for (bool inSuit : {false, true}) {
        for (bool kingsFill : {false, true}) {
            model->NewDeal(inSuit, kingsFill);
            BristolPosition& s = model->state;
            for (SolStack& f : s.foundations) f.Reset(STACK_FOUNDATION, true);
            for (SolStack& hand : s.hands) hand.Reset(STACK_HAND, true);
            Put(s.foundations[0], {MakeCard(1, HEARTS)});
            // Pile 10 is foundations[0]. The ace of hearts there takes the 2 of spades only when
            // building ignores suit.
            EXPECT_EQ(model->CanPlayOnFoundation(MakeCard(2, SPADES), 10), !inSuit);
            EXPECT_TRUE(model->CanPlayOnFoundation(MakeCard(2, HEARTS), 10));
            // Pile 2 is hands[0], which is empty here. Only a king may start it, and only with the
            // fill option on.
            EXPECT_EQ(model->CanPlayOnHand(MakeCard(KING, SPADES), 2), kingsFill);
            EXPECT_FALSE(model->CanPlayOnHand(MakeCard(QUEEN, SPADES), 2));
        }
    }
    // Two aces with equal runs: the higher-numbered column plays first.
    model->NewDeal(false, false);
    BristolPosition& s = model->state;
    for (SolStack& hand : s.hands) hand.Reset(STACK_HAND, true);
    for (SolStack& f : s.foundations) f.Reset(STACK_FOUNDATION, true);
    s.stock.Reset(STACK_STOCK, true);
    // Both aces can start a foundation and each is a run of one, so the tie falls to the column
    // number: hands[3] is pile 5.
    Put(s.hands[0], {MakeCard(9, CLUBS), MakeCard(1, CLUBS)});
    Put(s.hands[3], {MakeCard(7, CLUBS), MakeCard(1, HEARTS)});
    SolSearchMove move{};
    model->ChooseMove(move);
    EXPECT_EQ(move.from, 5);
    // A longer run wins over a higher column: 3 2 ace in column 2.
    s.hands[0].Reset(STACK_HAND, true);
    Put(s.hands[0], {MakeCard(3, DIAMONDS), MakeCard(2, SPADES), MakeCard(1, CLUBS)});
    // The run 3, 2, ace counts as three although its suits differ. It beats the single ace still
    // lying in column 5.
    EXPECT_EQ(model->RunLength(2), 3);
    model->ChooseMove(move);
    EXPECT_EQ(move.from, 2);

    // The stock goes to the flips early only while all three are empty; the last of 28 cards
    // goes to flip 14 alone.
    for (SolStack& hand : s.hands) hand.Reset(STACK_HAND, true);
    Put(s.hands[0], {MakeCard(9, CLUBS), MakeCard(4, HEARTS)});
    Put(s.hands[1], {MakeCard(5, SPADES)});
    // Without the fill option a king cannot enter an empty column, so stock cards offer no other
    // move. The only play on the table is the 4 of column 2 onto the 5 of column 3.
    for (int i = 0; i < 28; ++i) s.stock.Push(MakeCard(KING, i % 4 + 1));
    bool early = false, waited = false;
    // While the flips are empty the coin decides between dealing and that column move, and both
    // must occur within the 16 seeds.
    for (uint64_t seed = 1; seed <= 16; ++seed) {
        m_coins.SetSeed(seed);
        model->ChooseMove(move);
        early |= move.from == BristolSearchState::kStock;
        waited |= move.from == 2 && move.to == 3;
    }
    EXPECT_TRUE(early);
    EXPECT_TRUE(waited);
    // One occupied flip is enough to rule out the early deal, so every seed now has to give the
    // column move.
    Put(s.flips[2], {MakeCard(QUEEN, CLUBS)});
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        m_coins.SetSeed(seed);
        model->ChooseMove(move);
        EXPECT_EQ(move.from, 2);
    }
    s.flips[2].Reset(STACK_FLIP, true);
    // Nine deals of three use 27 cards and the tenth has one left, so the first flip ends with ten
    // cards and the others with nine.
    for (int deal = 0; deal < 10; ++deal)
        model->ApplyMove({BristolSearchState::kStock, BristolSearchState::kFirstFlip});
    EXPECT_EQ(s.flips[0].Size(), 10);
    EXPECT_EQ(s.flips[1].Size(), 9);
    EXPECT_EQ(s.flips[2].Size(), 9);
    EXPECT_EQ(s.stock.Size(), 0);
}

}  // namespace pairingsearch_tests
