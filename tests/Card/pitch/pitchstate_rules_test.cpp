// The Pitch rules: bids under the dealer options, the smudge, trump by the first card, the
// legality reasons, show-outs, the four points, the set bidder, the stop at the winning score,
// the hand order and the replay.
#include <gtest/gtest.h>

#include <string>

#include "Card/pitch/pitchstate.h"
#include "tests/Card/pitch/pitchtesttable.h"
#include "tests/support/apptestfixture.h"

namespace pitchstate_rules_tests {

using namespace pitch_test;

// Plays fixed deals through PitchState and checks bids, legality, trick taking, scoring, sorting
// and replay. The usual path is to deal hands written as card text, enter the bids with BidAround,
// play cards with Play or PlayAll, and read the outcome from the getters or straight from the live
// block. That order matters, because the bids decide who leads and the first card led names trump.
// The options live as bytes in the host's block, which the state reads through its host, so a test
// can change them through the setters or in the bytes themselves.
class OptionsHost : public CardGameHost {
public:
    // The block's own initialiser runs before this body, so the zeroes do not overwrite the
    // default options written here.
    OptionsHost() { PitchGameData().Write(block, sizeof block); }
    uint8_t* GetGameData() override { return block; }
    uint8_t block[PITCH_GAME_DATA_SIZE] = {};
};

// The test framework builds a new fixture for each test, so options and scores never carry over
// between tests. Within one test they do unless a call resets them.
class PitchRulesTest : public dravo_test::AppSandboxTest {
protected:
    // Sets all three options on every call. Leaving out the last argument puts the winning score
    // back to 11.
    void SetOptions(bool mustBid, bool mayMatch, int winning = 11) {
        state.SetDealerMustBid(mustBid);
        state.SetDealerMayMatch(mayMatch);
        state.SetWinningScore(winning);
    }
    // Dealer east: the bidding goes south, west, north, east.
    void Deal(const char* south, const char* west, const char* north, const char* east) {
        // With east dealing, the bidding order is also the seat order, south 0 to east 3. The four
        // values of a bids array can therefore be read either way: the third is north's.
        StartHand(state, PITCH_EAST, south, west, north, east);
    }

