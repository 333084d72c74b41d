// The Gin moves: the knock limit the up card sets, the up-card turns, refused moves, the stock
// run down with and without a knock, the end of a match by games, and the options the tutorial
// reads.
#include <gtest/gtest.h>

#include <vector>

#include "Card/gin/ginstate.h"
#include "tests/Card/gin/gintesttable.h"
#include "tests/support/apptestfixture.h"

namespace ginstate_rules_tests {

using namespace gin_test;

// Seat 0 is the human and seat 1 the AI. The block holds default game data from the start, so the
// options GinState reads through this host have values before a test sets any.
class RulesHost : public CardGameHost {
public:
    RulesHost() { GinGameData().Write(block, sizeof block); }
    uint8_t* GetGameData() override { return block; }
    bool IsTutorialRunning() override { return tutorial; }
    bool IsPlayerHuman(int seat) override { return seat == 0; }
    bool IsPlayerAI(int seat) override { return seat == 1; }

    uint8_t block[GIN_GAME_DATA_SIZE] = {};
    bool tutorial = false;
};

// As dealt, South melds AC 2C 3C and 9S 10S JS. North melds AD 2D 3D and 9H to QH, which leaves 4C
// 5C 6H as 15 points of deadwood.
const char* const kSouth = "AC 2C 3C 5D 6D 7H 8H 9S 10S JS";
const char* const kNorth = "AD 2D 3D 4C 5C 6H 9H 10H JH QH";

class GinRulesTest : public dravo_test::AppSandboxTest {
protected:
    // A dealt hand, South dealing (North to act first), up card `up` turned from the stock.
    void Deal(const char* up, int dealer = 0) {
        // KC stays on top of the stock, so the first stock draw in these tests is known. FillStock
        // has to come second because it skips the cards that the hands and piles already hold.
        StartHand(m_state, dealer, kSouth, kNorth, "KC", up, 1);
        FillStock(m_state, 0);
    }
    // The saved-game image stands for the whole saved state, so one comparison shows whether a
    // refused move altered any field that is saved.
    std::vector<uint8_t> Bytes() const {
        std::vector<uint8_t> bytes(GIN_STATE_BLOCK_SIZE);
        m_state.WriteSavedGame(bytes.data(), bytes.size());
        return bytes;
    }

