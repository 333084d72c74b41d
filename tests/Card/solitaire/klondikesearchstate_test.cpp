// Klondike's winnable-deal model: the deal and its record, the draw modes, redeals, the rule
// and usefulness tests, moves, and found deals that replay to a win.
#include "Card/solitaire/klondikesearchstate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "tests/support/apptestfixture.h"

namespace klondikesearchstate_tests {

using Pile = std::vector<std::pair<CardCode, bool>>;  // bottom first, with the face-up flag

// Short names for the draw and redeal pairs: a move from kStock to kWaste draws, and one from
// kWaste to kStock turns the waste back into the stock.
constexpr int kStock = KlondikeSearchState::kStock;
constexpr int kWaste = KlondikeSearchState::kWaste;

// Each test works on a fresh model and edits its state directly, so a position can be laid out
// card by card and then put to one rule. The coins are declared before the model and so are
// destroyed after it, which keeps the pointer given in SetUp valid for the model's whole life.
class KlondikeSearchTest : public dravo_test::AppSandboxTest {
protected:
    void SetUp() override {
        AppSandboxTest::SetUp();
        m_model = std::make_unique<KlondikeSearchState>();
        // ChoicesOverSeeds reseeds m_coins between calls, so the model has to draw from this very
        // object for the seeds to matter.
        m_model->SetCoins(&m_coins);
    }
    // An empty table with the given options.
    KlondikePosition& Empty(int numDraw, int maxResets) {
        // NewDeal comes first because it sets the draw count and the redeal limit; the resets
        // below then remove the cards it dealt. The reference returned is to the model's one
        // state, so a second call also changes what an earlier reference shows.
        m_model->NewDeal(numDraw, maxResets);
        KlondikePosition& s = m_model->state;
        s.stock.Reset(STACK_STOCK, true);
        s.waste.Reset(STACK_WASTE, true);
        for (SolStack& hand : s.hands) hand.Reset(STACK_HAND, false);
        for (SolStack& foundation : s.foundations) foundation.Reset(STACK_FOUNDATION, true);
        return s;
    }
    // Writes cards and flags straight into the slots, which is how a pile can start with face-down
    // cards. It clears nothing above the last card given, so the stack has to be empty beforehand.
    static void Lay(SolStack& stack, const Pile& cards) {
        for (size_t i = 0; i < cards.size(); ++i) {
            stack.cards[i] = cards[i].first;
            stack.faceUp[i] = cards[i].second ? 1 : 0;
        }
    }
    // Pushes in the order given, so the last card listed ends on top and, in the stock, is the
    // first one drawn.
    static void Put(SolStack& stack, std::initializer_list<CardCode> cards) {
        for (CardCode card : cards) stack.Push(card);
    }
    // Plays the position out as a try does (up to the cap); returns the moves made.
    std::vector<std::pair<int, int>> PlayOut(int cap = 200) {
        std::vector<std::pair<int, int>> made;
        // The cap ends the loop even in a position where redeals have no limit and nothing ever
        // plays. Both end tests run before each choice, so ChooseMove is not asked for a move in a
        // finished position.
        for (int i = 0; i < cap && !m_model->IsLost() && !m_model->IsWon(); ++i) {
            SolSearchMove move{};
            m_model->ChooseMove(move);
            m_model->ApplyMove(move);
            made.emplace_back(move.from, move.to);
        }
        return made;
    }
    // The moves the choice makes from this position over many coin streams.
    std::vector<std::pair<int, int>> ChoicesOverSeeds() {
        std::vector<std::pair<int, int>> choices;
        // ChooseMove is not followed by ApplyMove, so all 32 seeds are asked about the same
        // position and only the coins differ. A choice that depends on chance thus has many
        // occasions to show its alternatives.
        for (uint64_t seed = 1; seed <= 32; ++seed) {
            m_coins.SetSeed(seed);
            SolSearchMove move{};
            m_model->ChooseMove(move);
            choices.emplace_back(move.from, move.to);
        }
        return choices;
    }

