// Pinochle trick play and scoring on set positions: who wins, what is legal, claims, the hand's
// score with the set rule, and the end of the game.
#include <gtest/gtest.h>

#include "Card/pinochle/pinochlegame.h"
#include "tests/Card/pinochle/pinochletesthooks.h"

namespace pinochleplay_tests {

using pinochle_test::DriverHooks;
using pinochle_test::GiveHand;
using pinochle_test::SetUpTable;

class PinochlePlayTest : public ::testing::Test {
protected:
    void Table(int type, int trump) {
        SetPinochleGameType(hooks.m_block, type);
        SetUpTable(game, trump);
    }
    // The player plays the card of the text from his hand.
    void Play(int player, const char* text) {
        // A text names a rank and suit, not one card object, so with equal copies in the hand
        // FindCard decides which is played. A missing card ends this helper only, not the test
        // that called it.
        int rank = 0;
        int suit = 0;
        pinochle_test::CardOf(text, &rank, &suit);
        PinochleCard* card = game.GetPlayer(player)->hand->FindCard(rank, suit);
        ASSERT_NE(card, nullptr) << text;
        game.GetPlayer(player)->PlayCard(card);
    }
    // Whether the card of the text in the player's hand may be played, and the reason if not.
    bool Legal(int player, const char* text, int* reason) {
        // Nothing is played here, so a test can ask about a card without changing the trick. The
        // check is EXPECT because gtest's fatal assertions need a function that returns void.
        int rank = 0;
        int suit = 0;
        pinochle_test::CardOf(text, &rank, &suit);
        const PinochleCard* card = game.GetPlayer(player)->hand->FindCard(rank, suit);
        EXPECT_NE(card, nullptr) << text;
        return game.MayPlay(card, reason);
    }

