// The Canfield, Four Free, Eight Off, Seahaven Towers, Penguin, Eagle Wing, Four Seasons, Clock, Golf and
// Baroness models: for every option mix the dealt shape, the recorded deal, independent and repeatable tries
// and found deals that replay to a win; then each model's own rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "Card/solitaire/baronsearchstate.h"
#include "Card/solitaire/bristolsearchstate.h"
#include "Card/solitaire/canfieldsearchstate.h"
#include "Card/solitaire/clocksearchstate.h"
#include "Card/solitaire/eaglesearchstate.h"
#include "Card/solitaire/eightsearchstate.h"
#include "Card/solitaire/fourfreesearchstate.h"
#include "Card/solitaire/fourseasonssearchstate.h"
#include "Card/solitaire/golfsearchstate.h"
#include "Card/solitaire/nestorsearchstate.h"
#include "Card/solitaire/penguinsearchstate.h"
#include "Card/solitaire/seahavensearchstate.h"
#include "tests/support/apptestfixture.h"

namespace searchmodels_tests {

// Common ground for all the model tests. CheckFrame tests what each model owes the search whatever
// its rules; the fixtures derived from this class build positions by hand to test the rules
// themselves.
class SearchModelsTest : public dravo_test::AppSandboxTest {
protected:
    static std::vector<CardCode> Pack() {
        std::vector<CardCode> pack;
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            for (int rank = 1; rank <= KING; ++rank) pack.push_back(MakeCard(rank, suit));
        return pack;
    }
    // Sorting a copy takes the order out of the comparison: the result equals the sorted pack only
    // if every card is there exactly once.
    static std::vector<CardCode> Sorted(const CardCode* deal) {
        std::vector<CardCode> cards(deal, deal + kSolSearchDealSize);
        std::sort(cards.begin(), cards.end());
        return cards;
    }

