// Pyramid's model: pairs adding to 13 from the exposed pyramid cards, the flip, the waste and
// the reserve row; kings alone; every option mix keeps the frame's promises.
#include "Card/solitaire/pyramidsearchstate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "tests/support/apptestfixture.h"

namespace pyramidsearchstate_tests {

class PyramidSearchTest : public dravo_test::AppSandboxTest {
protected:
    void Clear(PyramidSearchState& model) {
        PyramidPosition& s = model.state;
        for (SolStack* stack : {&s.stock, &s.pyramid, &s.foundation, &s.flip, &s.waste, &s.reserve})
            stack->Reset(stack->kind, true);
        s.numMoves = 0;
    }
    // Replays recorded entries step by step: a stock turn or a king alone, else a pair.
    static bool Replay(PyramidSearchState& model, const std::vector<PyramidSearchMove>& moves) {
        for (size_t i = 0; i < moves.size(); ++i) {
            const PyramidSearchMove& move = moves[i];
            CardCode card = EMPTY_CARD;
            const PyramidPosition& s = model.state;
            if (move.from == PS_PYRAMID) card = s.pyramid.cards[move.slot];
            if (move.from == PS_RESERVE) card = s.reserve.cards[move.slot];
            if (move.from == PS_FLIP) card = s.flip.Top();
            if (move.from == PS_WASTE) card = s.waste.Top();
            if (move.from == PS_STOCK || GetRank(card) == KING || i + 1 == moves.size()) {
                model.ApplyStep(move, {});
            } else {
                model.ApplyStep(move, moves[i + 1]);
                ++i;
            }
        }
        return model.IsWon();
    }
    std::unique_ptr<PyramidSearchState> m_model = std::make_unique<PyramidSearchState>();
};

TEST_F(PyramidSearchTest, EveryOptionMixDealsRecordsRepeatsAndReplays) {
    for (int mix = 0; mix < 8; ++mix) {
        const bool all = mix & 1, noReserve = mix & 2, noWaste = mix & 4;
        SCOPED_TRACE(mix);
        m_model->NewDeal(all, noReserve, noWaste);
        const PyramidPosition& s = m_model->state;
        EXPECT_EQ(s.stock.Size(), noReserve ? 24 : 17);
        for (int slot = 0; slot < 28; ++slot) EXPECT_NE(s.pyramid.cards[slot], EMPTY_CARD);
        EXPECT_EQ(s.reserve.IsEmpty(), noReserve);
        m_model->RecordDeal();
        EXPECT_EQ(s.deal[noReserve ? 0 : 7], s.pyramid.cards[0]);
        std::vector<CardCode> cards(s.deal, s.deal + kSolSearchDealSize);
        std::sort(cards.begin(), cards.end());
        EXPECT_EQ(std::unique(cards.begin(), cards.end()), cards.end());

        auto search =
            [&](std::vector<std::vector<CardCode>>& deals,
                std::vector<std::pair<std::vector<CardCode>, std::vector<PyramidSearchMove>>>& wins) {
                m_app.GetRandom()->SetSeed(99);
                SolSearchCoins coins(3);
                auto model = std::make_unique<PyramidSearchState>();
                model->SetCoins(&coins);
                model->NewDeal(all, noReserve, noWaste);
                for (int tries = 0; tries < 3000 && wins.size() < 3; ++tries) {
                    const bool won = model->Run();
                    EXPECT_LE(model->state.numMoves, 76);
                    deals.emplace_back(model->state.deal, model->state.deal + kSolSearchDealSize);
                    if (won)
                        wins.push_back({deals.back(),
                                        std::vector<PyramidSearchMove>(
                                            model->state.moves, model->state.moves + model->state.numMoves)});
                }
            };
        std::vector<std::vector<CardCode>> first, second;
        std::vector<std::pair<std::vector<CardCode>, std::vector<PyramidSearchMove>>> wins, secondWins;
        search(first, wins);
        search(second, secondWins);
        ASSERT_GE(first.size(), 2u);
        EXPECT_NE(first[0], first[1]);
        EXPECT_TRUE(first == second);
        // All to win with one pass of the stock and no reserve is won too rarely to meet here.
        if (mix != 7) {
            EXPECT_GT(wins.size(), 0u);
        }
        for (const auto& won : wins) {
            auto again = std::make_unique<PyramidSearchState>();
            again->NewDeal(all, noReserve, noWaste);
            again->DealRecorded(won.first.data());
            EXPECT_TRUE(Replay(*again, won.second));
        }
    }
    EXPECT_EQ(CountInLog("Gave up search"), 0);
    EXPECT_EQ(CountInLog("Assert:"), 0);
}

TEST_F(PyramidSearchTest, KingsAlonePairsFromEveryReachablePile) {
    SolSearchCoins coins(2);
    m_model->SetCoins(&coins);
    m_model->NewDeal(true, false, false);
    Clear(*m_model);
    PyramidPosition& s = m_model->state;
    // Bottom-row cards are exposed: a king there goes alone before the 6-7 pair.
    s.pyramid.cards[21] = MakeCard(6, CLUBS);
    s.pyramid.cards[22] = MakeCard(7, HEARTS);
    s.pyramid.cards[25] = MakeCard(KING, SPADES);
    PyramidSearchMove first{}, second{};
    m_model->ChooseStep(first, second);
    EXPECT_EQ(first.from, PS_PYRAMID);
    EXPECT_EQ(first.slot, 25);
    EXPECT_EQ(second.from, 0);
    m_model->ApplyStep(first, second);
    EXPECT_EQ(s.numMoves, 1);
    m_model->ChooseStep(first, second);
    EXPECT_EQ(first.slot, 21);
    EXPECT_EQ(second.slot, 22);
    m_model->ApplyStep(first, second);
    EXPECT_EQ(s.numMoves, 3);
    // The pyramid is clear but a card is left in the row: no win with all to win, a win
    // without it. A card above a hole still counts.
    s.reserve.cards[5] = MakeCard(QUEEN, CLUBS);
    EXPECT_FALSE(m_model->IsWon());
    s.allToWin = false;
    EXPECT_TRUE(m_model->IsWon());
    s.pyramid.cards[5] = MakeCard(3, CLUBS);
    EXPECT_FALSE(m_model->IsWon());
    s.pyramid.cards[5] = EMPTY_CARD;

    // The waste and the flip pair with each other; a reserve card plays from any slot.
    s.flip.Push(MakeCard(9, HEARTS));
    s.waste.Push(MakeCard(4, SPADES));
    m_model->ChooseStep(first, second);
    EXPECT_EQ(first.from, PS_WASTE);
    EXPECT_EQ(second.from, PS_FLIP);
    s.waste.Reset(STACK_WASTE, true);
    s.flip.Reset(STACK_FLIP, true);
    s.flip.Push(MakeCard(1, HEARTS));
    m_model->ChooseStep(first, second);
    EXPECT_EQ(first.from, PS_FLIP);
    EXPECT_EQ(second.from, PS_RESERVE);
    EXPECT_EQ(second.slot, 5);
}

TEST_F(PyramidSearchTest, WithoutAWasteTurnedCardsStackOnTheFlip) {
    SolSearchCoins coins(8);
    m_model->SetCoins(&coins);
    m_model->NewDeal(true, true, true);
    Clear(*m_model);
    PyramidPosition& s = m_model->state;
    s.pyramid.cards[21] = MakeCard(5, CLUBS);
    for (int i = 0; i < 3; ++i) s.stock.Push(MakeCard(2 + i, DIAMONDS));
    for (int i = 0; i < 3; ++i) {
        PyramidSearchMove first{}, second{};
        m_model->ChooseStep(first, second);
        EXPECT_EQ(first.from, PS_STOCK);
        m_model->ApplyStep(first, second);
    }
    EXPECT_EQ(s.flip.Size(), 3);
    EXPECT_TRUE(s.waste.IsEmpty());
    EXPECT_EQ(s.flip.Top(), MakeCard(2, DIAMONDS));
}

// With all three options a stock card leaves only with a pyramid card: a deal whose stock holds
// five cards of two ranks adding to 13 is lost before a step, and a pair taken from the pyramid
// counts against the stock cards of its ranks.
TEST_F(PyramidSearchTest, AllThreeOptionsEndADealNoPlayCanWin) {
    // The pyramid takes the first 28 cards of the ordered pack, the stock the rest; `swaps`
    // exchanges pyramid and stock cards first.
    const auto deal = [](std::initializer_list<std::pair<int, int>> swaps) {
        std::vector<CardCode> cards;
        for (int suit : {CLUBS, DIAMONDS, HEARTS, SPADES})
            for (int rank = 1; rank <= KING; ++rank) cards.push_back(MakeCard(rank, suit));
        for (const auto& [a, b] : swaps) std::swap(cards[a], cards[b]);
        return cards;
    };
    // Ordered, the stock holds the hearts from 3 up and every spade: at most four of each two
    // ranks adding to 13 (two hearts and two spades, or fewer).
    m_model->NewDeal(true, true, true);
    m_model->DealRecorded(deal({}).data());
    EXPECT_FALSE(m_model->CannotBeWon());
    // The ace and queen of clubs (pyramid slots 0 and 11) swapped into the stock for the 3 and 4
    // of hearts: aces and queens now five in the stock.
    std::vector<CardCode> five = deal({{0, 28}, {11, 29}});
    m_model->DealRecorded(five.data());
    EXPECT_TRUE(m_model->CannotBeWon());
    // Not with a reserve row, a waste, or some cards allowed to stay.
    for (const auto& [all, noReserve, noWaste] :
         {std::tuple{false, true, true}, std::tuple{true, false, true}, std::tuple{true, true, false}}) {
        m_model->NewDeal(all, noReserve, noWaste);
        m_model->DealRecorded(five.data());
        EXPECT_FALSE(m_model->CannotBeWon());
    }

    // Four aces and queens in the stock: an ace and a queen of the pyramid taken together leave
    // one of them without a partner.
    m_model->NewDeal(true, true, true);
    std::vector<CardCode> four = deal({{0, 28}});
    m_model->DealRecorded(four.data());
    EXPECT_FALSE(m_model->CannotBeWon());
    PyramidPosition& s = m_model->state;
    s.pyramid.cards[21] = MakeCard(1, DIAMONDS);
    s.pyramid.cards[22] = MakeCard(QUEEN, DIAMONDS);
    m_model->ApplyStep({PS_PYRAMID, PS_FOUNDATION, 21}, {PS_PYRAMID, PS_FOUNDATION, 22});
    EXPECT_TRUE(m_model->CannotBeWon());
}

}  // namespace pyramidsearchstate_tests