    // A fixed seed makes the tests that do not reseed repeat exactly.
    SolSearchCoins m_coins{7};
    std::unique_ptr<KlondikeSearchState> m_model;
};

TEST_F(KlondikeSearchTest, TheDealAndItsRecord) {
    m_model->NewDeal(3, -1);
    const KlondikePosition& s = m_model->state;
    for (int p = 0; p < 7; ++p) {
        ASSERT_EQ(s.hands[p].Size(), p + 1);
        // Only the last slot of a pile is face up: pile 2 has the flags 0, 0, 1.
        for (int slot = 0; slot <= p; ++slot) EXPECT_EQ(s.hands[p].faceUp[slot], slot == p) << p << slot;
    }
    // The seven piles take 1 + 2 + ... + 7 = 28 cards, which leaves 52 - 28 = 24.
    EXPECT_EQ(s.stock.Size(), 24);
    EXPECT_EQ(s.waste.Size(), 0);
    for (const SolStack& foundation : s.foundations) EXPECT_EQ(foundation.Size(), 0);

    m_model->RecordDeal();
    // Row by row across the piles that reach it, then the stock from its top.
    EXPECT_EQ(s.deal[0], s.hands[0].CardAt(0));
    // Row 0 crosses all seven piles and fills entries 0 to 6. Row 1 starts at pile 1 and fills 7
    // to 12, so row 2 starts at entry 13 with pile 2, and the single card of row 6 is entry 27.
    EXPECT_EQ(s.deal[6], s.hands[6].CardAt(0));
    EXPECT_EQ(s.deal[7], s.hands[1].CardAt(1));
    EXPECT_EQ(s.deal[13], s.hands[2].CardAt(2));
    EXPECT_EQ(s.deal[27], s.hands[6].CardAt(6));
    EXPECT_EQ(s.deal[28], s.stock.Top());
    EXPECT_EQ(s.deal[51], s.stock.CardAt(0));
    // Sorting both lists takes the order out of the comparison, so equality means that the record
    // holds each of the 52 cards exactly once.
    std::vector<CardCode> cards(s.deal, s.deal + kSolSearchDealSize);
    std::sort(cards.begin(), cards.end());
    std::vector<CardCode> pack;
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        for (int rank = 1; rank <= KING; ++rank) pack.push_back(MakeCard(rank, suit));
    std::sort(pack.begin(), pack.end());
    EXPECT_EQ(cards, pack);
    EXPECT_EQ(CountInLog("Assert:"), 0);
}

TEST_F(KlondikeSearchTest, DrawModes) {
    struct Case {
        bool three, one, oneOne, money;
        int numDraw, maxResets;
    };
    // A negative maxResets stands for no limit. The last two rows fix the edge cases: with no flag
    // set the result is draw one without redeals, and with both one and oneOne set, one decides,
    // giving 0 redeals and not 1.
    const Case cases[] = {
        {true, false, false, false, 3, -1}, {false, true, false, false, 1, 0},
        {false, false, true, false, 1, 1},  {false, false, false, true, 3, 2},
        {false, false, false, false, 1, 0}, {false, true, true, false, 1, 0},
    };
    for (const Case& c : cases) {
        // No case expects a draw count of 0, so a call that left numDraw unwritten would fail.
        int numDraw = 0, maxResets = 0;
        KlondikeSearchState::GetDrawMode(c.three, c.one, c.oneOne, c.money, numDraw, maxResets);
        EXPECT_EQ(numDraw, c.numDraw) << c.three << c.one << c.oneOne << c.money;
        EXPECT_EQ(maxResets, c.maxResets) << c.three << c.one << c.oneOne << c.money;
    }
}

TEST_F(KlondikeSearchTest, DrawThreeWithFewerLeftTurnsWhatIsLeft) {
    KlondikePosition& s = Empty(3, -1);
    const CardCode a = MakeCard(5, CLUBS), b = MakeCard(9, HEARTS);
    // The nine lies on top of the five, so it is turned first and ends at the bottom of the waste,
    // with the five above it.
    Put(s.stock, {a, b});
    m_model->ApplyMove({kStock, kWaste});
    EXPECT_EQ(s.stock.Size(), 0);
    ASSERT_EQ(s.waste.Size(), 2);
    EXPECT_EQ(s.waste.CardAt(0), b);
    EXPECT_EQ(s.waste.Top(), a);
    // The draw counts as one move however many cards it turns.
    EXPECT_EQ(s.numMoves, 1);
}

TEST_F(KlondikeSearchTest, RedealsAsTheLimitAllowsInTheOrderOfThePassBefore) {
    const CardCode a = MakeCard(5, CLUBS), b = MakeCard(9, HEARTS), c = MakeCard(7, SPADES);
    struct Case {
        int maxResets;
        int redeals;
    };
    // None of the three cards is an ace or a king and the tableau is empty, so nothing can be
    // played and the whole game consists of draws and redeals.
    for (const Case& t : {Case{0, 0}, Case{1, 1}, Case{2, 2}}) {
        KlondikePosition& s = Empty(1, t.maxResets);
        Put(s.stock, {a, b, c});
        const auto made = PlayOut();
        EXPECT_EQ(std::count(made.begin(), made.end(), std::make_pair(kWaste, kStock)), t.redeals)
            << t.maxResets;
        EXPECT_EQ(s.numResets, t.redeals);
        EXPECT_TRUE(m_model->IsLost());
        // Each pass takes three draws, and there is one pass more than there are redeals. With a
        // limit of 2 that is 3 * 3 draws + 2 redeals = 11 moves.
        EXPECT_EQ(made.size(), static_cast<size_t>(3 * (t.redeals + 1) + t.redeals));
    }
    // No redeal allowed: lost as soon as the stock is spent and nothing plays.
    KlondikePosition& s = Empty(1, 0);
    Put(s.waste, {a, b, c});
    EXPECT_TRUE(m_model->IsLost());

    // The card drawn first before is drawn first again.
    KlondikePosition& r = Empty(1, -1);
    Put(r.stock, {a, b, c});
    // The draws take c, b and a in turn, so the waste holds c at the bottom and a on top. The
    // redeal has to reverse that pile to bring c back to the top of the stock.
    for (int i = 0; i < 3; ++i) m_model->ApplyMove({kStock, kWaste});
    m_model->ApplyMove({kWaste, kStock});
    EXPECT_EQ(r.stock.Top(), c);
    EXPECT_EQ(r.stock.CardAt(0), a);
    EXPECT_EQ(r.waste.Size(), 0);
    EXPECT_EQ(r.numResets, 1);
}

TEST_F(KlondikeSearchTest, AKingMovesOnlyOffFaceDownCards) {
    const CardCode king = MakeCard(KING, SPADES);
    KlondikePosition& s = Empty(1, 0);
    // In moves the tableau piles are numbered from 3, so hands[0] is pile 3, hands[1] is pile 4
    // and hands[6] is pile 9.
    Lay(s.hands[0], {{king, true}});
    Put(s.stock, {MakeCard(5, CLUBS)});
    Put(s.waste, {MakeCard(9, HEARTS)});
    // Whether a move is legal and whether it is useful are separate questions. The king may go to
    // the empty pile 4, but pile 3 would then be the empty one and nothing would have changed, so
    // the choice has to fall on the draw for every seed.
    EXPECT_EQ(m_model->FindMovableCard(3, 4), king);
    EXPECT_FALSE(m_model->IsUsefulHandMove(3, 4));
    for (const auto& move : ChoicesOverSeeds()) EXPECT_EQ(move, std::make_pair(kStock, kWaste));

    Empty(1, 0);
    // The king now covers a face-down card, so moving it turns that card up. The stock stays empty
    // here, which also removes the draw as an alternative.
    Lay(s.hands[0], {{MakeCard(2, HEARTS), false}, {king, true}});
    Put(s.waste, {MakeCard(9, HEARTS)});
    EXPECT_TRUE(m_model->IsUsefulHandMove(3, 4));
    for (const auto& move : ChoicesOverSeeds()) {
        EXPECT_EQ(move.first, 3);
        // Piles 4 to 9 are all empty, yet only the first or the last of them is accepted as the
        // king's target.
        EXPECT_TRUE(move.second == 4 || move.second == 9) << move.second;
    }
}

TEST_F(KlondikeSearchTest, ATableauMoveMustGainSomething) {
    const CardCode eight = MakeCard(8, HEARTS);
    struct Case {
        Pile source;
        bool useful;
    };
    // In each case the eight of hearts could go from pile 3 onto the nine of spades on pile 4.
    // Only what lies under the eight differs, and that alone decides whether the move is useful.
    const Case cases[] = {
        {{{MakeCard(9, CLUBS), true}, {eight, true}}, false},  // nothing gained
        {{{MakeCard(3, CLUBS), false}, {eight, true}}, true},  // turns a card up
        {{{eight, true}}, true},                               // empties the pile
        {{{MakeCard(1, CLUBS), true}, {eight, true}}, true},   // frees an ace
    };
    for (const Case& c : cases) {
        KlondikePosition& s = Empty(1, 0);
        Lay(s.hands[0], c.source);
        Lay(s.hands[1], {{MakeCard(9, SPADES), true}});
        // The five and the queen of diamonds find no black six or black king to go on, so they
        // cannot be played themselves. The card in the stock leaves a draw as the alternative when
        // the tableau move is rejected.
        Put(s.stock, {MakeCard(5, DIAMONDS)});
        Put(s.waste, {MakeCard(12, DIAMONDS)});
        EXPECT_EQ(m_model->IsUsefulHandMove(3, 4), c.useful) << c.source.size();
        // The ace goes home first; otherwise the move is chosen exactly when it gains.
        if (GetRank(c.source[0].first) == 1) continue;
        for (const auto& move : ChoicesOverSeeds())
            EXPECT_EQ(move == std::make_pair(3, 4), c.useful) << c.source.size() << " " << move.first;
    }
}

TEST_F(KlondikeSearchTest, ARunMovesWholeAndTheNewTopTurnsUp) {
    KlondikePosition& s = Empty(1, 0);
    const CardCode hidden = MakeCard(2, DIAMONDS);
    Lay(s.hands[0], {{hidden, false},
                     {MakeCard(9, CLUBS), true},
                     {MakeCard(8, HEARTS), true},
                     {MakeCard(7, SPADES), true}});
    Lay(s.hands[1], {{MakeCard(10, DIAMONDS), true}});
    // The move names only the two piles; which cards travel follows from the position. Here the
    // nine fits the ten, so the three face-up cards go together and keep their order.
    m_model->ApplyMove({3, 4});
    ASSERT_EQ(s.hands[1].Size(), 4);
    EXPECT_EQ(s.hands[1].CardAt(1), MakeCard(9, CLUBS));
    EXPECT_EQ(s.hands[1].Top(), MakeCard(7, SPADES));
    ASSERT_EQ(s.hands[0].Size(), 1);
    // Turning the uncovered card up is part of the same move, so no separate entry appears in the
    // move list.
    EXPECT_EQ(s.hands[0].faceUp[0], 1);
    // A move between one pile and itself asserts and is kept in the list.
    m_model->ApplyMove({4, 4});
    EXPECT_EQ(CountAsserts("move->from != move->to"), 1);
    EXPECT_EQ(s.numMoves, 2);
}

TEST_F(KlondikeSearchTest, WonTestAndTheMoveListLimit) {
    KlondikePosition& s = Empty(3, -1);
    // The foundations are filled directly with suits 1 to 4, while stock, waste and tableau stay
    // empty.
    for (int f = 0; f < 4; ++f)
        for (int rank = 1; rank <= KING; ++rank) s.foundations[f].Push(MakeCard(rank, f + 1));
    EXPECT_TRUE(m_model->IsWon());
    // A won table also tests as lost, since nothing is left to play. A caller therefore cannot
    // take IsLost to mean that the game was not won and has to ask IsWon as well.
    EXPECT_TRUE(m_model->IsLost());
    // With the list full, ApplyMove drops the move altogether: neither the move count nor the
    // redeal count changes, and nothing is asserted.
    s.numMoves = kSolSearchMaxMoves;
    m_model->ApplyMove({kWaste, kStock});
    EXPECT_EQ(s.numMoves, kSolSearchMaxMoves);
    EXPECT_EQ(s.numResets, 0);
    EXPECT_EQ(CountInLog("Assert:"), 0);
}

// Every found deal, dealt again from its record into a fresh model and replayed with its
// recorded moves, ends won; one seed gives one search.
TEST_F(KlondikeSearchTest, FoundDealsReplayToAWinAndRepeatFromTheSeeds) {
    struct Mode {
        int numDraw, maxResets;
    };
    for (const Mode mode : {Mode{3, -1}, Mode{3, 2}, Mode{1, 1}}) {
        auto search = [&](std::vector<std::vector<CardCode>>& deals) {
            // The application's generator and the coins are both put back to fixed seeds at the
            // start of each search. Without that the second search would go on from where the
            // first one stopped and the two lists could not match.
            m_app.GetRandom()->SetSeed(777);
            SolSearchCoins coins(99);
            auto model = std::make_unique<KlondikeSearchState>();
            model->SetCoins(&coins);
            model->NewDeal(mode.numDraw, mode.maxResets);
            int won = 0;
            // Four wins are enough, and the bound on the tries keeps the loop finite if wins are
            // rare.
            for (int tries = 0; tries < 3000 && won < 4; ++tries) {
                if (!model->Run()) continue;
                ++won;
                // The deal is copied out at once because the same model runs again on the next
                // try.
                deals.emplace_back(model->state.deal, model->state.deal + kSolSearchDealSize);
                // The replay model is given no coins: it applies recorded moves and never has to
                // choose one.
                auto replay = std::make_unique<KlondikeSearchState>();
                // NewDeal sets the draw count and the redeal limit for the replay, and
                // DealRecorded then puts the recorded cards in place of the ones just dealt. The
                // order matters, since a later NewDeal would deal other cards.
                replay->NewDeal(mode.numDraw, mode.maxResets);
                replay->DealRecorded(model->state.deal);
                for (int i = 0; i < model->state.numMoves; ++i) replay->ApplyMove(model->state.moves[i]);
                EXPECT_TRUE(replay->IsWon()) << mode.numDraw << " " << mode.maxResets << " try " << tries;
                // A limited mode may use no more redeals than its limit; the mode without one is
                // held to 101.
                EXPECT_LE(replay->state.numResets, mode.maxResets < 0 ? 101 : mode.maxResets);
            }
            // Without this a search that found nothing would pass, as the checks above run only
            // for wins.
            EXPECT_GT(won, 0) << mode.numDraw << " " << mode.maxResets;
        };
        std::vector<std::vector<CardCode>> first, second;
        search(first);
        search(second);
        EXPECT_EQ(first, second);
    }
    EXPECT_EQ(CountInLog("Assert:"), 0);
}

}  // namespace klondikesearchstate_tests
