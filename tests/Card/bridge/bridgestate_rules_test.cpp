/*
 * Checks the rules of play in BridgeState: the auction, the tricks, claims, replays, and which
 * seats the human plays. Most tests start a hand with a chosen dealer and four fixed hands, run
 * the auction from a line of text, and then play tricks through the same state. The fake host
 * supplies the options and the tutorial switch, which the state asks for while it runs, so a test
 * can change them in mid-hand. A few tests write straight into the live record to reach a position
 * without playing up to it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Card/bridge/bridgestate.h"
#include "tests/Card/bridge/bridgetesttable.h"

namespace bridgestate_rules_tests {

using namespace bridge_test;

// South, West, North, East.
const char* const kHands[4] = {"AKQJ.AKQ.AKQ.AKQ", "T987.JT9.JT9.JT9", "6543.876.876.876",
                               "2.5432.5432.5432"};

class BridgeRules : public testing::Test {
protected:
    // Starts a hand in a fresh rubber with the given dealer. The dealer is written after
    // NewRubber, which sets one of its own, and before NewHand(true), which keeps the dealer and
    // the hand number where NewHand(false) would move them on.
    void NewHandDealtBy(int dealer) {
        state.Init();
        state.NewRubber();
        state.Live().dealer = dealer;
        state.NewHand(true);
        // South holds the top cards of each suit, so South wins any trick it takes part in unless
        // it is trumped, and the tests can foretell the winners. The cards go in last, after the
        // new hand has been set up.
        Deal(state, kHands[0], kHands[1], kHands[2], kHands[3]);
    }
    // The host comes before the state because the state keeps a pointer to it: members are built
    // in this order and destroyed in reverse.
    FakeBridgeHost host;
    BridgeState state{&host};
};

TEST_F(BridgeRules, DeclarerIsTheFirstOfTheSideToNameTheDenomination) {
    // 1H by North, 2H by South, 4H by North.
    NewHandDealtBy(NORTH);
    Bid(state, "1H P 2H P 4H P P P");
    EXPECT_TRUE(state.IsAuctionOver());
    EXPECT_EQ(state.GetDeclarer(), NORTH);
    EXPECT_EQ(state.GetContractLevel(), 4);
    EXPECT_EQ(state.GetContractDenomination(), BRIDGE_DENOMINATION_HEARTS);
    // The seat after the declarer leads, so East leads against North.
    EXPECT_EQ(state.Live().trickLeader, EAST);
    // 1C by South, 1H by North, 2H by South: North named hearts first.
    NewHandDealtBy(SOUTH);
    // Eight calls give each seat two. South makes the last heart bid, but North named hearts first
    // and so declares.
    Bid(state, "1C P 1H P 2H P P P");
    EXPECT_EQ(state.GetDeclarer(), NORTH);
    EXPECT_EQ(state.Live().trickLeader, EAST);
    EXPECT_EQ(state.GetPlayerCallCount(SOUTH), 2);
    EXPECT_EQ(state.GetPlayerCallCount(WEST), 2);
    EXPECT_EQ(state.GetPlayerCall(NORTH, 1), BridgeBidCode(1, BRIDGE_DENOMINATION_HEARTS));
    // Calls are counted from 1, and asking past a seat's last call gives BRIDGE_CALL_NONE.
    EXPECT_EQ(state.GetPlayerCall(NORTH, 3), BRIDGE_CALL_NONE);
}

// The auction grows step by step, and after each step the next seat is asked about calls that have
// just become legal or illegal.
TEST_F(BridgeRules, CallLegality) {
    NewHandDealtBy(SOUTH);
    EXPECT_FALSE(state.ValidCall(SOUTH, BRIDGE_CALL_DOUBLE)) << "double before any bid";
    EXPECT_FALSE(state.ValidCall(WEST, BRIDGE_CALL_PASS)) << "out of turn";
    EXPECT_FALSE(state.ValidCall(SOUTH, 0));
    EXPECT_FALSE(state.ValidCall(SOUTH, 39));
    Bid(state, "1H");
    EXPECT_FALSE(state.ValidCall(WEST, BRIDGE_CALL_REDOUBLE)) << "redouble of an undoubled contract";
    EXPECT_FALSE(state.ValidCall(WEST, CallFromText("1H"))) << "an equal bid";
    EXPECT_FALSE(state.ValidCall(WEST, CallFromText("1D")));
    EXPECT_TRUE(state.ValidCall(WEST, CallFromText("1S")));
    Bid(state, "P");
    EXPECT_FALSE(state.ValidCall(NORTH, BRIDGE_CALL_DOUBLE)) << "double of partner";
    // North passes and East doubles South's 1H. South may now redouble, but may not double, since
    // the last bid is its own side's.
    Bid(state, "P X");
    EXPECT_TRUE(state.ValidCall(SOUTH, BRIDGE_CALL_REDOUBLE));
    EXPECT_FALSE(state.ValidCall(SOUTH, BRIDGE_CALL_DOUBLE));
    Bid(state, "XX");
    EXPECT_EQ(state.GetContractDoubles(), 2);
    EXPECT_FALSE(state.ValidCall(WEST, BRIDGE_CALL_REDOUBLE));
    // A higher bid starts a new contract: the redouble is wiped from 2 to 0, and West is declarer
    // at once, before the auction is over.
    Bid(state, "2C");
    EXPECT_EQ(state.GetContractDoubles(), 0);
    EXPECT_EQ(state.GetDeclarer(), WEST);

    // Double after the opponents' 1NT - Pass - Pass.
    NewHandDealtBy(WEST);
    // West's 1NT is followed by two passes, one of them from South's partner. South may still
    // double, because the passes leave the opponents' bid standing.
    Bid(state, "1NT P P");
    EXPECT_EQ(state.GetCurrentCaller(), SOUTH);
    EXPECT_TRUE(state.ValidCall(SOUTH, BRIDGE_CALL_DOUBLE));
}

// A call that exists but breaks the rules is still recorded, while a code or a seat that does not
// exist is dropped. The caller therefore has to ask ValidCall first if it wants only legal
// auctions.
TEST_F(BridgeRules, IllegalCallIsRecordedButNeverPastTheSlots) {
    NewHandDealtBy(SOUTH);
    state.MakeCall(SOUTH, BRIDGE_CALL_DOUBLE);  // illegal, recorded after the report
    EXPECT_EQ(state.Live().callCount, 1);
    EXPECT_EQ(state.GetPlayerCall(SOUTH, 1), BRIDGE_CALL_DOUBLE);
    state.MakeCall(WEST, 40);  // no call at all: refused
    state.MakeCall(9, BRIDGE_CALL_PASS);
    EXPECT_EQ(state.Live().callCount, 1);
    // A seat whose 80 slots are full takes no more.
    NewHandDealtBy(SOUTH);
    // The seat is not wrapped, so this sum needs South, seat 0, as dealer. The repeated 1C never
    // closes the auction; after 4 * 80 = 320 calls the slots are full and the last 80 turns change
    // nothing.
    for (int i = 0; i < 400; i++)
        state.MakeCall(state.Live().dealer + state.Live().callCount % 4, BRIDGE_CALL_1C);
    EXPECT_EQ(state.Live().callCount, 320);
    EXPECT_EQ(state.GetPlayerCallCount(EAST), 80);
    // Calls against the rules are no position to save.
    EXPECT_FALSE(state.Live().IsUsable());
}

TEST_F(BridgeRules, FourPassesInRubberAndFourDealBridge) {
    NewHandDealtBy(EAST);
    state.Live().handNumber = 2;
    // With no bid made, three passes are not enough: the dealer's partnership and the other side
    // must all have passed once, so the fourth pass ends it.
    Bid(state, "P P P");
    EXPECT_FALSE(state.IsAuctionOver());
    const int leader = state.Live().trickLeader;
    Bid(state, "P");
    EXPECT_TRUE(state.IsAuctionOver());
    EXPECT_TRUE(state.Live().passedOut);
    EXPECT_TRUE(state.IsHandOver());
    EXPECT_EQ(state.GetContractDenomination(), BRIDGE_DENOMINATION_NOBID);
    // Nobody declares a passed-out hand, so the leader stays as it was before the last pass.
    EXPECT_EQ(state.Live().trickLeader, leader);
    EXPECT_FALSE(state.IsRubberOver());
    state.NewHand(false);  // rubber bridge: the deal passes on
    EXPECT_EQ(state.GetDealer(), SOUTH);
    EXPECT_EQ(state.GetHandNumber(), 3);

    host.SetOptions([] {
        BridgeGameData d;
        d.m_nGameType = BRIDGE_GAMETYPE_FOURDEAL;
        return d;
    }());
    NewHandDealtBy(EAST);
    state.ApplyRubberSettings();
    state.Live().handNumber = 2;
    // Vulnerability is worked out when a hand starts, so the hand is started again once the
    // four-deal setting and deal number 2 are in place. The cards have to be dealt afresh after
    // it.
    state.NewHand(true);
    EXPECT_TRUE(state.IsVulnerable(1)) << "deal 2: the dealer's side";
    EXPECT_FALSE(state.IsVulnerable(0));
    Deal(state, kHands[0], kHands[1], kHands[2], kHands[3]);
    Bid(state, "P P P P");
    state.NewHand(false);  // four-deal: the same dealer deals again, same deal number
    EXPECT_EQ(state.GetDealer(), EAST);
    EXPECT_EQ(state.GetHandNumber(), 2);
    EXPECT_TRUE(state.IsVulnerable(1));
    EXPECT_FALSE(state.Live().passedOut);
}

TEST_F(BridgeRules, FollowingSuitAndTrickWinners) {
    NewHandDealtBy(SOUTH);
    Bid(state, "P 1S P P P");  // West declares spades; North leads
    ASSERT_EQ(state.GetDeclarer(), WEST);
    ASSERT_EQ(state.GetCurrentPlayer(), NORTH);
    // Starts out true to show that IsLegalPlay clears the flag for a legal card instead of leaving
    // the old value.
    bool mustFollow = true;
    EXPECT_TRUE(state.IsLegalPlay(NORTH, MakeCard(8, HEARTS), &mustFollow));
    EXPECT_FALSE(mustFollow);
    EXPECT_FALSE(state.IsLegalPlay(EAST, MakeCard(5, HEARTS), &mustFollow)) << "out of turn";
    EXPECT_FALSE(state.IsLegalPlay(NORTH, MakeCard(ACEHIGH, SPADES), &mustFollow)) << "not held";
    EXPECT_FALSE(state.IsLegalPlay(NORTH, EMPTY_CARD, &mustFollow));
    EXPECT_FALSE(state.IsLegalPlay(NORTH, FACE_DOWN_CARD, &mustFollow));
    state.PlayCard(NORTH, MakeCard(8, HEARTS));
    EXPECT_EQ(state.GetCurrentTrickWinner(), NORTH);
    // East holds 5432 of hearts, so a spade on the heart lead is refused and the flag tells the
    // caller why. For the card out of turn above, the refusal has another cause.
    EXPECT_FALSE(state.IsLegalPlay(EAST, MakeCard(2, SPADES), &mustFollow));
    EXPECT_TRUE(mustFollow);
    state.PlayCard(EAST, MakeCard(5, HEARTS));
    state.PlayCard(SOUTH, MakeCard(ACEHIGH, HEARTS));
    state.PlayCard(WEST, MakeCard(JACK, HEARTS));
    EXPECT_TRUE(state.IsTrickComplete());
    // The trick is closed by hand in three steps: CompleteTrick names the winner, ClearTrickCards
    // empties the table, and the trick number moves on. The order matters, since the winner can
    // only be told while the cards still lie there.
    EXPECT_EQ(state.CompleteTrick(), SOUTH);
    state.ClearTrickCards();
    state.Live().trickNumber++;
    // South keeps the lead with its top cards.
    PlayTrick(state,
              {MakeCard(KING, HEARTS), MakeCard(TEN, HEARTS), MakeCard(7, HEARTS), MakeCard(4, HEARTS)});
    PlayTrick(state,
              {MakeCard(QUEEN, HEARTS), MakeCard(9, HEARTS), MakeCard(6, HEARTS), MakeCard(3, HEARTS)});
    PlayTrick(state, {MakeCard(ACEHIGH, DIAMONDS), MakeCard(JACK, DIAMONDS), MakeCard(8, DIAMONDS),
                      MakeCard(5, DIAMONDS)});
    EXPECT_EQ(state.CountCardsInHand(EAST), 9);
    // A trick with a trump and the highest trump among plain cards.
    CardCode cards[4] = {MakeCard(ACEHIGH, CLUBS), MakeCard(2, SPADES), MakeCard(KING, CLUBS),
                         MakeCard(3, SPADES)};
    // West's 2 and East's 3 are both trumps, so East's higher one beats the ace and king of clubs.
    // At notrump the same spades are mere discards, and South's ace wins.
    EXPECT_EQ(state.GetTrickWinner(SOUTH, cards), EAST);
    state.Live().contractDenomination = BRIDGE_DENOMINATION_NOTRUMP;
    EXPECT_EQ(state.GetTrickWinner(SOUTH, cards), SOUTH);
    cards[0] = MakeCard(5, DIAMONDS);
    cards[2] = MakeCard(9, DIAMONDS);
    EXPECT_EQ(state.GetTrickWinner(SOUTH, cards), NORTH) << "the highest card of the suit led";
    EXPECT_EQ(state.GetTrickWinner(-1, cards), -1);
    // The four tricks played hold no spade, so changing the denomination above does not alter who
    // won them.
    EXPECT_EQ(state.GetTricksWon(SOUTH), 4);
    EXPECT_EQ(state.GetSideTricks(NORTH), 4);
    // Trick numbers count from 1: South led the ace, king and queen of hearts to tricks 1 to 3. A
    // card not yet played gives -1.
    EXPECT_EQ(state.GetTrickOfCard(MakeCard(QUEEN, HEARTS), false), 3);
    EXPECT_EQ(state.GetTrickOfCard(MakeCard(2, CLUBS), false), -1);
    char text[80];
    // The returned seat is the winner of the trick, not its leader: North led trick 1 and South
    // won it.
    EXPECT_EQ(state.GetTrickHistory(1, text, sizeof text), SOUTH);
}

TEST_F(BridgeRules, ClaimsOnlyFromTrickSixToTwelveWithEveryCardAWinner) {
    host.SetOptions([] {
        BridgeGameData d;
        d.m_bFinishEarly = 1;
        return d;
    }());
    NewHandDealtBy(WEST);
    Bid(state, "P P 1NT P P P");  // East declares notrump, South leads
    ASSERT_EQ(state.GetDeclarer(), EAST);
    // South plays four rounds of spades and then its top hearts.
    PlayTrick(state,
              {MakeCard(ACEHIGH, SPADES), MakeCard(TEN, SPADES), MakeCard(6, SPADES), MakeCard(2, SPADES)});
    PlayTrick(state, {MakeCard(KING, SPADES), MakeCard(9, SPADES), MakeCard(5, SPADES), MakeCard(5, HEARTS)});
    PlayTrick(state,
              {MakeCard(QUEEN, SPADES), MakeCard(8, SPADES), MakeCard(4, SPADES), MakeCard(5, DIAMONDS)});
    PlayTrick(state, {MakeCard(JACK, SPADES), MakeCard(7, SPADES), MakeCard(3, SPADES), MakeCard(5, CLUBS)});
    EXPECT_EQ(state.GetTrickNumber(), 5);
    // South holds only winners here too, with the three top cards of each remaining suit, so the
    // refusal comes from the trick number alone.
    EXPECT_FALSE(state.CanClaim(SOUTH)) << "trick 5";
    PlayTrick(state,
              {MakeCard(ACEHIGH, HEARTS), MakeCard(JACK, HEARTS), MakeCard(8, HEARTS), MakeCard(4, HEARTS)});
    EXPECT_EQ(state.GetTrickNumber(), 6);
    EXPECT_FALSE(state.CanClaim(WEST)) << "not the leader";
    EXPECT_TRUE(state.CanClaim(SOUTH));
    // Fills in the records of tricks 6 to 13 without taking cards from the hands. South's eight
    // cards go suit by suit, high to low: three clubs, three diamonds, then the king and queen of
    // hearts, which puts the king in trick 12, at index 11.
    state.ClaimRemainingTricks(SOUTH);
    EXPECT_EQ(state.GetTrickNumber(), 14);
    EXPECT_TRUE(state.IsHandOver());
    // The 5 tricks already won plus the 8 claimed make 13.
    EXPECT_EQ(state.GetTricksWon(SOUTH), 13);
    EXPECT_EQ(state.CountCardsInHand(SOUTH), 8) << "the hands stay as they were";
    EXPECT_EQ(state.Live().tricks[12].leader, SOUTH);
    EXPECT_EQ(state.Live().tricks[5].cards[SOUTH], MakeCard(ACEHIGH, CLUBS)) << "clubs first";
    EXPECT_EQ(state.Live().tricks[11].cards[SOUTH], MakeCard(KING, HEARTS));
    EXPECT_EQ(state.Live().tricks[11].cards[WEST], MakeCard(10, HEARTS));
    EXPECT_TRUE(state.Live().IsUsable());
}

// One card in each hand is enough here, since the answer is tested against the trick number, the
// trumps and the ranks.
TEST_F(BridgeRules, NoClaimAtTrickThirteenNorWithATrumpOutstanding) {
    host.SetOptions([] {
        BridgeGameData d;
        d.m_bFinishEarly = 1;
        return d;
    }());
    NewHandDealtBy(SOUTH);
    BridgeHandState& s = state.Live();
    s.auctionFinished = 1;
    s.contractDenomination = BRIDGE_DENOMINATION_HEARTS;
    s.contractLevel = 1;
    s.trickLeader = SOUTH;
    for (int seat = 0; seat < 4; seat++) SetHand(s, seat, {});
    SetHand(s, SOUTH, CardsOf("A..."));
    SetHand(s, WEST, CardsOf("K..."));
    SetHand(s, NORTH, CardsOf("2..."));
    SetHand(s, EAST, CardsOf(".2.."));
    s.trickNumber = 13;
    EXPECT_FALSE(state.CanClaim(SOUTH));
    // The cards are unchanged and trick 12 is within the limit, so what refuses the claim now is
    // East's 2 of hearts, a trump.
    s.trickNumber = 12;
    EXPECT_FALSE(state.CanClaim(SOUTH)) << "East's trump beats the ace";
    // With the trump replaced by the 3 of spades, the ace is the highest card left in the only
    // suit out, and the claim stands.
    SetHand(s, EAST, CardsOf("3..."));
    EXPECT_TRUE(state.CanClaim(SOUTH));
    host.m_bTutorialRunning = true;
    EXPECT_FALSE(state.CanClaim(SOUTH)) << "finish early is off in the tutorial";
}

TEST_F(BridgeRules, ReplayFromTrickOneWithAndWithoutRebid) {
    NewHandDealtBy(SOUTH);
    ASSERT_EQ(state.GetCurrentCaller(), SOUTH);  // takes the start copy of the dealt hands
    Bid(state, "1NT P P P");
    PlayTrick(state,
              {MakeCard(10, SPADES), MakeCard(6, SPADES), MakeCard(2, SPADES), MakeCard(ACEHIGH, SPADES)});
    // Taken after the auction and the first trick, so that only a release made by StartReplay
    // itself is counted.
    const int releases = host.m_nCacheReleases;

    // A replay from trick 1 with a rebid goes back to the dealt hands and an empty auction. It
    // depends on the start copy taken at the first GetCurrentCaller above.
    state.StartReplay(1, true);
    EXPECT_EQ(host.m_nCacheReleases, releases + 1);
    EXPECT_FALSE(state.IsAuctionOver());
    EXPECT_EQ(state.Live().callCount, 0);
    EXPECT_EQ(state.GetCurrentCaller(), SOUTH);
    EXPECT_EQ(state.CountCardsInHand(WEST), 13);
    // Ending the replay brings back the game as it stood, with one trick played.
    state.EndReplay();
    EXPECT_EQ(state.GetTrickNumber(), 2);

    // Without a rebid the contract stays and only the card play begins again, so West is on lead
    // with 13 cards.
    state.StartReplay(1, false);
    EXPECT_TRUE(state.IsAuctionOver());
    EXPECT_EQ(state.GetDeclarer(), SOUTH);
    EXPECT_EQ(state.GetTrickNumber(), 1);
    EXPECT_EQ(state.GetCurrentPlayer(), WEST);
    EXPECT_EQ(state.CountCardsInHand(WEST), 13);
    state.EndReplay();

    state.StartReplay(2, true);
    EXPECT_TRUE(state.IsAuctionOver()) << "a later trick keeps the auction even with rebid";
    EXPECT_EQ(state.GetTrickNumber(), 2);
    EXPECT_TRUE(state.Live().playStarted);
    // Trick 1 stays played in a replay from trick 2: West is down to 12 cards, and South leads
    // because its ace won.
    EXPECT_EQ(state.CountCardsInHand(WEST), 12);
    EXPECT_EQ(state.GetCurrentPlayer(), SOUTH);
    EXPECT_TRUE(state.Live().IsUsable());
}

TEST_F(BridgeRules, WhoPlaysWhichSeat) {
    NewHandDealtBy(SOUTH);
    Bid(state, "P P 1NT P P P");  // North declares; South is dummy
    // Has to come after the auction, because the answer depends on who became declarer and on the
    // dummy option at that moment.
    state.SetDeclarerControl();
    EXPECT_TRUE(state.Live().humanPlaysDeclarerSide) << "never dummy: South plays both hands";
    EXPECT_TRUE(state.IsPlayedByHuman(NORTH));
    EXPECT_TRUE(state.IsPlayedByHuman(SOUTH));
    EXPECT_FALSE(state.IsPlayedByHuman(EAST));

    host.SetOptions([] {
        BridgeGameData d;
        d.m_nDummyOption = BRIDGE_DUMMY_CAN;
        return d;
    }());
    NewHandDealtBy(SOUTH);
    Bid(state, "P P 1NT P P P");
    state.SetDeclarerControl();
    EXPECT_FALSE(state.IsPlayedByHuman(NORTH));
    EXPECT_FALSE(state.IsPlayedByHuman(SOUTH)) << "the partner plays the dummy";

    // Defending, the human plays only its own hand.
    NewHandDealtBy(SOUTH);
    Bid(state, "P 1NT P P P");
    state.SetDeclarerControl();
    EXPECT_TRUE(state.IsPlayedByHuman(SOUTH));
    EXPECT_FALSE(state.IsPlayedByHuman(NORTH));

    // Double dummy overrides the other rules, and even an opponent's hand is played by the human.
    state.Live().doubleDummy = 1;
    EXPECT_TRUE(state.IsPlayedByHuman(EAST));

    // Strengths: the human's partner never below intermediate; opponents model the human's side as expert.
    host.SetOptions([] {
        BridgeGameData d;
        d.m_nSkill = 1;
        return d;
    }());
    NewHandDealtBy(WEST);  // North calls second
    Bid(state, "P");
    ASSERT_EQ(state.GetCurrentCaller(), NORTH);
    EXPECT_EQ(state.GetPlayerStrength(), 2);
    EXPECT_EQ(state.GetOpponentStrength(), 1);
    Bid(state, "P");
    ASSERT_EQ(state.GetCurrentCaller(), EAST);
    EXPECT_EQ(state.GetPlayerStrength(), 1);
    EXPECT_EQ(state.GetOpponentStrength(), 3);
}

// In the tutorial the first dealer is fixed as East. A declarer of 4, one past the last seat,
// stands for none, and the game counts as over after Init until the rubber settings have been
// applied.
TEST_F(BridgeRules, NewRubberAndDealerInTheTutorial) {
    host.m_bTutorialRunning = true;
    state.Init();
    EXPECT_TRUE(state.IsGameOver());
    state.NewRubber();
    EXPECT_EQ(state.GetDealer(), EAST);
    EXPECT_EQ(state.GetHandNumber(), 1);
    EXPECT_EQ(state.Live().rubberCount, 1);
    EXPECT_TRUE(state.Live().cleanGame);
    EXPECT_EQ(state.Live().declarer, 4);
    state.ApplyRubberSettings();
    EXPECT_FALSE(state.IsGameOver());
}

}  // namespace bridgestate_rules_tests
