// The rules of play: legality, trick winners, the claim, the voids shown, the bidding order,
// the replay and the options.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>

#include "Card/spades/spadesstate.h"
#include "tests/Card/spades/spadestesttable.h"
#include "tests/support/apptestfixture.h"

namespace spadesstate_rules_tests {

using namespace spades_test;

// One bid for each seat, so the bidding is closed and the fixture's hand starts with the play; a
// test about bidding has to call NewHand first.
const int kBids[SPADES_NUM_PLAYERS] = {3, 3, 3, 3};

// The profile block the options are read from.
struct SpadesBlockHost : CardGameHost {
    // The block's own initializer zeroes it before this body runs, and the default options are
    // then written over the zeros. The state's option getters and setters work on this memory.
    SpadesBlockHost() { SpadesGameData().Write(block, sizeof block); }
    uint8_t* GetGameData() override { return block; }
    uint8_t block[SPADES_GAME_DATA_SIZE] = {};
};

// Gives each test a hand at trick 1 with the bids made and empty histories. Tests then write
// hands, tricks and the trick number straight into Live(), so each must set all the fields its
// question depends on.
class SpadesRulesTest : public dravo_test::AppSandboxTest {
protected:
    void SetUp() override {
        AppSandboxTest::SetUp();
        m_state.SetHost(&m_host);
        // East deals because the lead goes to the seat after the dealer, and NextSeat(East) is
        // South.
        StartPlay(m_state, SPADES_EAST, kBids);  // South leads
    }
    // Zeroes the reason first, so a code left by an earlier question can't pass for this one's.
    bool Legal(int seat, const char* card, int* reason) const {
        *reason = 0;
        return m_state.IsLegalPlay(seat, CardOf(card), reason, false);
    }
    // GetLegalPlays lists, in hand order, the cards IsLegalPlay takes.
    void ExpectLegalPlaysAsAsked(int seat) const {
        // Both lists are built as text, which compares count, order and content at once and prints
        // readably on failure. The space after each number keeps 1 and 2 apart from 12.
        std::string asked, listed;
        for (CardCode card : m_state.Live().m_aSeats[seat].m_aHand) {
            int reason = 0;
            if (card != EMPTY_CARD && m_state.IsLegalPlay(seat, card, &reason, true))
                asked += std::to_string(card) + " ";
        }
        // A full hand is the largest possible answer, so this size holds any list GetLegalPlays
        // returns.
        CardCode legal[SPADES_HAND_SIZE];
        const int count = m_state.GetLegalPlays(seat, legal);
        for (int i = 0; i < count; i++) listed += std::to_string(legal[i]) + " ";
        EXPECT_EQ(listed, asked) << "seat " << seat;
    }
    void Play(int seat, const char* card) { m_state.PlayCard(seat, CardOf(card)); }