    // The game receives the address of the hooks, so they have to be declared first.
    DriverHooks hooks{PGT_TEAMAUCTION};
    PinochleGame game{&hooks};
};

TEST_F(PinochlePlayTest, OfTwoEqualCardsTheFirstPlayedWinsAndATrumpBeatsTheLead) {
    Table(PGT_TEAMAUCTION, SPADES);
    GiveHand(game, 0, "AH");
    GiveHand(game, 1, "AH");
    GiveHand(game, 2, "9H");
    GiveHand(game, 3, "9S");
    Play(0, "AH");
    Play(1, "AH");
    // The winner is asked for in the middle of the trick, so GetTrickWinner has to work on the
    // cards played so far. Player 1's equal ace does not displace player 0's.
    EXPECT_EQ(game.GetTrickWinner(), game.GetPlayer(0));
    Play(2, "9H");
    Play(3, "9S");
    EXPECT_EQ(game.GetTrickWinner(), game.GetPlayer(3));
    EXPECT_TRUE(game.IsTrickComplete());
}

TEST_F(PinochlePlayTest, FollowersMustFollowBeatAndTrumpAsTheRulesSay) {
    struct Case {
        const char* name;
        const char* lead;    // played by player 0
        const char* second;  // played by player 1, or empty
        const char* hand;    // the next player's hand
        const char* card;
        bool legal;
        int reason;
    };
    const Case cases[] = {
        {"must follow", "10H", "", "9H AC", "AC", false, PINOCHLE_MUST_FOLLOW},
        {"must beat the lead", "10H", "", "AH 9H", "9H", false, PINOCHLE_MUST_BEAT},
        {"beating is enough", "10H", "", "AH 9H", "AH", true, 0},
        {"no need to beat once trumped", "10H", "9S", "AH 9H", "9H", true, 0},
        {"void must trump", "10H", "", "9S AC", "AC", false, PINOCHLE_MUST_TRUMP},
        {"void trumps under a trump", "10H", "KS", "9S AC", "9S", true, 0},
        {"void must beat a trump when able", "10H", "KS", "9S AS", "9S", false, PINOCHLE_MUST_BEAT_TRUMP},
        {"void of both plays anything", "10H", "KS", "AC", "AC", true, 0},
    };
    // A hand that cannot follow must trump, and must go over an earlier trump if it can: against
    // KS, 9S is legal when it is the only trump but refused beside AS. Once a heart lead has been
    // trumped, a follower with hearts no longer has to beat it, so 9H is legal beside AH.
    for (const Case& c : cases) {
        Table(PGT_TEAMAUCTION, SPADES);
        GiveHand(game, 0, c.lead);
        Play(0, c.lead);
        int next = 1;
        // With no second card, player 1 is the one tested, directly after the lead. Otherwise he
        // plays it and the test moves on to player 2.
        if (*c.second) {
            GiveHand(game, 1, c.second);
            Play(1, c.second);
            next = 2;
        }
        GiveHand(game, next, c.hand);
        int reason = -1;
        EXPECT_EQ(Legal(next, c.card, &reason), c.legal) << c.name;
        // The reason is compared only for a refusal; for a legal card its content is left open.
        if (!c.legal) {
            EXPECT_EQ(reason, c.reason) << c.name;
        }
    }
}

TEST_F(PinochlePlayTest, TwoHandPlaysFreelyWhileTheStockLastsThenFollowsAndBeatsOnlyTrumpLeads) {
    struct Case {
        int trick;
        const char* lead;
        const char* hand;
        const char* card;
        bool legal;
    };
    // Two hands of 12 leave 24 cards, drawn two per trick, so the stock lasts through trick 12 and
    // the strict rules start at 13. From then on 9H may be played under a 10H lead with AH in
    // hand, but 9S may not under a 10S lead with AS in hand, because only a trump lead has to be
    // beaten.
    const Case cases[] = {
        {12, "10H", "AH 9H KS", "KS", true}, {13, "10H", "AH 9H KS", "KS", false},
        {13, "10H", "AH 9H KS", "9H", true}, {13, "10S", "AS 9S", "9S", false},
        {13, "10H", "9S AC", "AC", false},   {24, "10S", "AS 9S", "AS", true},
    };
    for (const Case& c : cases) {
        Table(PGT_TWOHANDPINOCHLE, SPADES);
        game.trickNumber = static_cast<int16_t>(c.trick);
        GiveHand(game, 0, c.lead);
        Play(0, c.lead);
        GiveHand(game, 1, c.hand);
        int reason = 0;
        EXPECT_EQ(Legal(1, c.card, &reason), c.legal) << c.trick << " " << c.lead << " " << c.card;
    }
}

TEST_F(PinochlePlayTest, AClaimIsOfferedOnlyToALeaderHoldingEveryWinnerInTheLastTricks) {
    struct Case {
        int type;
        int first;
        int last;
    };
    // Hands have 12, 20 and 24 tricks here. Each window covers the seven tricks before the final
    // one, which is itself excluded since nothing is left to shorten: 5 to 11, 13 to 19 and 17 to
    // 23.
    for (const Case& c :
         {Case{PGT_TEAMAUCTION, 5, 11}, Case{PGT_DOUBLEPACK, 13, 19}, Case{PGT_TWOHANDPINOCHLE, 17, 23}}) {
        Table(c.type, SPADES);
        GiveHand(game, 0, "AS AH");
        GiveHand(game, 1, "9H 10C");
        // The loop runs to 24 for each variation, so trick numbers past the end of a 12 or 20
        // trick hand must be refused too.
        for (int trick = 1; trick <= 24; ++trick) {
            game.trickNumber = static_cast<int16_t>(trick);
            EXPECT_EQ(game.MayClaimRest(0), trick >= c.first && trick <= c.last)
                << c.type << " trick " << trick;
        }
        game.trickNumber = static_cast<int16_t>(c.first);
        EXPECT_FALSE(game.MayClaimRest(1));  // not the leader
        GiveHand(game, 1, "10S");            // a trump against his ace of hearts
        EXPECT_FALSE(game.MayClaimRest(0));
    }
    Table(PGT_TEAMAUCTION, SPADES);
    GiveHand(game, 0, "AS");
    // Trick 6 lies inside the window and the ace of trumps cannot be beaten, so the finish-early
    // option is what decides the refusal.
    game.trickNumber = 6;
    SetPinochleFinishEarly(hooks.m_block, false);
    EXPECT_FALSE(game.MayClaimRest(0));
    SetPinochleFinishEarly(hooks.m_block, true);
}

TEST_F(PinochlePlayTest, TheHandScoreKeepsMeldOnlyWithCountersAndSetsAShortBidder) {
    struct Case {
        const char* name;
        int type;
        int bid;  // player 0 the high bidder; 0 for none
        int meld[4];
        int counters[4];
        int score[4];
    };
    const Case cases[] = {
        {"partners share meld", PGT_TEAMPINOCHLE, 0, {50, 20, 30, 0}, {100, 60, 100, 60}, {180, 80, 180, 80}},
        {"no counters loses the meld",
         PGT_TEAMPINOCHLE,
         0,
         {50, 20, 30, 0},
         {250, 0, 250, 0},
         {330, 0, 330, 0}},
        {"bid met", PGT_TEAMAUCTION, 250, {100, 0, 50, 0}, {100, 150, 100, 150}, {250, 150, 250, 150}},
        {"bid missed", PGT_TEAMAUCTION, 260, {100, 0, 50, 0}, {100, 150, 100, 150}, {-260, 150, -260, 150}},
        {"alone", PGT_FOURHANDPINOCHLE, 0, {50, 20, 30, 40}, {100, 0, 150, 0}, {150, 0, 180, 0}},
    };
    // Partners' melds are added together, while the counters entered for each partner are already
    // the team's total. In the first case 50 and 30 meld with 100 counters give 180, not 280. A
    // side without counters loses its meld, so 20 becomes 0. A missed bid of 260 costs both
    // partners 260 and wipes out their 150 meld and 100 counters, while the opponents keep their
    // 150. Playing alone, each score uses only the player's own meld and counters.
    for (const Case& c : cases) {
        Table(c.type, SPADES);
        if (c.bid) {
            game.highBidder = 0;
            game.GetPlayer(0)->bid = static_cast<int16_t>(c.bid);
        }
        for (int i = 0; i < 4; ++i) {
            game.GetPlayer(i)->meldPoints = static_cast<int16_t>(c.meld[i]);
            game.GetPlayer(i)->countersTaken = static_cast<int16_t>(c.counters[i]);
            // Starting from 100 shows that ScoreHand adds to the running score; after the missed
            // bid it goes down to -160.
            game.GetPlayer(i)->gameScore = 100;
        }
        if (c.bid) {
            // Player 2 is asked although player 0 made the bid, because the result belongs to the
            // team. Their 150 meld and 100 counters reach exactly 250, which is enough for a bid
            // of 250 but not for 260.
            EXPECT_EQ(game.HasMadeBid(game.GetPlayer(2)), c.bid <= 250) << c.name;
        }
        game.ScoreHand();
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(game.GetPlayer(i)->handScore, c.score[i]) << c.name << " " << i;
            EXPECT_EQ(game.GetPlayer(i)->gameScore, 100 + c.score[i]) << c.name << " " << i;
        }
    }
}