    // The frame's promises for one model and option mix: `make` gives a fresh model with the
    // options stored, `shape` checks a fresh deal.
    template <class Model>
    void CheckFrame(const std::string& name, const std::function<void(Model&)>& options,
                    const std::function<void(Model&)>& shape) {
        // Runs in four steps: the shape of a new deal, the recorded deal as a whole pack, two
        // searches from the same seeds compared with each other, and a replay of each win from its
        // record.
        SCOPED_TRACE(name);
        // Every search and every replay starts from a new model, so nothing left over from an
        // earlier one can help it.
        auto fresh = [&] {
            auto model = std::make_unique<Model>();
            options(*model);
            return model;
        };
        auto model = fresh();
        shape(*model);
        // Some of the shape checks have already recorded this deal to look at its order. Recording
        // again works on the same untouched layout.
        model->RecordDeal();
        std::vector<CardCode> pack = Pack();
        std::sort(pack.begin(), pack.end());
        EXPECT_EQ(Sorted(model->state.deal), pack);

        // What a replay needs: the recorded deal and the moves that won it.
        struct Won {
            std::vector<CardCode> deal;
            std::vector<SolSearchMove> moves;
        };
        auto search = [&](std::vector<std::vector<CardCode>>& deals, std::vector<bool>& results,
                          std::vector<Won>& wins) {
            // Both sources of chance start from fixed seeds, the application's generator and the
            // model's coins. The generator is shared, so without this line the second search would
            // carry on where the first stopped and meet other deals.
            m_app.GetRandom()->SetSeed(4242);
            auto coins = std::make_unique<SolSearchCoins>(17);
            auto searcher = fresh();
            // The model gets a bare pointer. The coins are declared before the searcher, so they
            // outlive it.
            searcher->SetCoins(coins.get());
            // Three wins are enough, and 4000 tries bound the work for a model that seldom wins.
            for (int tries = 0; tries < 4000 && wins.size() < 3; ++tries) {
                const bool result = searcher->Run();
                results.push_back(result);
                // The deal and the moves are copied out because the next Run works in the same
                // state.
                deals.emplace_back(searcher->state.deal, searcher->state.deal + kSolSearchDealSize);
                if (result)
                    wins.push_back({deals.back(), std::vector<SolSearchMove>(
                                                      searcher->state.moves,
                                                      searcher->state.moves + searcher->state.numMoves)});
            }
        };
        std::vector<std::vector<CardCode>> first, second;
        std::vector<bool> firstResults, secondResults;
        std::vector<Won> wins, secondWins;
        search(first, firstResults, wins);
        search(second, secondResults, secondWins);
        ASSERT_GE(first.size(), 2u);
        // Each Run has to deal anew; two equal deals in a row would mean that a try reused the
        // last one.
        EXPECT_NE(first[0], first[1]);
        // With equal seeds the second search must meet the same deals and end each of them the
        // same way.
        EXPECT_TRUE(first == second);
        EXPECT_TRUE(firstResults == secondResults);
        EXPECT_GT(wins.size(), 0u);
        for (const Won& won : wins) {
            auto again = fresh();
            // The replay has no coins and chooses nothing. It shows that the recorded deal and the
            // move list are enough by themselves to reach the win.
            again->DealRecorded(won.deal.data());
            for (const SolSearchMove& move : won.moves) again->ApplyMove(move);
            EXPECT_TRUE(again->IsWon());
        }
        EXPECT_EQ(CountInLog("Assert:"), 0);
    }
};

TEST_F(SearchModelsTest, EveryModelAndOptionMixKeepsTheFramesPromises) {
    // Four hands of one card and the base card leave 47 for the reserve and the stock: 37 in the
    // stock with a reserve of 10, 34 with 13.
    for (int reserve : {10, 13}) {
        for (bool full : {false, true}) {
            CheckFrame<CanfieldSearchState>(
                "Canfield " + std::to_string(reserve) + (full ? " full" : ""),
                [=](CanfieldSearchState& m) { m.NewDeal(reserve, full); },
                [=](CanfieldSearchState& m) {
                    for (const SolStack& hand : m.state.hands) EXPECT_EQ(hand.Size(), 1);
                    EXPECT_EQ(m.state.foundations[0].Size(), 1);
                    EXPECT_EQ(m.state.baseRank, GetRank(m.state.foundations[0].CardAt(0)));
                    EXPECT_EQ(m.state.reserve.Size(), reserve);
                    EXPECT_EQ(m.state.stock.Size(), 47 - reserve);
                    EXPECT_EQ(m.state.flip.Size(), 0);
                });
        }
    }
    CheckFrame<FourFreeSearchState>(
        "Four Free", [](FourFreeSearchState& m) { m.NewDeal(); },
        [](FourFreeSearchState& m) {
            // 4 * 7 + 4 * 6 = 52, so the cells start empty.
            for (int h = 0; h < 8; ++h) EXPECT_EQ(m.state.hands[h].Size(), h < 4 ? 7 : 6);
            for (const SolStack& reserve : m.state.reserves) EXPECT_EQ(reserve.Size(), 0);
        });
    for (bool kings : {false, true}) {
        for (bool four : {false, true}) {
            CheckFrame<EightSearchState>(
                std::string("Eight Off") + (kings ? " kings" : "") + (four ? " four" : ""),
                [=](EightSearchState& m) { m.NewDeal(kings, four); },
                [=](EightSearchState& m) {
                    // With four cards dealt to the cells every hand has six: 48 + 4. Otherwise the
                    // first four hands have seven and the cells are empty: 28 + 24.
                    for (int h = 0; h < 8; ++h) EXPECT_EQ(m.state.hands[h].Size(), four ? 6 : h < 4 ? 7 : 6);
                    for (int r = 0; r < 8; ++r) EXPECT_EQ(m.state.reserves[r].Size(), four && r < 4 ? 1 : 0);
                });
        }
    }
    for (bool restricted : {false, true}) {
        for (bool fourth : {false, true}) {
            CheckFrame<PenguinSearchState>(
                std::string("Penguin") + (restricted ? " restricted" : "") + (fourth ? " fourth" : ""),
                [=](PenguinSearchState& m) { m.NewDeal(restricted, fourth); },
                [=](PenguinSearchState& m) {
                    const PenguinPosition& s = m.state;
                    for (const SolStack& hand : s.hands) EXPECT_EQ(hand.Size(), 7);
                    // Three cards of the base rank start at home, and with 49 cards in the hands
                    // that makes the pack. The fourth lies somewhere in the hands, or first in
                    // hand 0 when the option asks for it.
                    for (int f = 0; f < 4; ++f) EXPECT_EQ(s.foundations[f].Size(), f < 3 ? 1 : 0);
                    for (int f = 0; f < 3; ++f) EXPECT_EQ(GetRank(s.foundations[f].CardAt(0)), s.baseRank);
                    if (fourth) {
                        EXPECT_EQ(GetRank(s.hands[0].CardAt(0)), s.baseRank);
                    }
                });
        }
    }
    for (bool seventeen : {false, true}) {
        CheckFrame<EagleSearchState>(
            std::string("Eagle Wing") + (seventeen ? " seventeen" : ""),
            [=](EagleSearchState& m) { m.NewDeal(seventeen); },
            [=](EagleSearchState& m) {
                for (const SolStack& hand : m.state.hands) EXPECT_EQ(hand.Size(), 1);
                EXPECT_EQ(m.state.foundations[0].Size(), 1);
                EXPECT_EQ(m.state.baseRank, GetRank(m.state.foundations[0].CardAt(0)));
                // Eight wings and the base card take nine cards; the other 43 are split 17 and 26,
                // or 14 and 29.
                EXPECT_EQ(m.state.reserve.Size(), seventeen ? 17 : 14);
                EXPECT_EQ(m.state.stock.Size(), seventeen ? 26 : 29);
            });
    }
    CheckFrame<FourSeasonsSearchState>(
        "Four Seasons", [](FourSeasonsSearchState& m) { m.NewDeal(); },
        [](FourSeasonsSearchState& m) {
            for (const SolStack& hand : m.state.hands) EXPECT_EQ(hand.Size(), 1);
            EXPECT_EQ(m.state.foundations[0].Size(), 1);
            EXPECT_EQ(m.state.stock.Size(), 46);
            // Recorded here to see its order: the five hands come first, then the base card at 5,
            // then the stock from its top.
            m.RecordDeal();
            EXPECT_EQ(m.state.deal[5], m.state.foundations[0].CardAt(0));
            EXPECT_EQ(m.state.deal[6], m.state.stock.Top());
        });
    CheckFrame<ClockSearchState>(
        "Clock", [](ClockSearchState& m) { m.NewDeal(); },
        [](ClockSearchState& m) {
            for (const SolStack& hand : m.state.hands) EXPECT_EQ(hand.Size(), 4);
            EXPECT_EQ(m.state.stock.Size(), 4);
        });
    for (bool six : {false, true}) {
        for (bool noKings : {false, true}) {
            CheckFrame<GolfSearchState>(
                std::string("Golf") + (six ? " six" : "") + (noKings ? " no kings" : ""),
                [=](GolfSearchState& m) { m.NewDeal(six, noKings); },
                [=](GolfSearchState& m) {
                    // Six hands of six and a stock of 16, or seven hands of five and a stock of
                    // 17. The hands not in use must be empty.
                    for (int h = 0; h < 7; ++h)
                        EXPECT_EQ(m.state.hands[h].Size(), h < (six ? 6 : 7) ? (six ? 6 : 5) : 0);
                    EXPECT_EQ(m.state.stock.Size(), six ? 16 : 17);
                    m.RecordDeal();
                    // The hands end at index 35 or 34, with the last card of the last hand in use,
                    // and the stock's top follows directly.
                    EXPECT_EQ(m.state.deal[six ? 35 : 34], m.state.hands[six ? 5 : 6].CardAt(six ? 5 : 4));
                    EXPECT_EQ(m.state.deal[six ? 36 : 35], m.state.stock.Top());
                });
        }
    }
    CheckFrame<BaronSearchState>(
        "Baroness", [](BaronSearchState& m) { m.NewDeal(); },
        [](BaronSearchState& m) {
            for (int h = 0; h < 7; ++h) EXPECT_EQ(m.state.hands[h].Size(), h < 5 ? 1 : 0);
            EXPECT_EQ(m.state.stock.Size(), 47);
        });
    for (bool four : {false, true}) {
        CheckFrame<NestorSearchState>(
            std::string("Nestor") + (four ? " four" : ""), [=](NestorSearchState& m) { m.NewDeal(four); },
            [=](NestorSearchState& m) {
                // Both deals use six hands: 6 * 8 + 4 = 52 and 6 * 7 + 10 = 52. The reserves
                // beyond the first four stay empty in the first.
                for (const SolStack& hand : m.state.hands) EXPECT_EQ(hand.Size(), four ? 8 : 7);
                for (int r = 0; r < 10; ++r)
                    EXPECT_EQ(m.state.reserves[r].Size(), r < (four ? 4 : 10) ? 1 : 0);
            });
    }
    for (bool inSuit : {false, true}) {
        for (bool kingsFill : {false, true}) {
            CheckFrame<BristolSearchState>(
                std::string("Bristol") + (inSuit ? " in suit" : "") + (kingsFill ? " kings fill" : ""),
                [=](BristolSearchState& m) { m.NewDeal(inSuit, kingsFill); },
                [](BristolSearchState& m) {
                    for (const SolStack& hand : m.state.hands) EXPECT_EQ(hand.Size(), 3);
                    EXPECT_EQ(m.state.stock.Size(), 28);
                    for (const SolStack& flip : m.state.flips) EXPECT_EQ(flip.Size(), 0);
                });
        }
    }
    CheckFrame<SeahavenSearchState>(
        "Seahaven", [](SeahavenSearchState& m) { m.NewDeal(); },
        [](SeahavenSearchState& m) {
            for (const SolStack& hand : m.state.hands) EXPECT_EQ(hand.Size(), 5);
            // Ten hands of five and two filled cells make 52; the other two cells are free.
            for (int r = 0; r < 4; ++r) EXPECT_EQ(m.state.reserves[r].Size(), r < 2 ? 1 : 0);
        });
}

// Canfield.

class CanfieldSearchTest : public SearchModelsTest {
protected:
    // NewDeal is called for its options, and then all the dealt cards are thrown away. The base
    // rank has to be set last, because the deal brings its own. The reference points into m_model,
    // so a test sees the effect of later moves through it.
    CanfieldPosition& Empty(bool fullBuilds, int baseRank = 1) {
        m_model->NewDeal(10, fullBuilds);
        CanfieldPosition& s = m_model->state;
        for (SolStack* stack : {&s.stock, &s.reserve, &s.flip}) stack->Reset(stack->kind, true);
        for (SolStack& hand : s.hands) hand.Reset(STACK_HAND, true);
        for (SolStack& foundation : s.foundations) foundation.Reset(STACK_FOUNDATION, true);
        s.baseRank = baseRank;
        return s;
    }
    // Cards are pushed in the order given, so the last one is the top.
    static void Put(SolStack& stack, std::initializer_list<CardCode> cards) {
        for (CardCode card : cards) stack.Push(card);
    }
    SolSearchMove Choose() {
        SolSearchMove move{};
        m_model->ChooseMove(move);
        return move;
    }
    std::unique_ptr<CanfieldSearchState> m_model = std::make_unique<CanfieldSearchState>();
    SolSearchCoins m_coins{3};
};

TEST_F(CanfieldSearchTest, TheRecordStartsWithTheHandsAndTheBaseCard) {
    m_model->NewDeal(13, false);
    m_model->RecordDeal();
    const CanfieldPosition& s = m_model->state;
    // The record takes the hands, the base card, the reserve from its bottom up (5 to 17) and the
    // stock from its top down (18 to 51).
    for (int h = 0; h < 4; ++h) EXPECT_EQ(s.deal[h], s.hands[h].CardAt(0));
    EXPECT_EQ(s.deal[4], s.foundations[0].CardAt(0));
    EXPECT_EQ(s.deal[5], s.reserve.CardAt(0));
    EXPECT_EQ(s.deal[17], s.reserve.Top());
    EXPECT_EQ(s.deal[18], s.stock.Top());
    EXPECT_EQ(s.deal[51], s.stock.CardAt(0));
}

TEST_F(CanfieldSearchTest, RulesWrapKingOnAceAndAceOnKing) {
    // With queens as the base a foundation runs queen, king, ace, so the wrap comes at its third
    // card.
    CanfieldPosition& s = Empty(false, 12);
    // The first card goes on the second. Colours must alternate, which is why the king of spades
    // is refused on the ace of clubs, and an empty hand takes anything.
    EXPECT_TRUE(CanfieldSearchState::CanStack(MakeCard(KING, HEARTS), MakeCard(1, SPADES)));
    EXPECT_FALSE(CanfieldSearchState::CanStack(MakeCard(KING, SPADES), MakeCard(1, CLUBS)));
    EXPECT_TRUE(CanfieldSearchState::CanStack(MakeCard(5, HEARTS), EMPTY_CARD));
    // An empty foundation takes only the base rank. Pile 9 is foundations[1], as hands are
    // numbered from 4 and foundations from 8.
    EXPECT_TRUE(m_model->CanPlayOnFoundation(MakeCard(12, CLUBS), 9));
    EXPECT_FALSE(m_model->CanPlayOnFoundation(MakeCard(1, CLUBS), 9));
    Put(s.foundations[1], {MakeCard(12, CLUBS), MakeCard(KING, CLUBS)});
    EXPECT_TRUE(m_model->CanPlayOnFoundation(MakeCard(1, CLUBS), 9));
    EXPECT_FALSE(m_model->CanPlayOnFoundation(MakeCard(1, HEARTS), 9));
}

TEST_F(CanfieldSearchTest, AnEmptyHandFillsFromTheReserveThenFromTheFlip) {
    m_model->SetCoins(&m_coins);
    CanfieldPosition& s = Empty(false);
    Put(s.hands[0], {MakeCard(9, CLUBS)});
    Put(s.hands[1], {MakeCard(9, SPADES)});
    Put(s.hands[3], {MakeCard(4, SPADES)});
    Put(s.reserve, {MakeCard(7, HEARTS), MakeCard(6, DIAMONDS)});
    Put(s.flip, {MakeCard(11, HEARTS)});
    Put(s.stock, {MakeCard(3, CLUBS)});
    // Pile 6 is hands[2], the only empty hand. Both the reserve's 6 of diamonds and the flip's
    // jack could fill it, and the reserve must come first.
    const SolSearchMove move = Choose();
    EXPECT_EQ(move.from, CanfieldSearchState::kReserve);
    EXPECT_EQ(move.to, 6);
    m_model->ApplyMove(move);
    EXPECT_EQ(s.hands[2].Top(), MakeCard(6, DIAMONDS));

    s.reserve.Reset(STACK_RESERVE, true);
    // The move just applied filled this hand, so it is emptied again. With the reserve and the
    // stock gone, only the flip is left to supply a card.
    s.hands[2].Reset(STACK_HAND, true);
    s.stock.Reset(STACK_STOCK, true);
    // The flip's jack goes to the empty hand unless the coin turns the flip back first.
    bool filled = false;
    // Each seed may give either answer, but at least one of the eight has to fill the hand.
    for (uint64_t seed = 1; seed <= 8 && !filled; ++seed) {
        m_coins.SetSeed(seed);
        const SolSearchMove m = Choose();
        EXPECT_TRUE((m.from == CanfieldSearchState::kFlip && m.to == 6) ||
                    (m.from == CanfieldSearchState::kFlip && m.to == CanfieldSearchState::kStock));
        filled = m.to == 6;
    }
    EXPECT_TRUE(filled);
}

TEST_F(CanfieldSearchTest, FullBuildsSplitAHandOnlyAtItsTopAndBottom) {
    for (bool full : {false, true}) {
        CanfieldPosition& s = Empty(full);
        // One alternating run from 10 to 6. Only the single card in hands[1] changes below, and
        // with it the place where the run would have to split.
        Put(s.hands[0], {MakeCard(10, CLUBS), MakeCard(9, HEARTS), MakeCard(8, SPADES), MakeCard(7, DIAMONDS),
                         MakeCard(6, CLUBS)});
        // A middle split point: the 8 of spades onto the 9 of diamonds.
        Put(s.hands[1], {MakeCard(9, DIAMONDS)});
        // Without full builds the 8 may go with the 7 and 6 on it. With them the split is refused,
        // though the 8 fits the 9.
        EXPECT_EQ(m_model->FindMovableCard(4, 5), full ? EMPTY_CARD : MakeCard(8, SPADES)) << full;
        // The bottom card onto a jack, and the top card onto a seven.
        s.hands[1].Reset(STACK_HAND, true);
        Put(s.hands[1], {MakeCard(11, HEARTS)});
        EXPECT_EQ(m_model->FindMovableCard(4, 5), MakeCard(10, CLUBS)) << full;
        s.hands[1].Reset(STACK_HAND, true);
        Put(s.hands[1], {MakeCard(7, HEARTS)});
        EXPECT_EQ(m_model->FindMovableCard(4, 5), MakeCard(6, CLUBS)) << full;
        // A lone card may go to an empty hand: its pile empties.
        s.hands[1].Reset(STACK_HAND, true);
        s.hands[2].Reset(STACK_HAND, true);
        Put(s.hands[2], {MakeCard(3, HEARTS)});
        EXPECT_TRUE(m_model->IsUsefulHandMove(6, 5));
    }
}

TEST_F(CanfieldSearchTest, WithCardsOnTheFlipATryGivesUpAtTheCapInsteadOfLosing) {
    // None of these cards fits on another or starts a foundation, since there is no ace. Only the
    // three cards on the flip keep the try open, because they can still be turned back; once they
    // are gone the same position is lost.
    CanfieldPosition& s = Empty(false, 1);
    Put(s.hands[0], {MakeCard(9, CLUBS)});
    Put(s.hands[1], {MakeCard(9, SPADES)});
    Put(s.hands[2], {MakeCard(4, SPADES)});
    Put(s.hands[3], {MakeCard(4, CLUBS)});
    Put(s.flip, {MakeCard(6, HEARTS), MakeCard(12, DIAMONDS), MakeCard(2, HEARTS)});
    EXPECT_FALSE(m_model->IsLost());
    s.flip.Reset(STACK_FLIP, true);
    EXPECT_TRUE(m_model->IsLost());
}

// The free-cell models.

class FreeCellSearchTest : public SearchModelsTest {
protected:
    // Empties a dealt position but leaves the option fields and the base rank as NewDeal set them.
    // The move count goes back to 0 because IsLost also depends on it.
    template <class Model>
    static void Clear(Model& model) {
        for (SolStack& reserve : model.state.reserves) reserve.Reset(STACK_RESERVE, true);
        for (SolStack& hand : model.state.hands) hand.Reset(STACK_HAND, true);
        for (SolStack& foundation : model.state.foundations) foundation.Reset(STACK_FOUNDATION, true);
        model.state.numMoves = 0;
    }
    static void Put(SolStack& stack, std::initializer_list<CardCode> cards) {
        for (CardCode card : cards) stack.Push(card);
    }
};

TEST_F(FreeCellSearchTest, FourFreeMovesSingleCardsByTheShallowestUncovering) {
    auto model = std::make_unique<FourFreeSearchState>();
    SolSearchCoins coins(1);
    model->SetCoins(&coins);
    model->NewDeal();
    Clear(*model);
    FourFreePosition& s = model->state;
    Put(s.foundations[0], {MakeCard(1, CLUBS)});
    Put(s.foundations[1], {MakeCard(1, DIAMONDS)});
    // A run never moves as one: onto the 10 of spades only its 9 would fit.
    Put(s.hands[0], {MakeCard(2, CLUBS), MakeCard(9, HEARTS), MakeCard(8, SPADES), MakeCard(7, HEARTS)});
    Put(s.hands[1], {MakeCard(10, SPADES)});
    // Piles 1 to 4 are the cells and 5 to 12 the hands. The 9 of hearts would fit on the 10, but
    // two cards lie on it, and the top card, a 7, does not fit.
    EXPECT_EQ(model->FindMovableRun(5, 6), EMPTY_CARD);
    // A hand's only card uncovers nothing.
    int depth = 0;
    EXPECT_FALSE(model->UncoverDepth(6, 7, depth));
    EXPECT_FALSE(model->UncoverDepthToReserve(6, 1, depth));

    // Hand 5: the 4 of hearts into a cell uncovers 9♥ and then the 2 of clubs (depth 2).
    // Hand 7: the 5 of diamonds off uncovers the 2 of diamonds (depth 1), onto hand 8's 6 of
    // spades or into a cell. The other hands hold lone cards that take none of these.
    Clear(*model);
    Put(s.foundations[0], {MakeCard(1, CLUBS)});
    Put(s.foundations[1], {MakeCard(1, DIAMONDS)});
    Put(s.hands[0], {MakeCard(2, CLUBS), MakeCard(9, HEARTS), MakeCard(4, HEARTS)});
    Put(s.hands[2], {MakeCard(QUEEN, DIAMONDS), MakeCard(2, DIAMONDS), MakeCard(5, DIAMONDS)});
    Put(s.hands[3], {MakeCard(6, SPADES)});
    // The remaining hands get one high card each, so that no empty hand offers another move.
    const CardCode fillers[] = {MakeCard(QUEEN, SPADES), MakeCard(QUEEN, HEARTS), MakeCard(KING, SPADES),
                                MakeCard(KING, HEARTS), MakeCard(KING, CLUBS)};
    const int fillerHands[] = {1, 4, 5, 6, 7};
    for (int i = 0; i < 5; ++i) Put(s.hands[fillerHands[i]], {fillers[i]});
    // The depth is the number of cards lying on the one that can go home: the 4 and the 9 of
    // hearts on the 2 of clubs give 2.
    ASSERT_TRUE(model->UncoverDepthToReserve(5, 1, depth));
    EXPECT_EQ(depth, 2);
    SolSearchMove move{};
    // Three moves compete: hand 5 at depth 2, and hand 7 at depth 1 either onto the 6 of spades or
    // into a cell. The smaller depth wins, and at equal depth the hand comes before the cell.
    model->ChooseMove(move);
    EXPECT_EQ(move.from, 7);
    EXPECT_EQ(move.to, 8);
    // Without the six, the depth-1 move into a cell still beats hand 5's depth 2.
    s.hands[3].Reset(STACK_HAND, true);
    Put(s.hands[3], {MakeCard(JACK, CLUBS)});
    model->ChooseMove(move);
    EXPECT_EQ(move.from, 7);
    EXPECT_EQ(move.to, 1);
}

TEST_F(FreeCellSearchTest, WithTheCellsFullDepthTwoNeedsAnotherHandForTheCardBetween) {
    auto model = std::make_unique<FourFreeSearchState>();
    model->NewDeal();
    Clear(*model);
    FourFreePosition& s = model->state;
    // Kings fill all four cells, so cards can only go to other hands. Suits are numbered from 1,
    // hence r + 1.
    for (int r = 0; r < 4; ++r) Put(s.reserves[r], {MakeCard(KING, r + 1)});
    Put(s.foundations[0], {MakeCard(1, CLUBS)});
    // Hand 5: 2♣ 9♥ 7♠; hand 6's 8 of hearts takes the 7 of spades; the 9 of hearts then
    // needs another hand.
    Put(s.hands[0], {MakeCard(2, CLUBS), MakeCard(9, HEARTS), MakeCard(7, SPADES)});
    Put(s.hands[1], {MakeCard(8, HEARTS)});
    Put(s.hands[2], {MakeCard(JACK, DIAMONDS)});
    // Queens and a jack occupy hands 8 to 12. A red nine needs a black ten, so none of them helps.
    const CardCode fillers[] = {MakeCard(QUEEN, SPADES), MakeCard(QUEEN, HEARTS), MakeCard(QUEEN, CLUBS),
                                MakeCard(QUEEN, DIAMONDS), MakeCard(JACK, SPADES)};
    for (int i = 0; i < 5; ++i) Put(s.hands[3 + i], {fillers[i]});
    int depth = 0;
    // The 7 of spades could leave for the 8, but the 9 of hearts would then have nowhere to go and
    // the 2 of clubs would stay covered.
    EXPECT_FALSE(model->UncoverDepth(5, 6, depth));
    // A 10 of spades takes the 9 of hearts.
    s.hands[2].Reset(STACK_HAND, true);
    Put(s.hands[2], {MakeCard(10, SPADES)});
    ASSERT_TRUE(model->UncoverDepth(5, 6, depth));
    EXPECT_EQ(depth, 2);
}

TEST_F(FreeCellSearchTest, EightOffAndSeahavenEmptyHandsAndOneEmptyCell) {
    auto eight = std::make_unique<EightSearchState>();
    for (bool kings : {false, true}) {
        eight->NewDeal(kings, true);
        Clear(*eight);
        EightPosition& s = eight->state;
        s.onlyKings = kings;
        Put(s.reserves[0], {MakeCard(7, HEARTS)});
        Put(s.hands[0], {MakeCard(9, CLUBS), MakeCard(3, SPADES)});
        // Pile 10 is hands[1], which is empty. The kings option closes it to the 7 of hearts,
        // while a king may enter either way.
        EXPECT_EQ(eight->CanMoveToHand(MakeCard(7, HEARTS), 10), !kings);
        EXPECT_TRUE(eight->CanMoveToHand(MakeCard(KING, HEARTS), 10));
        SolSearchMove move{};
        eight->ChooseMove(move);
        // Hands are numbered from 9 here. With kings only, the 7 in the first cell has no hand to
        // go to; without the option, filling the empty hand from that cell is the move to choose.
        if (kings) {
            EXPECT_FALSE(move.from == 1 && move.to >= 9);
        } else {
            EXPECT_EQ(move.from, 1);
            EXPECT_EQ(move.to, 10);
        }
    }

    auto sea = std::make_unique<SeahavenSearchState>();
    sea->NewDeal();
    Clear(*sea);
    SeahavenPosition& s = sea->state;
    EXPECT_FALSE(sea->CanMoveToHand(MakeCard(QUEEN, SPADES), 6));
    EXPECT_TRUE(sea->CanMoveToHand(MakeCard(KING, SPADES), 6));
    Put(s.hands[0], {MakeCard(QUEEN, SPADES)});
    Put(s.hands[1], {MakeCard(5, HEARTS), MakeCard(KING, DIAMONDS)});
    // Pile 7 is empty. The lone queen may not enter it, but the king of diamonds may, and it
    // uncovers the 5 of hearts.
    EXPECT_EQ(sea->FindMovableRun(5, 7), EMPTY_CARD);
    EXPECT_EQ(sea->FindMovableRun(6, 7), MakeCard(KING, DIAMONDS));
    int depth = 0;
    EXPECT_FALSE(sea->UncoverDepthToReserve(5, 1, depth));  // a lone card uncovers nothing

    // One empty cell: depth 2 only when the first uncovered card has another hand to go to.
    Clear(*sea);
    // Cells 2 to 4 are full, so cell 1 can take one card and no more.
    for (int r = 1; r < 4; ++r) Put(s.reserves[r], {MakeCard(KING, r + 1)});
    Put(s.foundations[0], {MakeCard(1, CLUBS)});
    Put(s.hands[0], {MakeCard(2, CLUBS), MakeCard(6, HEARTS), MakeCard(9, DIAMONDS)});
    // The 9 of diamonds takes the cell, and then the 6 of hearts is stuck: the empty hands accept
    // only kings. The 7 of hearts put down next gives it a place in suit, and the 2 of clubs comes
    // free at depth 2.
    EXPECT_FALSE(sea->UncoverDepthToReserve(5, 1, depth));
    Put(s.hands[4], {MakeCard(7, HEARTS)});
    ASSERT_TRUE(sea->UncoverDepthToReserve(5, 1, depth));
    EXPECT_EQ(depth, 2);
}

TEST_F(FreeCellSearchTest, RecordedRowsAndTheMoveLimit) {
    auto eight = std::make_unique<EightSearchState>();
    eight->NewDeal(false, false);
    eight->RecordDeal();
    const EightPosition& e = eight->state;
    EXPECT_EQ(e.deal[0], e.hands[0].CardAt(0));
    // Deals are recorded row by row. Eight hands make index 8 the second card of hand 0, and after
    // six full rows the seventh cards of the first four hands take 48 to 51.
    EXPECT_EQ(e.deal[8], e.hands[0].CardAt(1));
    for (int h = 0; h < 4; ++h) EXPECT_EQ(e.deal[48 + h], e.hands[h].CardAt(6));

    auto four = std::make_unique<FourFreeSearchState>();
    four->NewDeal();
    four->RecordDeal();
    for (int h = 0; h < 4; ++h) EXPECT_EQ(four->state.deal[48 + h], four->state.hands[h].CardAt(6));

    auto sea = std::make_unique<SeahavenSearchState>();
    sea->NewDeal();
    sea->RecordDeal();
    // Four rows of ten and nine more cards come before the last card of hand 9, so it has index
    // 49. The two cells follow.
    EXPECT_EQ(sea->state.deal[49], sea->state.hands[9].CardAt(4));
    EXPECT_EQ(sea->state.deal[50], sea->state.reserves[0].CardAt(0));
    EXPECT_EQ(sea->state.deal[51], sea->state.reserves[1].CardAt(0));

    // A position still open at 200 moves is lost.
    Clear(*four);
    // The ace can go straight to a foundation, so the position is plainly open; only the move
    // count then makes it lost.
    Put(four->state.hands[0], {MakeCard(1, CLUBS)});
    EXPECT_FALSE(four->IsLost());
    four->state.numMoves = 200;
    EXPECT_TRUE(four->IsLost());
}

// Penguin.

TEST_F(FreeCellSearchTest, PenguinDealsItsBaseRankHomeAndTheFourthFirst) {
    auto model = std::make_unique<PenguinSearchState>();
    // Set once a deal without the option starts hand 0 with some other rank. If the option were
    // applied to every deal, this would stay false.
    bool fourthSeenAway = false;
    for (int deal = 0; deal < 40; ++deal) {
        for (bool fourth : {false, true}) {
            model->NewDeal(false, fourth);
            const PenguinPosition& s = model->state;
            EXPECT_EQ(GetRank(s.foundations[0].CardAt(0)), s.baseRank);
            int inHands = 0;
            for (const SolStack& hand : s.hands)
                for (int i = 0; i < 7; ++i) inHands += GetRank(hand.CardAt(i)) == s.baseRank ? 1 : 0;
            // Three of the four base cards are at home, so exactly one is left in the hands, with
            // the option or without.
            EXPECT_EQ(inHands, 1);
            if (fourth) {
                EXPECT_EQ(GetRank(s.hands[0].CardAt(0)), s.baseRank);
            }
            if (!fourth) fourthSeenAway |= GetRank(s.hands[0].CardAt(0)) != s.baseRank;
        }
    }
    EXPECT_TRUE(fourthSeenAway);
}

TEST_F(FreeCellSearchTest, PenguinRulesWrapAndMoveRunsOfOneSuit) {
    auto model = std::make_unique<PenguinSearchState>();
    model->NewDeal(true, false);
    Clear(*model);
    PenguinPosition& s = model->state;
    // A card offered to an empty hand under the restricted rule: only the rank just below the base
    // enters, in any suit. With an ace as the base that rank is the king.
    struct Case {
        int base;
        CardCode card;
        bool enters;
    };
    for (const Case& c : {Case{5, MakeCard(4, HEARTS), true}, Case{5, MakeCard(4, SPADES), true},
                          Case{5, MakeCard(6, HEARTS), false}, Case{1, MakeCard(KING, CLUBS), true},
                          Case{1, MakeCard(QUEEN, CLUBS), false}}) {
        s.baseRank = c.base;
        EXPECT_EQ(model->CanMoveToHand(c.card, 8), c.enters) << c.base << " " << GetRank(c.card);
    }
    // Hands build down in one suit, and the king goes on the ace.
    EXPECT_TRUE(model->CanBuildOn(MakeCard(KING, SPADES), MakeCard(1, SPADES)));
    EXPECT_FALSE(model->CanBuildOn(MakeCard(KING, HEARTS), MakeCard(1, SPADES)));
    s.baseRank = 7;
    EXPECT_TRUE(model->CanMoveToFoundation(MakeCard(7, HEARTS), 16));
    EXPECT_FALSE(model->CanMoveToFoundation(MakeCard(1, HEARTS), 16));
    Put(s.foundations[1], {MakeCard(7, HEARTS)});
    // The base card is overwritten in place, so that the foundation shows a king without building
    // 7 to king first. The ace must then follow it.
    s.foundations[1].cards[0] = MakeCard(KING, HEARTS);
    EXPECT_TRUE(model->CanMoveToFoundation(MakeCard(1, HEARTS), 16));

    s.fillingRestricted = false;
    Put(s.hands[0], {MakeCard(9, SPADES), MakeCard(8, SPADES), MakeCard(7, SPADES)});
    // A run moves whole, never from its middle: restricted to eights, the empty hand takes none.
    EXPECT_EQ(model->FindMovableRun(8, 9), MakeCard(9, SPADES));
    s.fillingRestricted = true;
    s.baseRank = 9;
    // With base 9 the empty hand wants an 8. The run has one, but in its middle, so nothing moves.
    // With base 8 it wants the 7, which is the top card and may go alone.
    EXPECT_EQ(model->FindMovableRun(8, 9), EMPTY_CARD);
    s.baseRank = 8;
    EXPECT_EQ(model->FindMovableRun(8, 9), MakeCard(7, SPADES));
    s.fillingRestricted = false;
    s.baseRank = 7;
    Put(s.hands[1], {MakeCard(8, HEARTS)});
    // The 7 of spades fits the 8 of hearts in rank but not in suit.
    EXPECT_EQ(model->FindMovableRun(8, 9), EMPTY_CARD);
    s.hands[0].Reset(STACK_HAND, true);
    Put(s.hands[0], {MakeCard(9, HEARTS), MakeCard(8, SPADES)});
    s.hands[1].Reset(STACK_HAND, true);
    // The suit changes between the 9 of hearts and the 8 of spades, so the run is the 8 alone.
    EXPECT_EQ(model->FindMovableRun(8, 9), MakeCard(8, SPADES));
    s.hands[0].Reset(STACK_HAND, true);
    Put(s.hands[0], {MakeCard(5, SPADES), MakeCard(9, SPADES), MakeCard(8, SPADES)});
    // The 5 does not belong to the run above it. The move carries the 9 and the 8 together and
    // leaves the 5 behind.
    EXPECT_EQ(model->FindMovableRun(8, 9), MakeCard(9, SPADES));
    model->ApplyMove({8, 9});
    EXPECT_EQ(s.hands[0].Size(), 1);
    EXPECT_EQ(s.hands[1].Size(), 2);
    // The last move class never moves a hand's only card.
    auto coins = std::make_unique<SolSearchCoins>(9);
    model->SetCoins(coins.get());
    // Hand 8 now holds only the 5 of spades. Moving it would merely shift the gap, so none of the
    // eight choices may start there.
    for (int i = 0; i < 8; ++i) {
        SolSearchMove move{};
        model->ChooseMove(move);
        EXPECT_NE(move.from, 8);
    }
    // The coins were created after the model and are destroyed before it, so the model gives up
    // its pointer first.
    model->SetCoins(nullptr);
}

// Eagle Wing and Four Seasons.

class StockGamesTest : public SearchModelsTest {
protected:
    // Shared by both games, so it leaves out the trunk; the Eagle Wing test resets s.reserve
    // itself.
    template <class Model>
    static void Clear(Model& model) {
        model.state.stock.Reset(STACK_STOCK, true);
        model.state.flip.Reset(STACK_FLIP, true);
        for (SolStack& hand : model.state.hands) hand.Reset(STACK_HAND, true);
        for (SolStack& foundation : model.state.foundations) foundation.Reset(STACK_FOUNDATION, true);
        model.state.numMoves = 0;
    }
    static void Put(SolStack& stack, std::initializer_list<CardCode> cards) {
        for (CardCode card : cards) stack.Push(card);
    }
};

TEST_F(StockGamesTest, EagleWingsHoldThreeRefillFromTheTrunkAndRedealOnce) {
    auto model = std::make_unique<EagleSearchState>();
    SolSearchCoins coins(4);
    model->SetCoins(&coins);
    model->NewDeal(false);
    Clear(*model);
    EaglePosition& s = model->state;
    s.reserve.Reset(STACK_RESERVE, true);
    s.baseRank = 2;
    // A two-card run does not go onto a wing of two.
    Put(s.hands[0], {MakeCard(9, SPADES), MakeCard(8, SPADES)});
    Put(s.hands[1], {MakeCard(JACK, SPADES), MakeCard(10, SPADES)});
    // Wings are piles 4 to 11. The 9 and 8 would follow the 10 in suit, but four cards are more
    // than a wing holds.
    EXPECT_EQ(model->FindMovableRun(4, 5), EMPTY_CARD);
    // A single card makes a wing of three, and nothing goes on a fourth.
    EXPECT_TRUE(model->CanMoveToHand(MakeCard(9, SPADES), 5));
    Put(s.hands[2], {MakeCard(QUEEN, HEARTS), MakeCard(JACK, HEARTS), MakeCard(10, HEARTS)});
    EXPECT_FALSE(model->CanMoveToHand(MakeCard(9, HEARTS), 6));
    s.hands[2].Reset(STACK_HAND, true);
    // One card fits: a whole wing moves onto cards, never onto an empty wing.
    s.hands[1].Reset(STACK_HAND, true);
    Put(s.hands[1], {MakeCard(10, SPADES)});
    EXPECT_EQ(model->FindMovableRun(4, 5), MakeCard(9, SPADES));
    EXPECT_TRUE(model->IsUsefulHandMove(4, 5));
    // Onto the 10 the whole wing goes, which makes three cards. Onto the empty wing 6 only the top
    // card, the 8, may go.
    EXPECT_EQ(model->FindMovableRun(4, 6), MakeCard(8, SPADES));
    s.hands[0].Reset(STACK_HAND, true);
    Put(s.hands[0], {MakeCard(9, HEARTS)});
    // A lone card moved to an empty wing only leaves another wing empty.
    EXPECT_FALSE(model->IsUsefulHandMove(4, 6));

    // The trunk refills an empty wing before anything else.
    Put(s.reserve, {MakeCard(5, CLUBS), MakeCard(3, DIAMONDS)});
    Put(s.foundations[0], {MakeCard(2, DIAMONDS)});
    SolSearchMove move{};
    // The trunk's top, the 3 of diamonds, would also fit on the 2 of diamonds at home. The empty
    // wing still has to be filled first.
    model->ChooseMove(move);
    EXPECT_EQ(move.from, EagleSearchState::kReserve);
    EXPECT_EQ(move.to, 6);

    // After the one redeal the stock turns the same cards in the same order.
    Clear(*model);
    s.reserve.Reset(STACK_RESERVE, true);
    s.numResets = 0;
    const CardCode a = MakeCard(7, CLUBS), b = MakeCard(9, HEARTS), c = MakeCard(QUEEN, DIAMONDS);
    // Every wing shows a queen on a king, and the foundations wait for a 2. None of the three
    // stock cards fits anywhere, so turning the stock is all that can happen.
    for (int h = 0; h < 8; ++h) Put(s.hands[h], {MakeCard(KING, h % 4 + 1), MakeCard(QUEEN, h % 4 + 1)});
    Put(s.stock, {a, b, c});
    std::vector<CardCode> turned;
    // The bound of 20 ends the loop even if IsLost never becomes true.
    for (int i = 0; i < 20 && !model->IsLost(); ++i) {
        model->ChooseMove(move);
        model->ApplyMove(move);
        if (move.from == EagleSearchState::kStock) turned.push_back(s.flip.Top());
    }
    // The queen was pushed last, so it is turned first. The second pass repeats the first, and
    // with numResets at 1 there is no third.
    EXPECT_EQ(turned, (std::vector<CardCode>{c, b, a, c, b, a}));
    EXPECT_EQ(s.numResets, 1);
    EXPECT_TRUE(model->IsLost());
}

TEST_F(StockGamesTest, FourSeasonsBuildsAnySuitAndMovesLoneCardsNever) {
    auto model = std::make_unique<FourSeasonsSearchState>();
    SolSearchCoins coins(6);
    model->SetCoins(&coins);
    // Only the rank counts, one below the card it goes on, with the king going on the ace.
    EXPECT_TRUE(FourSeasonsSearchState::CanBuildOn(MakeCard(6, HEARTS), MakeCard(7, DIAMONDS)));
    EXPECT_TRUE(FourSeasonsSearchState::CanBuildOn(MakeCard(6, HEARTS), MakeCard(7, SPADES)));
    EXPECT_TRUE(FourSeasonsSearchState::CanBuildOn(MakeCard(KING, HEARTS), MakeCard(1, SPADES)));
    EXPECT_FALSE(FourSeasonsSearchState::CanBuildOn(MakeCard(5, HEARTS), MakeCard(7, SPADES)));
    model->NewDeal();
    Clear(*model);
    FourSeasonsPosition& s = model->state;
    s.baseRank = 10;
    EXPECT_TRUE(model->CanMoveToFoundation(MakeCard(10, CLUBS), 9));
    EXPECT_FALSE(model->CanMoveToFoundation(MakeCard(1, CLUBS), 9));
    // A single king stands in for the part from 10 to king, since the rule is asked only about the
    // next card.
    Put(s.foundations[1], {MakeCard(KING, CLUBS)});
    EXPECT_TRUE(model->CanMoveToFoundation(MakeCard(1, CLUBS), 9));

    // A lone card never moves to another hand; the flip's card fills the empty hand.
    Put(s.hands[0], {MakeCard(5, CLUBS)});
    Put(s.hands[1], {MakeCard(6, HEARTS)});
    // The 5 of clubs would fit on the 6 of hearts, so the refusal comes from its being alone in
    // its hand.
    EXPECT_FALSE(model->IsUsefulHandMove(3, 4));
    Put(s.flip, {MakeCard(QUEEN, HEARTS)});
    Put(s.stock, {MakeCard(3, DIAMONDS)});
    SolSearchMove move{};
    // All eight seeds must agree: while a hand is empty and the flip has a card, the coins have no
    // say. Pile 5 is hands[2], the first empty hand.
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        coins.SetSeed(seed);
        model->ChooseMove(move);
        EXPECT_EQ(move.from, FourSeasonsSearchState::kFlip);
        EXPECT_EQ(move.to, 5);
    }
    // With the stock empty and nothing to move the try is lost at once.
    s.stock.Reset(STACK_STOCK, true);
    s.flip.Reset(STACK_FLIP, true);
    // Twos fill the empty hands and fit nowhere. The 5 of clubs could still go on the 6 of hearts
    // by rank, but as a lone card it does not count as a move.
    for (int h = 2; h < 5; ++h) Put(s.hands[h], {MakeCard(2, h - 1)});
    EXPECT_TRUE(model->IsLost());
}

}  // namespace searchmodels_tests