    RulesHost m_host;
    // Declared after m_host, because it keeps the host's address: the host is built before it and
    // destroyed after it.
    GinState m_state{&m_host};
};

// In Oklahoma the up card's value is the limit: 7D gives 7, QH gives 10, and the ace gives 0, so
// only gin will do. Plain Gin gives 10 whatever card is turned.
TEST_F(GinRulesTest, TheUpCardSetsTheKnockLimitInOklahomaAndTenInPlainGin) {
    struct Case {
        int variant;
        const char* up;
        int limit;
    };
    const Case cases[] = {
        {GIN_VARIANT_OKLAHOMA, "7D", 7}, {GIN_VARIANT_OKLAHOMA, "AS", 0},   {GIN_VARIANT_OKLAHOMA, "QH", 10},
        {GIN_VARIANT_OKLAHOMA, "2C", 2}, {GIN_VARIANT_OKLAHOMA, "10S", 10}, {GIN_VARIANT_GIN, "AS", 10},
        {GIN_VARIANT_GIN, "4D", 10},
    };
    for (const Case& c : cases) {
        // The variant has to be set before the deal, since the limit is fixed when the up card is
        // turned.
        m_state.SetGinVariant(c.variant);
        Deal(c.up);
        EXPECT_EQ(m_state.GetKnockLimit(), c.limit) << c.up;
        EXPECT_EQ(m_state.Block().m_nUpCard, CardOf(c.up));
        EXPECT_EQ(m_state.GetTopDiscard(), CardOf(c.up));
        for (int seat = 0; seat < 2; seat++) EXPECT_EQ(m_state.Player(seat).m_nKnockTarget, c.limit) << c.up;
        // A new hand has no up card yet, so the limit drops to -1, while each seat's knock target
        // falls back to 10.
        m_state.NewHand();
        EXPECT_EQ(m_state.GetKnockLimit(), -1);
        for (int seat = 0; seat < 2; seat++) EXPECT_EQ(m_state.Player(seat).m_nKnockTarget, 10);
    }
}

// Taking the up card on turn 1 moves the count straight to 3, skipping the dealer's choice on turn
// 2. North's discard then makes it turn 4, where South may draw from the stock, a move refused on
// turn 2.
TEST_F(GinRulesTest, TheNonDealerWhoTakesTheUpCardLeavesTheDealerARegularTurn) {
    Deal("4H");
    EXPECT_EQ(m_state.GetCurrentPlayer(), 1);
    m_state.DrawFromDiscards(1);
    EXPECT_EQ(m_state.GetTurnNumber(), 3);
    EXPECT_EQ(m_state.Player(1).m_nDrawnCard, CardOf("4H"));
    // A card taken from the discards was seen by both seats, so it is recorded among North's known
    // cards.
    EXPECT_TRUE(HasCard(m_state.Player(1).m_aKnownCards, GIN_HAND_SIZE, CardOf("4H")));
    m_state.Discard(1, CardOf("QH"), false);
    EXPECT_EQ(m_state.GetTurnNumber(), 4);
    EXPECT_EQ(m_state.GetCurrentPlayer(), 0);
    EXPECT_EQ(m_state.Player(1).m_aDiscardHistory[0], CardOf("QH"));
    // Read before the draw, which takes this card off the stock.
    const CardCode top = m_state.GetTopOfStock();
    m_state.DrawFromStock(0);
    EXPECT_EQ(m_state.CountHand(0), 11);
    EXPECT_EQ(m_state.Player(0).m_nDrawnCard, top);
}

TEST_F(GinRulesTest, BothPassingGivesTurnThreeToTheNonDealer) {
    Deal("KH");
    m_state.Pass(1);
    EXPECT_EQ(m_state.GetTurnNumber(), 2);
    EXPECT_EQ(m_state.GetCurrentPlayer(), 0);
    m_state.Pass(0);
    EXPECT_EQ(m_state.GetTurnNumber(), 3);
    EXPECT_EQ(m_state.GetCurrentPlayer(), 1);
    // The non-dealer may now draw from either pile.
    m_state.DrawFromDiscards(1);
    // A draw on a regular turn does not advance the count; the discard that follows does.
    EXPECT_EQ(m_state.GetTurnNumber(), 3);
    EXPECT_EQ(m_state.CountHand(1), 11);
}

TEST_F(GinRulesTest, MovesOutOfTurnOrInTheWrongStateAreRefusedAndChangeNothing) {
    struct Case {
        const char* what;
        int turn;
        bool drawFirst;  // the seat to play draws before the refused move
        // The lambdas capture nothing, so they convert to plain function pointers and work only on
        // the state passed in.
        void (*move)(GinState&);
    };
    const Case cases[] = {
        {"stock on turn 1", 1, false, [](GinState& s) { s.DrawFromStock(1); }},
        {"stock on turn 2", 2, false, [](GinState& s) { s.DrawFromStock(0); }},
        {"pass on turn 3", 3, false, [](GinState& s) { s.Pass(1); }},
        {"draw out of turn", 3, false, [](GinState& s) { s.DrawFromStock(0); }},
        {"discard with ten cards", 3, false, [](GinState& s) { s.Discard(1, CardOf("QH"), false); }},
        {"second draw", 3, true, [](GinState& s) { s.DrawFromDiscards(1); }},
        {"knock with too much deadwood", 3, true, [](GinState& s) { s.Discard(1, CardOf("QH"), true); }},
    };
    for (const Case& c : cases) {
        WriteSettings("");
        Deal("KH");
        // The turn and the seat to play are forced rather than played up to. Turn 2 belongs to the
        // dealer, seat 0; turns 1 and 3 belong to seat 1.
        m_state.Block().m_nTurnNumber = c.turn;
        m_state.Block().m_nCurrentPlayer = c.turn == 2 ? 0 : 1;
        if (c.drawFirst) m_state.DrawFromStock(1);
        // Taken after the optional draw, so that only the refused move can make a difference. In
        // the knock case North has drawn KC, and dropping QH leaves 4 + 5 + 6 + 10 = 25, over the
        // limit.
        const std::vector<uint8_t> before = Bytes();
        c.move(m_state);
        EXPECT_EQ(Bytes(), before) << c.what;
        EXPECT_EQ(CountAsserts("false"), 1) << c.what;
    }
}

TEST_F(GinRulesTest, TheStockRunDownTiesTheHandWithOrWithoutAKnock) {
    for (bool knock : {false, true}) {
        // North holds a gin hand but for the card it draws; three cards stay in the stock.
        StartHand(m_state, 0, kSouth, "AD 2D 3D 4C 5C 6C 9H 10H JH KD", "7S 8S QD", "4S", 3);
        // Leaving out 52 cards means no fillers are added, so the stock is just 7S 8S QD with QD
        // on top.
        FillStock(m_state, 52);
        ASSERT_EQ(m_state.CountStock(), 3);
        m_state.DrawFromStock(1);
        EXPECT_EQ(m_state.CountStock(), 2);
        EXPECT_FALSE(m_state.IsHandOver());
        // With two cards left in the stock, the discard ends the hand and not the draw. Throwing
        // QD leaves KD as the only deadwood, so the knock is accepted and recorded, yet the hand
        // still has no winner.
        m_state.Discard(1, CardOf("QD"), knock);
        EXPECT_TRUE(m_state.IsHandOver()) << knock;
        EXPECT_EQ(m_state.GetHandWinner(), -1) << knock;
        EXPECT_EQ(m_state.GetKnocker(), knock ? 1 : -1);
    }
}

TEST_F(GinRulesTest, AMatchOfThreeGamesEndsWhenTheGamesWonAddUpToThree) {
    m_state.SetGinMatchKind(GIN_MATCH_BYGAMES);
    m_state.SetGinMatchGames(3);
    m_state.NewMatch();
    // The games of both seats are added together: 2 + 0 leaves the match open and 2 + 1 ends it,
    // though neither seat has won three.
    m_state.Player(0).m_nGamesWon = 2;
    m_state.Player(1).m_nGamesWon = 0;
    EXPECT_FALSE(m_state.IsMatchOver());
    m_state.Player(1).m_nGamesWon = 1;
    EXPECT_TRUE(m_state.IsMatchOver());
    m_state.Player(0).m_nMatchTotal = 300;
    m_state.Player(1).m_nMatchTotal = 400;
    EXPECT_EQ(m_state.GetMatchWinner(), 1);
    m_state.Player(1).m_nMatchTotal = 300;
    EXPECT_EQ(m_state.GetMatchWinner(), 1);  // equal totals: seat 0 did not win
    m_state.Player(0).m_nMatchTotal = 301;
    EXPECT_EQ(m_state.GetMatchWinner(), 0);

    // The totals now stand at 301 and 300, so the same state is also a finished match when played
    // to 300 points. NewMatch clears them and restarts the game, hand and turn counters at 1.
    m_state.SetGinMatchKind(GIN_MATCH_BYPOINTS);
    m_state.SetGinMatchPoints(300);
    EXPECT_TRUE(m_state.IsMatchOver());
    m_state.NewMatch();
    EXPECT_FALSE(m_state.IsMatchOver());
    EXPECT_EQ(m_state.Block().m_nGameNumber, 1);
    EXPECT_EQ(m_state.Block().m_nHandNumber, 1);
    EXPECT_EQ(m_state.GetTurnNumber(), 1);
}

TEST_F(GinRulesTest, TheTutorialPlaysPlainGinToFiveHundredWhateverTheProfileSays) {
    m_state.SetGinVariant(GIN_VARIANT_OKLAHOMA);
    m_state.SetGinMatchKind(GIN_MATCH_BYGAMES);
    m_state.SetGinMatchPoints(1000);
    // The tutorial flag is consulted when an option is read and the stored options are not
    // overwritten, so they reappear once the flag is cleared.
    m_host.tutorial = true;
    EXPECT_EQ(m_state.GetGinVariant(), GIN_VARIANT_GIN);
    EXPECT_EQ(m_state.GetGinMatchKind(), GIN_MATCH_BYPOINTS);
    EXPECT_EQ(m_state.GetGinMatchPoints(), 500);
    // Under the stored Oklahoma variant this up card would set a limit of 7.
    Deal("7D");
    EXPECT_EQ(m_state.GetKnockLimit(), 10);
    m_host.tutorial = false;
    EXPECT_EQ(m_state.GetGinVariant(), GIN_VARIANT_OKLAHOMA);
    EXPECT_EQ(m_state.GetGinMatchKind(), GIN_MATCH_BYGAMES);
    EXPECT_EQ(m_state.GetGinMatchPoints(), 1000);
}

// IsGameOver also answers true while the human has made no choice in the match. A pass by the AI
// seat alone does not count, so when South deals it stays true until South has passed too.
TEST_F(GinRulesTest, NothingIsAtStakeUntilTheFirstUpCardChoiceIsMade) {
    EXPECT_TRUE(m_state.IsGameOver());  // no match yet
    Deal("KH", 1);                      // North deals, South chooses first
    EXPECT_TRUE(m_state.IsGameOver());
    m_state.Pass(0);
    // The human passed: that is a decision made.
    EXPECT_FALSE(m_state.IsGameOver());
    Deal("KH", 0);
    m_state.Pass(1);
    EXPECT_TRUE(m_state.IsGameOver());
    m_state.Pass(0);
    EXPECT_FALSE(m_state.IsGameOver());
}

TEST_F(GinRulesTest, TheDrawnCardTakesItsSortedPlaceAfterTheDiscard) {
    Deal("KH");
    m_state.Pass(1);
    m_state.Pass(0);
    m_state.DrawFromStock(1);
    // The drawn card waits in the eleventh slot, index 10, until the turn's discard is made. Once
    // AD is gone the others close up, and KC sorts to index 9 as the highest of ten.
    EXPECT_EQ(m_state.Player(1).m_aHand[10], CardOf("KC"));
    m_state.Discard(1, CardOf("AD"), false);
    m_state.SortDrawnCard(1);
    EXPECT_EQ(m_state.Player(1).m_aHand[9], CardOf("KC"));
    EXPECT_EQ(m_state.Player(1).m_aHand[0], CardOf("2D"));
}

}  // namespace ginstate_rules_tests