    // Must stay declared before the state, which takes its address when it is built and is
    // destroyed first.
    OptionsHost host;
    PitchState state{&host};
};

TEST_F(PitchRulesTest, AllPassGivesTheHandToTheDealersLeftWithNoPoints) {
    Deal("2C 3C 4C 5C 6C 7C", "2D 3D 4D 5D 6D 7D", "2H 3H 4H 5H 6H 7H", "2S 3S 4S 5S 6S 7S");
    // -1 means that nobody has bid yet. After four passes the high bidder is a real seat, so
    // AllPassed is needed to tell that hand from one with a bid.
    EXPECT_EQ(state.GetHighBidder(), -1);
    const int bids[] = {0, 0, 0, 0};
    BidAround(state, bids);
    EXPECT_EQ(state.GetHighBidder(), PITCH_SOUTH);
    EXPECT_TRUE(state.AllPassed());
    // The hand ends without a card being played, so IsHandOver cannot be taken to mean that six
    // tricks were played.
    EXPECT_TRUE(state.IsHandOver());
    for (int seat = 0; seat < 4; seat++) EXPECT_EQ(state.GetHandPoints(seat), 0);
    EXPECT_EQ(state.Live().m_nLastEvent, PITCH_EVENT_BID);
    EXPECT_EQ(state.Live().m_nLastEventSeat, PITCH_EAST);
}

TEST_F(PitchRulesTest, ASmudgeEndsTheBiddingAndTheBidderLeads) {
    Deal("2C 3C 4C 5C 6C 7C", "2D 3D 4D 5D 6D 7D", "2H 3H 4H 5H 6H 7H", "2S 3S 4S 5S 6S 7S");
    state.SetBid(state.GetNextBidder(), 2, true);
    state.SetBid(state.GetNextBidder(), PITCH_BID_SMUDGE, true);
    EXPECT_TRUE(state.IsBiddingOver());
    // North and east were never asked, yet their bids read 0. The smudge closes the round by
    // recording the remaining seats as passes.
    EXPECT_EQ(state.GetBid(PITCH_NORTH), 0);
    EXPECT_EQ(state.GetBid(PITCH_EAST), 0);
    EXPECT_EQ(state.GetHighBidder(), PITCH_WEST);
    EXPECT_EQ(state.GetLeader(), PITCH_WEST);
    EXPECT_EQ(state.GetCurrentPlayer(), PITCH_WEST);
}

TEST_F(PitchRulesTest, TheFirstCardNamesTrumpAndLeavesOnlyTheBiddersBid) {
    Deal("2C 3C 4C 5C 6C 7C", "2D 3D 4D 5D 6D 7D", "2H 3H 4H 5H 6H 7H", "2S 3S 4S 5S 6S 7S");
    // East's 4 beats 2 and 3. Once the 5S is led, the 2 and the 3 are cleared to 0, so after that
    // the bids no longer show what the losing seats said.
    const int bids[] = {2, 3, 0, 4};
    BidAround(state, bids);
    EXPECT_EQ(state.GetLeader(), PITCH_EAST);
    Play(state, "5S");
    EXPECT_EQ(state.GetTrump(), SPADES);
    EXPECT_EQ(state.Live().m_nLastEvent, PITCH_EVENT_TRUMP);
    for (int seat = 0; seat < 3; seat++) EXPECT_EQ(state.GetBid(seat), 0) << seat;
    EXPECT_EQ(state.GetBid(PITCH_EAST), 4);
}

TEST_F(PitchRulesTest, LegalBidsUnderEachDealerOption) {
    struct Case {
        bool mustBid, mayMatch;
        int standing;  // south's bid before the dealer, others passing; 0 none
        int bid;
        bool legal;
    };
    // Without options the dealer passes or goes higher: over a 2, a 3 is legal and another 2 is
    // not. Matching allows an equal bid but no lower one, so 2 over 3 fails. Must-bid takes away
    // the pass, even when a bid is standing. A bid of 1 is refused in every row that tries it.
    const Case cases[] = {
        {false, false, 2, 0, true},  {false, false, 2, 2, false}, {false, false, 2, 3, true},
        {false, false, 0, 1, false}, {false, true, 2, 2, true},   {false, true, 2, 0, true},
        {false, true, 3, 2, false},  {true, false, 0, 0, false},  {true, false, 0, 2, true},
        {true, false, 2, 2, false},  {true, false, 2, 3, true},   {true, true, 2, 2, true},
        {true, true, 2, 0, false},   {true, true, 4, 4, true},    {true, true, 0, 1, false},
    };
    for (const Case& c : cases) {
        SetOptions(c.mustBid, c.mayMatch);
        Deal("2C 3C 4C 5C 6C 7C", "2D 3D 4D 5D 6D 7D", "2H 3H 4H 5H 6H 7H", "2S 3S 4S 5S 6S 7S");
        // A standing value of 0 is entered as south's pass, so those rows reach the dealer with
        // nobody having bid.
        state.SetBid(PITCH_SOUTH, c.standing, true);
        state.SetBid(PITCH_WEST, 0, true);
        state.SetBid(PITCH_NORTH, 0, true);
        // IsLegalBid takes no seat and judges the bid for whoever is next, so the case means
        // nothing unless that is the dealer.
        ASSERT_EQ(state.FindNextBidder(), PITCH_EAST);
        EXPECT_EQ(state.IsLegalBid(c.bid), c.legal)
            << c.mustBid << c.mayMatch << " standing " << c.standing << " bid " << c.bid;
    }
    // Before the dealer every seat bids as without the options.
    SetOptions(true, true);
    Deal("2C 3C 4C 5C 6C 7C", "2D 3D 4D 5D 6D 7D", "2H 3H 4H 5H 6H 7H", "2S 3S 4S 5S 6S 7S");
    // West is now next and is not the dealer: although both options are on, it may pass and may
    // not match the 2.
    state.SetBid(PITCH_SOUTH, 2, true);
    EXPECT_TRUE(state.IsLegalBid(0));
    EXPECT_FALSE(state.IsLegalBid(2));
}

TEST_F(PitchRulesTest, ADealerWhoMatchesTakesTheBid) {
    SetOptions(false, true);
    Deal("2C 3C 4C 5C 6C 7C", "2D 3D 4D 5D 6D 7D", "2H 3H 4H 5H 6H 7H", "2S 3S 4S 5S 6S 7S");
    // South and the dealer both bid 3. The later, equal bid wins, so comparing the bids strictly
    // would wrongly leave the hand with south.
    const int bids[] = {3, 0, 0, 3};
    BidAround(state, bids);
    EXPECT_EQ(state.GetHighBidder(), PITCH_EAST);
    EXPECT_EQ(state.GetLeader(), PITCH_EAST);
}

TEST_F(PitchRulesTest, IllegalPlaysGiveTheirReasons) {
    struct Case {
        const char* follower;  // west's hand
        const char* lead;      // south's lead
        const char* card;      // west's card
        int reason;
    };
    // Reasons depend on what west holds. With a club and a heart against a club lead, a spade
    // breaks both choices; with a club and no heart it fails to follow suit; against a heart lead
    // it fails to follow trump. Trumping is legal even while holding the led suit, and a seat void
    // in that suit may discard although it holds a trump.
    const Case cases[] = {
        {"2C 3H 4S 5D 6D 7D", "9C", "4S", PITCH_ILLEGAL_FOLLOWSUITORTRUMP},
        {"2C 4S 5S 5D 6D 7D", "9C", "4S", PITCH_ILLEGAL_FOLLOWSUIT},
        {"2H 4S 5S 5D 6D 7D", "9H", "4S", PITCH_ILLEGAL_FOLLOWTRUMP},
        {"2C 3H 4S 5D 6D 7D", "9C", "3H", PITCH_LEGAL},
        {"3H 4S 5S 5D 6D 7D", "9C", "4S", PITCH_LEGAL},
    };
    // Hearts are trump; south leads the case's card and west answers.
    for (const Case& c : cases) {
        Deal("9H 9C AC KC QC 8C", c.follower, "2S 3S 6S 7S 8S 9S", "2D 3D 4D 8D 9D 10D");
        const int bids[] = {2, 0, 0, 0};
        BidAround(state, bids);
        // Left unset, the first card led would name trump, and a lead of 9C would make clubs trump
        // instead of hearts.
        state.Live().m_cTrump = HEARTS;  // trump as if named earlier
        state.Live().m_cLeader = PITCH_SOUTH;
        state.PlayCard(PITCH_SOUTH, CardOf(c.lead), false);
        int reason = -1;
        // The reason is compared for legal cards as well, so IsLegalPlay has to set it on both
        // outcomes.
        EXPECT_EQ(state.IsLegalPlay(PITCH_WEST, CardOf(c.card), &reason), c.reason == PITCH_LEGAL)
            << c.follower << " " << c.card;
        EXPECT_EQ(reason, c.reason) << c.follower << " " << c.card;
        // GetLegalPlays lists, in hand order, the cards IsLegalPlay takes; none for a seat not
        // to play.
        std::string asked, listed;
        // Played or unfilled slots hold EMPTY_CARD and must be skipped before a card is asked
        // about. A null reason pointer is accepted here.
        for (CardCode card : state.Live().m_aSeat[PITCH_WEST].m_awHand)
            if (card != EMPTY_CARD && state.IsLegalPlay(PITCH_WEST, card, nullptr))
                asked += std::to_string(card) + " ";
        CardCode legal[PITCH_HAND_SIZE];
        const int count = state.GetLegalPlays(PITCH_WEST, legal);
        for (int i = 0; i < count; i++) listed += std::to_string(legal[i]) + " ";
        EXPECT_EQ(listed, asked) << c.follower;
        EXPECT_EQ(state.GetLegalPlays(PITCH_NORTH, legal), 0) << c.follower;
    }
}

TEST_F(PitchRulesTest, AVoidSeatShowsOutUnlessItTrumps) {
    Deal("9C 8C 7C 6C 5C 4C", "2H 4H 5D 6D 7D 3C", "AH 3H 6S 7S 8S 9S", "2D 3D 4D 8D 9D 10D");
    // North wins the bid and leads. Play then passes to east, south and west.
    const int bids[] = {0, 0, 2, 0};
    BidAround(state, bids);
    Play(state, "AH");  // north names hearts
    Play(state, "3D");  // east shows out of hearts
    Play(state, "4C");  // south too
    Play(state, "2H");
    EXPECT_TRUE(state.HasShownOut(PITCH_EAST, HEARTS));
    EXPECT_TRUE(state.HasShownOut(PITCH_SOUTH, HEARTS));
    EXPECT_FALSE(state.HasShownOut(PITCH_WEST, HEARTS));
    EXPECT_EQ(state.GetSuitLedCount(HEARTS), 1);
    // North leads spades: east and south discard and show out; west trumps and does not.
    Play(state, "6S");
    Play(state, "8D");
    Play(state, "5C");
    // West holds no spade but is not marked, because a seat may trump while still holding the led
    // suit. The trump proves nothing about its spades, whereas a discard does. The same card wins
    // the trick and gives west the lead.
    Play(state, "4H");
    EXPECT_EQ(state.GetLeader(), PITCH_WEST);
    EXPECT_TRUE(state.HasShownOut(PITCH_EAST, SPADES));
    EXPECT_TRUE(state.HasShownOut(PITCH_SOUTH, SPADES));
    EXPECT_FALSE(state.HasShownOut(PITCH_WEST, SPADES));
}

// A contract is met when the bidder's points reach the bid. With AH the only heart dealt, north
// takes High, Low and Game: 3 points make a bid of 2, but the same cards lose 5 on a smudge, which
// needs all four. When JH and 2H are there too, the four points and the smudge's extra one give 5.
// In the last case High and Low give only 2 against a bid of 4, so the score is -4.
TEST_F(PitchRulesTest, TheFourPointsAndTheBiddersContract) {
    struct Case {
        const char* name;
        int bid;  // north's bid; north leads and names trump
        const char* hands[4];
        const char* play;  // 24 cards from north's lead
        // The seat that won each point, or -1 when nobody did, as with an undealt jack or a tie
        // for Game.
        int high, low, jack, game;
        int scores[4];
        int event;
    };
    // North takes every trick unless the play says otherwise; the tables list the point
    // winners and the scores after the hand from all at 0.
    const Case cases[] = {
        {"the lone trump scores High and Low; the undealt jack nobody",
         2,
         {"9C 8C 7C 6C 5C 4C", "2S 3S 4S 5S 6S 7S", "AH KS QS JS 10S 9S", "2D 3D 4D 5D 6D 7D"},
         "AH 2D 4C 2S KS 3D 5C 3S QS 4D 6C 4S JS 5D 7C 5S 10S 6D 8C 6S 9S 7D 9C 7S",
         PITCH_NORTH,
         PITCH_NORTH,
         -1,
         PITCH_NORTH,
         {0, 0, 3, 0},
         PITCH_EVENT_MADE},
        {"a smudge with the jack undealt is set",
         5,
         {"9C 8C 7C 6C 5C 4C", "2S 3S 4S 5S 6S 7S", "AH KS QS JS 10S 9S", "2D 3D 4D 5D 6D 7D"},
         "AH 2D 4C 2S KS 3D 5C 3S QS 4D 6C 4S JS 5D 7C 5S 10S 6D 8C 6S 9S 7D 9C 7S",
         PITCH_NORTH,
         PITCH_NORTH,
         -1,
         PITCH_NORTH,
         {0, 0, -5, 0},
         PITCH_EVENT_SET},
        {"a made smudge adds a fifth point",
         5,
         {"9C 8C 7C 6C 5C 4C", "2S 3S 4S 5S 6S 7S", "AH JH 2H 10S 9S 8S", "2D 3D 4D 5D 6D 7D"},
         "AH 2D 4C 2S JH 3D 5C 3S 2H 4D 6C 4S 10S 5D 7C 5S 9S 6D 8C 6S 8S 7D 9C 7S",
         PITCH_NORTH,
         PITCH_NORTH,
         PITCH_NORTH,
         PITCH_NORTH,
         {0, 0, 5, 0},
         PITCH_EVENT_MADE},
        {"a set bidder loses the bid and credits nobody; tied Game to nobody",
         4,
         {"10C 8C 7C 6C 5C 4C", "2S 3S 4S 5S 6S 7S", "AH 2H 9D 8D 2C 3C", "10D 3D 4D 5D 6D 7D"},
         // North takes both trumps; east and south each take a ten.
         "AH 3D 4C 2S 2H 7D 5C 3S 9D 10D 6C 4S 4D 7C 5S 8D 2C 5D 10C 6S 8C 7S 3C 6D",
         PITCH_NORTH,
         PITCH_NORTH,
         -1,
         -1,
         {0, 0, -4, 0},
         PITCH_EVENT_SET},
    };
    for (const Case& c : cases) {
        // The state is shared by all the cases while the expected scores count from 0, so the deal
        // has to clear the last result. Otherwise the second case would end at 3 - 5 = -2.
        Deal(c.hands[0], c.hands[1], c.hands[2], c.hands[3]);
        const int bids[] = {0, 0, c.bid, 0};
        BidAround(state, bids);
        PlayAll(state, c.play);
        // The trick number stands at 7 after six tricks. Stopping here keeps a play list that went
        // wrong from being scored as a whole hand.
        ASSERT_EQ(state.GetTrickNumber(), 7) << c.name;
        ASSERT_TRUE(state.IsHandOver()) << c.name;
        state.ScoreHand();
        EXPECT_EQ(state.Live().m_nHighWinner, c.high) << c.name;
        EXPECT_EQ(state.Live().m_nLowWinner, c.low) << c.name;
        EXPECT_EQ(state.Live().m_nJackWinner, c.jack) << c.name;
        EXPECT_EQ(state.Live().m_nGameWinner, c.game) << c.name;
        for (int seat = 0; seat < 4; seat++)
            EXPECT_EQ(state.GetScore(seat), c.scores[seat]) << c.name << seat;
        EXPECT_EQ(state.Live().m_nLastEvent, c.event) << c.name;
        // The event belongs to the bidder whether the contract was made or set.
        EXPECT_EQ(state.Live().m_nLastEventSeat, PITCH_NORTH) << c.name;
    }
}

TEST_F(PitchRulesTest, AtSevenASeatOnSixTakingHighWinsBeforeTheRest) {
    SetOptions(false, false, 7);
    Deal("9C 8C 7C 6C 5C 4C", "2S 3S 4S 5S 6S 7S", "AH JH 2H 10S 9S 8S", "2D 3D 4D 5D 6D 7D");
    // Set after the deal, which starts the scores at 0.
    state.Live().m_aSeat[PITCH_NORTH].m_cScore = 6;
    state.Live().m_aSeat[PITCH_SOUTH].m_cScore = 5;
    const int bids[] = {0, 0, 3, 0};
    BidAround(state, bids);
    PlayAll(state, "AH 2D 4C 2S JH 3D 5C 3S 2H 4D 6C 4S 10S 5D 7C 5S 9S 6D 8C 6S 8S 7D 9C 7S");
    state.ScoreHand();
    EXPECT_EQ(state.GetScore(PITCH_NORTH), 7);
    EXPECT_EQ(state.Live().m_nHighWinner, PITCH_NORTH);
    // North holds all four points and would reach 10. High is credited first and lifts 6 to 7,
    // which ends the game, so Low, Jack and Game are never awarded and stay at -1. The event is
    // the end of the game, not a made bid.
    EXPECT_EQ(state.Live().m_nLowWinner, -1);
    EXPECT_EQ(state.Live().m_nJackWinner, -1);
    EXPECT_EQ(state.Live().m_nGameWinner, -1);
    EXPECT_EQ(state.Live().m_nLastEvent, PITCH_EVENT_GAMEOVER);
    EXPECT_EQ(state.GetMatchWinner(), PITCH_NORTH);
}

TEST_F(PitchRulesTest, TricksRaiseTheirEventExceptTheSixth) {
    Deal("9C 8C 7C 6C 5C 4C", "2S 3S 4S 5S 6S 7S", "AH JH 2H 10S 9S 8S", "2D 3D 4D 5D 6D 7D");
    const int bids[] = {0, 0, 2, 0};
    BidAround(state, bids);
    const char* tricks[] = {"AH 2D 4C 2S", "JH 3D 5C 3S", "2H 4D 6C 4S", "10S 5D 7C 5S", "9S 6D 8C 6S"};
    for (const char* trick : tricks) {
        PlayAll(state, trick);
        EXPECT_EQ(state.Live().m_nLastEvent, PITCH_EVENT_TRICK) << trick;
        EXPECT_EQ(state.Live().m_nLastEventSeat, PITCH_NORTH) << trick;
        // Cleared after each trick, so the next one has to raise the event again and the sixth can
        // be seen to raise nothing.
        state.Live().m_nLastEvent = PITCH_EVENT_NONE;
    }
    PlayAll(state, "8S 7D 9C 7S");
    EXPECT_EQ(state.Live().m_nLastEvent, PITCH_EVENT_NONE);
}

TEST_F(PitchRulesTest, TheHandIsSortedLongestSuitFirstWithColoursAlternating) {
    struct Case {
        const char* hand;
        // Alternating colours outranks length. In the first row hearts are the longest suit, but
        // they are the only red one, so they stand between the single spade and the two clubs.
        const char* sorted;
    };
    // SortCardsInSuitOrder puts the first suit of the order last, ranks rising within a suit.
    const Case cases[] = {
        {"2H 3C 4H 5S 6H 7C", "5S 2H 4H 6H 3C 7C"},
        {"2H 3C 4D 5S 6H 7D", "5S 2H 6H 3C 4D 7D"},
        {"AS 3S 4H 5H 6D 7C", "6D 7C 4H 5H 3S AS"},
    };
    for (const Case& c : cases) {
        Deal(c.hand, "", "", "");
        // Sorts the seat's own hand in place, so the cards are read back from the state
        // afterwards.
        state.SortHand(state.GetHand(PITCH_SOUTH), PITCH_HAND_SIZE, PITCH_SOUTH);
        std::string text;
        for (int i = 0; i < PITCH_HAND_SIZE; i++) {
            char buffer[CARD_TEXT_SIZE];
            const CardCode card = state.GetHand(PITCH_SOUTH)[i];
            GetCardText(buffer, GetRank(card), GetSuit(card), false);
            // The separator goes before every card but the first. One side has to be a
            // std::string, since two C strings cannot be joined with a plus.
            text += (i ? " " : "") + std::string(buffer);
        }
        EXPECT_EQ(text, c.sorted) << c.hand;
    }
}

TEST_F(PitchRulesTest, AReplayReentersTheBidsWithoutTheLegalityCheck) {
    Deal("9C 8C 7C 6C 5C 4C", "2S 3S 4S 5S 6S 7S", "AH JH 2H 10S 9S 8S", "2D 3D 4D 5D 6D 7D");
    state.GetNextBidder();  // the hand-start copy before anyone bids
    const int bids[] = {0, 0, 3, 0};
    BidAround(state, bids);
    // Under dealer-must-bid the dealer's recorded pass is one the rules would refuse now.
    SetOptions(true, false);
    ASSERT_FALSE(state.IsLegalBid(0) && state.FindNextBidder() == PITCH_EAST);
    ASSERT_EQ(CountAsserts("false"), 0);
    PlayAll(state, "AH 2D 4C 2S JH 3D 5C 3S");
    // A copy rather than a reference: the replay rewrites the live block, and the position from
    // before it is needed for the comparison after EndReplay.
    const PitchStateBlock played = state.Live();
    // Stops at the start of trick 2 with the recorded bids entered again: trump is named, north
    // has the four cards of the first trick and each hand is down to five.
    state.ReplayToTrick(2, false);
    // Still no assertion after the replay, so re-entering east's recorded pass did not go through
    // the check that must-bid would now fail.
    EXPECT_EQ(CountAsserts("false"), 0);
    EXPECT_EQ(state.GetTrickNumber(), 2);
    EXPECT_EQ(state.GetBid(PITCH_NORTH), 3);
    EXPECT_EQ(state.GetBid(PITCH_EAST), 0);
    EXPECT_EQ(state.GetTrump(), HEARTS);
    EXPECT_EQ(state.GetLeader(), PITCH_NORTH);
    EXPECT_EQ(state.GetTakenCardCount(PITCH_NORTH), 4);
    EXPECT_EQ(state.GetHandSize(PITCH_SOUTH), 5);
    // Returns to the point where play stood, two tricks in, so north has eight cards again.
    state.EndReplay();
    EXPECT_EQ(state.GetTrickNumber(), played.m_cTrickNumber);
    EXPECT_EQ(state.GetTakenCardCount(PITCH_NORTH), 8);
    // Trick 1 rebid: the dealt hands with nobody bid.
    state.ReplayToTrick(1, true);
    EXPECT_EQ(state.FindNextBidder(), PITCH_SOUTH);
    EXPECT_EQ(state.GetHandSize(PITCH_NORTH), 6);
}

// The options are read from the block's bytes as they are now: written behind the rules' back,
// damaged, or another player's block.
TEST_F(PitchRulesTest, TheOptionsFollowTheBlockWhereverItChanges) {
    EXPECT_EQ(state.GetWinningScore(), 11);
    PitchGameData data;
    data.m_cWinningScore = 21;
    data.m_bDealerMayMatch = 1;
    // Writes the bytes without calling a setter. The state sees the change at once, which rules
    // out keeping a copy of the options.
    data.Write(host.block, sizeof host.block);
    EXPECT_EQ(state.GetWinningScore(), 21);
    EXPECT_TRUE(state.GetDealerMayMatch());
    // Byte 1 holds the winning score. An unknown value reads as 11, and the other options in the
    // block keep their values.
    host.block[1] = 9;  // no winning score the options offer
    EXPECT_EQ(state.GetWinningScore(), 11);
    OptionsHost other;
    state.SetHost(&other);
    EXPECT_FALSE(state.GetDealerMayMatch());
    // Moves the state back before the local host goes out of scope, and shows that matching is
    // still on in the first block.
    state.SetHost(&host);
    EXPECT_TRUE(state.GetDealerMayMatch());
}

}  // namespace pitchstate_rules_tests