TEST_F(PinochlePlayTest, TheGameEndsAboveItsLimitAndATieCountsNoWin) {
    Table(PGT_TEAMAUCTION, SPADES);
    // Reaching the limit ends the game, and one player's score is enough: 999 plays on and 1000
    // stops. The double pack has its own limit, 3550.
    game.GetPlayer(1)->gameScore = 999;
    EXPECT_FALSE(game.IsGameOver());
    game.GetPlayer(1)->gameScore = 1000;
    EXPECT_TRUE(game.IsGameOver());
    Table(PGT_DOUBLEPACK, SPADES);
    game.GetPlayer(1)->gameScore = 3549;
    EXPECT_FALSE(game.IsGameOver());
    game.GetPlayer(1)->gameScore = 3550;
    EXPECT_TRUE(game.IsGameOver());

    hooks.m_bHumanSouth = true;
    struct Case {
        int scores[4];
        int won;
    };
    // The human sits in seat 0 with seat 2 as partner. He wins at 1010 against 990, while a tie at
    // 1010 and a loss at 900 against 1020 add no win. Each of the three still counts as a game
    // played.
    for (const Case& c : {Case{{1010, 990, 1010, 990}, 1}, Case{{1010, 1010, 1010, 1010}, 0},
                          Case{{900, 1020, 900, 1020}, 0}}) {
        Table(PGT_TEAMAUCTION, SPADES);
        for (int i = 0; i < 4; ++i) game.GetPlayer(i)->gameScore = static_cast<int16_t>(c.scores[i]);
        // The counts live in the profile block and carry over from case to case, so each case
        // compares the difference EndGame makes and not a fixed total.
        const PinochleGameData before = ReadPinochleGameData(hooks.m_block);
        game.EndGame();
        const PinochleGameData after = ReadPinochleGameData(hooks.m_block);
        EXPECT_EQ(after.m_nGamesPlayed, before.m_nGamesPlayed + 1);
        EXPECT_EQ(after.m_nGamesWon, before.m_nGamesWon + c.won) << c.scores[0] << " " << c.scores[1];
    }
    hooks.m_bHumanSouth = false;
}

TEST_F(PinochlePlayTest, TheBidAndTrumpLinesComeFromThePlayerWhoActed) {
    struct Case {
        const char* name;
        int state;
        int bidders;  // players 0 .. bidders - 1 are bidding; player 1 passed when 0
        int trump;
        int situation;
        int general;
    };
    const Case cases[] = {
        {"pass", PSL_BID, 0, SPADES, 1084, -1},         {"the only bid", PSL_BID, 1, SPADES, 4101, -1},
        {"a raise", PSL_BID, 2, SPADES, 4102, 4101},    {"hearts", PSL_CHOOSETRUMP, 0, HEARTS, 1067, -1},
        {"clubs", PSL_CHOOSETRUMP, 0, CLUBS, 1052, -1},
    };
    for (const Case& c : cases) {
        Table(PGT_TEAMAUCTION, c.trump);
        game.currentPlayer = 1;
        game.GetPlayer(1)->hasPassed = c.bidders == 0;
        // The first bidder marked is player 1, who speaks, and the second is player 2. One bidder
        // therefore gives the line for an only bid, and two give the line for a raise, which also
        // names the only-bid situation as its general one.
        for (int i = 0; i < c.bidders; ++i) game.GetPlayer(i == 0 ? 1 : 2)->isBidding = true;
        // Cleared for each case, so the count of 1 below proves that ChooseLine spoke exactly once
        // and that the last line belongs to this case.
        hooks.m_nLines = 0;
        game.ChooseLine(c.state, false, PINOCHLE_STATE_NONE, 0, -1);
        ASSERT_EQ(hooks.m_nLines, 1) << c.name;
        EXPECT_EQ(hooks.m_lastLine.m_nSpeaker, 1) << c.name;
        EXPECT_EQ(hooks.m_lastLine.m_nSituation, c.situation) << c.name;
        EXPECT_EQ(hooks.m_lastLine.m_nGeneralSituation, c.general) << c.name;
    }
}

}  // namespace pinochleplay_tests