    SpadesBlockHost m_host;
    SpadesState m_state;
};

// Each case builds a position, asks about one card of South's and then compares the whole list of
// legal plays with the single answers. Reason 1 is a spade lead refused before spades are broken,
// 2 a failure to follow suit, and 0 goes with a legal card.
TEST_F(SpadesRulesTest, LeadingAndFollowingFollowTheSpadesRules) {
    struct Case {
        const char* south;  // South's hand; South leads `lead` unless `led` is given
        const char* lead;
        const char* led;  // West's lead to which South follows, or null
        bool spadesBroken;
        bool legal;
        int reason;
    };
    const Case cases[] = {
        {"AS KS 2S", "2S", nullptr, false, true, 0},   // only spades: may lead one
        {"AS KS 2H", "AS", nullptr, false, false, 1},  // a heart held: not before broken
        {"AS KS 2H", "AS", nullptr, true, true, 0},    // broken
        {"AS KS 2H", "2H", nullptr, false, true, 0},   // any other lead
        {"AS 9H 2H", "AS", "5H", false, false, 2},     // holds the led suit: no spade
        {"AS 9H 2H", "9H", "5H", false, true, 0},      // follows
        {"AS 9C 2D", "AS", "5H", false, true, 0},      // void: a spade, broken or not
        {"AS 9C 2D", "9C", "5H", false, true, 0},      // void: any card
    };
    for (const Case& c : cases) {
        // With a card led, South deals so that West leads and South plays last; otherwise East
        // deals and South leads. The restart also drops the tricks and hands of the case before.
        StartPlay(m_state, c.led ? SPADES_SOUTH : SPADES_EAST, kBids);
        SetHand(m_state, SPADES_SOUTH, c.south);
        SetHand(m_state, SPADES_WEST, "5H 3S 4D");
        SetHand(m_state, SPADES_NORTH, "6C 7C 8C");
        SetHand(m_state, SPADES_EAST, "6D 7D 8D");
        // Breaking spades takes a finished trick in the history: East's 9S on a club lead. The
        // trick number must move to 2 for trick 1 to count as an earlier one.
        if (c.spadesBroken) {
            PutTrick(m_state, 1, SPADES_SOUTH, "2C", "3C", "4C", "9S");
            m_state.Live().m_nTrickNumber = 2;
        }
        if (c.led) {
            // West leads; the others follow round to South.
            m_state.Live().m_nLeader = SPADES_WEST;
            Play(SPADES_WEST, c.led);
            // North and East hold no hearts, so their discards are legal, and being a club and a
            // diamond they leave spades unbroken for South's turn.
            Play(SPADES_NORTH, "6C");
            Play(SPADES_EAST, "6D");
        }
        int reason = 0;
        EXPECT_EQ(Legal(SPADES_SOUTH, c.lead, &reason), c.legal) << c.south << " " << c.lead;
        EXPECT_EQ(reason, c.reason) << c.south << " " << c.lead;
        ExpectLegalPlaysAsAsked(SPADES_SOUTH);
    }
    // A dealt hand of thirteen spades, marked as a long suit, leads a spade at once.
    StartPlay(m_state, SPADES_EAST, kBids);
    SetHand(m_state, SPADES_SOUTH, "AS KS QS JS 10S 9S 8S 7S 6S 5S 4S 3S 2S");
    m_state.Live().m_aSeats[SPADES_SOUTH].m_bLongSuit = 1;
    int reason = 0;
    EXPECT_TRUE(Legal(SPADES_SOUTH, "2S", &reason));
    EXPECT_EQ(CountAsserts("false"), 0);
}

// AreSpadesBroken(false) looks at finished tricks and AreSpadesBroken(true) takes in the one on
// the table. The test asks both in the middle of a trick and again after it is recorded, when the
// answer from the history has changed.
TEST_F(SpadesRulesTest, AnOffSuitSpadeBreaksSpadesFromTheNextTrickOnly) {
    SetHand(m_state, SPADES_SOUTH, "5H AS KS");
    SetHand(m_state, SPADES_WEST, "2S 4D 5D");
    SetHand(m_state, SPADES_NORTH, "6H 6C 7C");
    SetHand(m_state, SPADES_EAST, "7H 6D 7D");
    Play(SPADES_SOUTH, "5H");
    // West has no heart, so the 2S is a legal discard and the first spade of the hand.
    Play(SPADES_WEST, "2S");
    EXPECT_FALSE(m_state.AreSpadesBroken(false));
    EXPECT_TRUE(m_state.AreSpadesBroken(true));
    EXPECT_TRUE(m_state.IsSpadeInCurrentTrickOnly());
    Play(SPADES_NORTH, "6H");
    Play(SPADES_EAST, "7H");
    // RecordTrick reads the cards the seats have on the table, so it must run before ClearTrick
    // takes them away. Neither is relied on to advance the trick number, which the test sets
    // itself.
    EXPECT_EQ(m_state.RecordTrick(), SPADES_WEST);
    m_state.ClearTrick();
    m_state.Live().m_nTrickNumber = 2;
    EXPECT_TRUE(m_state.AreSpadesBroken(false));
    EXPECT_FALSE(m_state.IsSpadeInCurrentTrickOnly());
    // The argument is excluded: before trick 2 lies trick 1 with its 2S, while before trick 1 lies
    // nothing.
    EXPECT_TRUE(m_state.WereSpadesPlayedBefore(2));
    EXPECT_FALSE(m_state.WereSpadesPlayedBefore(1));
}

TEST_F(SpadesRulesTest, TheTrickGoesToTheHighestSpadeOrElseTheHighestOfTheLedSuit) {
    struct Case {
        const char* cards[4];  // by seat; South leads
        int winner;
    };
    const Case cases[] = {
        {{"5H", "KH", "2H", "9H"}, SPADES_WEST},   // four hearts: the highest
        {{"AH", "KH", "2S", "9H"}, SPADES_NORTH},  // a low spade on a heart lead
        {{"AH", "3S", "9S", "9H"}, SPADES_NORTH},  // of two spades the higher
        {{"5H", "AD", "2H", "AC"}, SPADES_SOUTH},  // off-suit aces never win
    };
    for (const Case& c : cases) {
        CardCode cards[SPADES_NUM_PLAYERS];
        // The array goes by seat, not by order of play; the leader passed beside it tells which
        // card set the suit.
        for (int seat = 0; seat < SPADES_NUM_PLAYERS; seat++) cards[seat] = CardOf(c.cards[seat]);
        EXPECT_EQ(m_state.FindTrickWinner(SPADES_SOUTH, cards), c.winner) << c.cards[0] << c.cards[1];
    }
    const CardCode none[SPADES_NUM_PLAYERS] = {};
    // With no card played there is no winner. The call answers -1 and raises one assertion, which
    // the count below expects.
    EXPECT_EQ(m_state.FindTrickWinner(SPADES_SOUTH, none), -1);
    EXPECT_EQ(CountAsserts("false"), 1);
}

// South leads trick 6 with eight cards each, every spade left in its hand.
class SpadesClaimTest : public SpadesRulesTest {
protected:
    // The position is written, not played, so South is put on lead although East's 8S took trick
    // 5. Tricks 1 to 5 use up all the clubs and the spades from 2 to 8, and the four hands below
    // hold the other 32 cards. South's two top hearts and six remaining spades therefore win
    // whatever the others play.
    void SetUp() override {
        SpadesRulesTest::SetUp();
        PutTrick(m_state, 1, SPADES_SOUTH, "2C", "3C", "4C", "5C");
        PutTrick(m_state, 2, SPADES_EAST, "6C", "7C", "8C", "9C");
        PutTrick(m_state, 3, SPADES_EAST, "10C", "JC", "QC", "KC");
        PutTrick(m_state, 4, SPADES_EAST, "AC", "2S", "3S", "4S");
        PutTrick(m_state, 5, SPADES_EAST, "5S", "6S", "7S", "8S");
        m_state.Live().m_nTrickNumber = 6;
        m_state.Live().m_nLeader = SPADES_SOUTH;
        SetHand(m_state, SPADES_SOUTH, "AH KH AS KS QS JS 10S 9S");
        SetHand(m_state, SPADES_WEST, "2H 3H 4H 5H 6H 7H 8H 9H");
        SetHand(m_state, SPADES_NORTH, "10H JH QH 2D 3D 4D 5D 6D");
        SetHand(m_state, SPADES_EAST, "7D 8D 9D 10D JD QD KD AD");
    }
};

TEST_F(SpadesClaimTest, TheLeaderClaimsOnlyInTricksSixToTwelveWithTheOptionOnAndTheSpadesCovered) {
    EXPECT_TRUE(m_state.CanClaimTricks(SPADES_SOUTH));
    EXPECT_FALSE(m_state.CanClaimTricks(SPADES_WEST));  // not the leader
    m_state.SetFinishEarly(false);
    EXPECT_FALSE(m_state.CanClaimTricks(SPADES_SOUTH));
    // The option goes back on before the trick number changes, so that each refusal below has a
    // single cause. Tricks 5 and 13 lie just outside the range on either side.
    m_state.SetFinishEarly(true);
    m_state.Live().m_nTrickNumber = 5;
    EXPECT_FALSE(m_state.CanClaimTricks(SPADES_SOUTH));
    m_state.Live().m_nTrickNumber = 13;
    EXPECT_FALSE(m_state.CanClaimTricks(SPADES_SOUTH));
    // Back to a trick where a claim is allowed, so the refusal that follows can come only from the
    // cards.
    m_state.Live().m_nTrickNumber = 6;
    // A small spade elsewhere spoils the high hearts.
    SetHand(m_state, SPADES_SOUTH, "AH KH AS KS QS JS 10S 6D");
    // North gets South's 9S in exchange for the 6D, which keeps eight cards in each hand and the
    // deck whole.
    SetHand(m_state, SPADES_NORTH, "10H JH QH 2D 3D 4D 5D 9S");
    EXPECT_FALSE(m_state.HoldsOnlyWinners(SPADES_SOUTH));
    EXPECT_FALSE(m_state.CanClaimTricks(SPADES_SOUTH));
}

TEST_F(SpadesClaimTest, AClaimEndsTheHandWithTheClaimantWinningEveryRemainingTrick) {
    // The seats are copied before the claim, for the comparison of hands at the end.
    SpadesSeat hands[SPADES_NUM_PLAYERS];
    for (int seat = 0; seat < SPADES_NUM_PLAYERS; seat++) hands[seat] = m_state.Live().m_aSeats[seat];
    m_state.ClaimTricks(SPADES_SOUTH);
    // Trick number 14 is one past the last trick and marks the hand as finished, which is why
    // nobody is left to play or bid.
    EXPECT_EQ(m_state.GetTrickNumber(), 14);
    EXPECT_EQ(m_state.GetNextPlayer(), -1);
    EXPECT_EQ(m_state.GetNextBidder(), -1);
    for (int t = 6; t <= 13; t++) {
        EXPECT_EQ(m_state.GetTrick(t)->m_nLeader, SPADES_SOUTH) << t;
        EXPECT_EQ(m_state.GetTrickSummary(t, nullptr), SPADES_SOUTH) << t;
    }
    // East took tricks 1 to 5, so South's eight are exactly tricks 6 to 13.
    EXPECT_EQ(m_state.GetTricksWon(SPADES_SOUTH), 8);
    // The claim fills in the tricks but leaves the cards of each hand readable as they were, empty
    // slots included.
    for (int seat = 0; seat < SPADES_NUM_PLAYERS; seat++)
        for (int i = 0; i < SPADES_HAND_SIZE; i++)
            EXPECT_EQ(m_state.GetPlayerCard(seat, i), hands[seat].m_aHand[i]);
    EXPECT_EQ(CountAsserts("card != EMPTY_CARD"), 0);
}

// The arguments are the trick number, the seat asked about, the suit, the leader and the cards by
// seat. West's 2C on a heart shows it out of hearts but says nothing of clubs, and North's 9H
// follows suit.
TEST_F(SpadesRulesTest, ShowedOutInTrickReadsDiscardsAndForcedSpadeLeads) {
    const CardCode discard[] = {CardOf("5H"), CardOf("2C"), CardOf("9H"), CardOf("KH")};  // South led
    EXPECT_TRUE(m_state.ShowedOutInTrick(1, SPADES_WEST, HEARTS, SPADES_SOUTH, discard));
    EXPECT_FALSE(m_state.ShowedOutInTrick(1, SPADES_WEST, CLUBS, SPADES_SOUTH, discard));
    EXPECT_FALSE(m_state.ShowedOutInTrick(1, SPADES_NORTH, HEARTS, SPADES_SOUTH, discard));
    const CardCode spadeLead[] = {CardOf("5S"), CardOf("2S"), CardOf("9S"), CardOf("KS")};
    // Spades are unbroken in trick 1, so leading one is legal only from a hand of nothing but
    // spades. The lead thus shows South out of all three other suits at once, though not of
    // spades.
    for (int suit : {CLUBS, DIAMONDS, HEARTS})
        EXPECT_TRUE(m_state.ShowedOutInTrick(1, SPADES_SOUTH, suit, SPADES_SOUTH, spadeLead)) << suit;
    EXPECT_FALSE(m_state.ShowedOutInTrick(1, SPADES_SOUTH, SPADES, SPADES_SOUTH, spadeLead));
}

TEST_F(SpadesRulesTest, TheDealerBidsFirstAndTheSeatOnItsLeftLeads) {
    m_state.NewHand();
    m_state.Live().m_nDealer = SPADES_WEST;
    m_state.Live().m_nLeader = SPADES_NORTH;
    m_state.Live().m_nTrickNumber = 1;
    int order[4];
    for (int& seat : order) {
        seat = m_state.GetNextBidder();
        // The bid has to be stored before the next question, since GetNextBidder finds its seat by
        // looking at who has bid.
        m_state.Live().m_aSeats[seat].m_nBid = 2;
    }
    EXPECT_EQ(order[0], SPADES_WEST);
    EXPECT_EQ(order[1], SPADES_NORTH);
    EXPECT_EQ(order[2], SPADES_EAST);
    EXPECT_EQ(order[3], SPADES_SOUTH);
    EXPECT_EQ(m_state.GetNextBidder(), -1);
    // Once the bidding is closed the current player is the leader, North, and no longer the
    // dealer.
    EXPECT_EQ(m_state.GetCurrentPlayer(), SPADES_NORTH);
}

TEST_F(SpadesRulesTest, IsGameUnstartedUntilSouthBids) {
    // A separate state, because the fixture's own already has South's bid in it.
    SpadesState fresh;
    fresh.Init();
    EXPECT_TRUE(fresh.IsGameUnstarted());
    fresh.NewGame();
    fresh.Live().m_nTrickNumber = 1;
    for (int seat : {SPADES_WEST, SPADES_NORTH, SPADES_EAST}) fresh.Live().m_aSeats[seat].m_nBid = 3;
    EXPECT_TRUE(fresh.IsGameUnstarted());
    // A nil is stored as 0 and a missing bid as -1, so a bid of 0 must count as South having
    // started the game.
    fresh.Live().m_aSeats[SPADES_SOUTH].m_nBid = 0;
    EXPECT_FALSE(fresh.IsGameUnstarted());
    fresh.Live().m_aSeats[SPADES_SOUTH].m_nBid = -1;
    // South's bid is missing again, so only the hand number can make this answer false.
    fresh.Live().m_nHandNumber = 2;
    EXPECT_FALSE(fresh.IsGameUnstarted());
}

// Plays three tricks by hand, then replays to trick 1, which brings back the deal without bids,
// and to trick 4, which brings back the bids, three finished tricks and one card in each hand.
// EndReplay returns to the live position.
TEST_F(SpadesRulesTest, ReplayToTrickRestoresTheDealOrTheBidsAndTricksSoFar) {
    m_state.NewHand();
    m_state.Live().m_nTrickNumber = 1;
    SetHand(m_state, SPADES_SOUTH, "2C 2D 2H 2S");
    SetHand(m_state, SPADES_WEST, "3C 3D 3H 3S");
    SetHand(m_state, SPADES_NORTH, "4C 4D 4H 4S");
    SetHand(m_state, SPADES_EAST, "5C 5D 5H 5S");
    // This question has an effect: it takes the copy that the replay of trick 1 restores. It must
    // come after the hands are set and before the first bid is written.
    ASSERT_EQ(m_state.GetNextBidder(), SPADES_EAST);  // the dealer opens: the hand-start copy
    const int bids[] = {1, 0, 2, 1};
    for (int seat = 0; seat < SPADES_NUM_PLAYERS; seat++) {
        m_state.Live().m_aSeats[seat].m_nBid = static_cast<int8_t>(bids[seat]);
        m_state.Live().m_aSeats[seat].m_bDoubleNil = seat == SPADES_WEST;
    }
    // Three tricks of clubs, diamonds, hearts; East wins each and leads.
    const char* suits[] = {"C", "D", "H"};
    for (int t = 1; t <= 3; t++) {
        const std::string s = suits[t - 1];
        for (int seat = 0; seat < SPADES_NUM_PLAYERS; seat++) {
            // Trick 1 gives 2C, 3C, 4C and 5C from South round to East. All follow suit, so East's
            // 5 wins whoever leads.
            const std::string card = std::to_string(2 + seat) + s;
            m_state.Live().m_aSeats[seat].m_nCardPlayed = CardOf(card.c_str());
            RemoveCard(m_state.GetHand(seat), SPADES_HAND_SIZE, CardOf(card.c_str()));
        }
        EXPECT_EQ(m_state.RecordTrick(), SPADES_EAST);
        m_state.ClearTrick();
        m_state.Live().m_nTrickNumber = static_cast<int8_t>(t + 1);
    }
    const SpadesStateBlock live = m_state.Live();

    m_state.ReplayToTrick(1, true);
    EXPECT_EQ(m_state.GetTrickNumber(), 1);
    for (int seat = 0; seat < SPADES_NUM_PLAYERS; seat++) {
        EXPECT_EQ(m_state.GetBid(seat), -1);
        EXPECT_EQ(CountPackedCards(m_state.GetHand(seat), SPADES_HAND_SIZE), 4);
    }
    m_state.EndReplay();
    // Compares the seats byte for byte, so hands, bids and double nils must all come back from the
    // replay unchanged.
    EXPECT_EQ(std::memcmp(&m_state.Live().m_aSeats, &live.m_aSeats, sizeof live.m_aSeats), 0);

    m_state.ReplayToTrick(4, false);
    EXPECT_EQ(m_state.GetTrickNumber(), 4);
    EXPECT_EQ(m_state.GetLeader(), SPADES_EAST);
    for (int seat = 0; seat < SPADES_NUM_PLAYERS; seat++) {
        EXPECT_EQ(m_state.GetBid(seat), bids[seat]);
        EXPECT_EQ(m_state.GetPlayerCard(seat, 0), m_state.Live().m_aSeats[seat].m_aHand[0]);
        // Four cards were dealt and three played, which leaves each seat its spade.
        EXPECT_EQ(CountPackedCards(m_state.GetHand(seat), SPADES_HAND_SIZE), 1);
    }
    EXPECT_TRUE(m_state.IsDoubleNil(SPADES_WEST));
    EXPECT_EQ(m_state.GetTrickSummary(3, nullptr), SPADES_EAST);
    m_state.EndReplay();
}

TEST_F(SpadesRulesTest, TheTutorialReadsItsOwnScoresAndNoClaim) {
    struct TutorialHost : CardGameHost {
        uint8_t block[SPADES_GAME_DATA_SIZE] = {};
        bool tutorial = true;
        uint8_t* GetGameData() override { return block; }
        bool IsTutorialRunning() override { return tutorial; }
    } host;
    SpadesState state(&host);
    // The setters store their values even while the tutorial runs; the getters answer with the
    // tutorial's fixed ones. Switching the tutorial off below brings the stored values out without
    // setting them again.
    state.SetWinningScore(1000);
    state.SetLosingScore(-100);
    state.SetFinishEarly(true);
    EXPECT_EQ(state.GetWinningScore(), 500);
    EXPECT_EQ(state.GetLosingScore(), -300);
    EXPECT_FALSE(state.GetFinishEarly());
    host.tutorial = false;
    EXPECT_EQ(state.GetWinningScore(), 1000);
    EXPECT_EQ(state.GetLosingScore(), -100);
    EXPECT_TRUE(state.GetFinishEarly());
}

TEST_F(SpadesRulesTest, ATrickSummaryCutsALongNameToItsField) {
    struct NameHost : CardGameHost {
        std::string name = std::string(300, 'n');
        const char* GetPlayerName(int) override { return name.c_str(); }
    } host;
    m_state.SetHost(&host);
    PutTrick(m_state, 1, SPADES_SOUTH, "2C", "3C", "4C", "5C");
    m_state.Live().m_nTrickNumber = 2;
    // The extra bytes and the fill show a write past the field: the byte at SPADES_LINE_SIZE must
    // still be 'z' after a name of 300 letters.
    char text[SPADES_LINE_SIZE + 8];
    std::memset(text, 'z', sizeof text);
    EXPECT_EQ(m_state.GetTrickSummary(1, text), SPADES_EAST);
    EXPECT_EQ(std::strlen(text), static_cast<size_t>(SPADES_LINE_SIZE - 1));
    EXPECT_EQ(text[SPADES_LINE_SIZE], 'z');
    // The local host dies with this test body while the state lives on in the fixture, so the
    // pointer goes back to the fixture's host.
    m_state.SetHost(&m_host);
}

}  // namespace spadesstate_rules_tests
