// The two bidding rounds: the up card turned down and the hand thrown in, going alone beside or
// against the dealer, the bowers of a named suit, and bids refused where they are applied.
#include <gtest/gtest.h>

#include <vector>

#include "tests/Card/euchre/euchretesttable.h"

namespace euchrebidding_tests {

using namespace euchre_test;

// East deals and, as a computer, holds nothing worth a bid; the other seats are human.
class EuchreBiddingTest : public ::testing::Test {
protected:
    EuchreBiddingTest() : table(true, true) { table.human[EUCHRE_EAST] = false; }

    void Deal(const std::string& up = "9H") {
        table.StartHand(EUCHRE_EAST);
        table.SetUpCard(up);
        table.GiveHand(EUCHRE_EAST, {"9S", "10S", "9C", "10C", "9D"});
        table.GiveHand(EUCHRE_SOUTH, {"JH", "JD", "AH", "KH", "AS"});
        table.TurnUp();
    }
    void HumanPasses(int count) {
        for (int i = 0; i < count; ++i) table.Bid(EUCHRE_BID_PASS);
    }

    EuchreTestTable table;
};

TEST_F(EuchreBiddingTest, FourPassesTurnTheCardDownAndEightThrowTheHandIn) {
    Deal();
    HumanPasses(3);
    EXPECT_EQ(table.game.bidRound, 2);
    EXPECT_FALSE(table.game.upCardShown);
    EXPECT_EQ(table.game.currentPlayer->GetIndex(), EUCHRE_SOUTH);
    EXPECT_EQ(table.bidDialogs.back(), 2);
    HumanPasses(3);
    EXPECT_EQ(table.game.bidRound, 3);
    EXPECT_TRUE(table.game.IsHandThrownIn());
    EXPECT_EQ(table.standings, 1);
    const std::vector<int> expected = {1084, 1084, 1084, 1084, 1084, 1084, 1084, 1084, 1107};
    EXPECT_EQ(table.Situations(), expected);
    EXPECT_EQ(table.lines.back().m_nSpeaker, EUCHRE_EAST);
    EXPECT_EQ(table.game.GetPlayer(EUCHRE_SOUTH)->handPoints, 0);
    EXPECT_EQ(table.game.GetStandingsTitleKey(), std::string("SID_EUCHRE_NOBIDS_FORMAT"));
    // The next hand is dealt by the next dealer.
    table.Continue();
    EXPECT_EQ(table.game.dealer->GetIndex(), EUCHRE_SOUTH);
    EXPECT_EQ(table.game.bidRound, 1);
}

TEST_F(EuchreBiddingTest, AStuckDealersPassAndTheTurnedDownSuitAreRefusedAndAskedAgain) {
    EuchreGameData options;
    options.m_bStickTheDealer = 1;
    table.SetOptions(options);
    table.human[EUCHRE_EAST] = true;
    Deal();
    HumanPasses(4);
    HumanPasses(3);
    ASSERT_EQ(table.game.currentPlayer->GetIndex(), EUCHRE_EAST);
    const size_t asked = table.bidDialogs.size();
    table.Bid(EUCHRE_BID_PASS);
    EXPECT_EQ(table.game.currentPlayer->GetIndex(), EUCHRE_EAST);
    EXPECT_EQ(table.bidDialogs.size(), asked + 1);
    table.Bid(3);  // hearts, the turned-down suit
    EXPECT_EQ(table.game.currentPlayer->GetIndex(), EUCHRE_EAST);
    EXPECT_EQ(table.game.declarer, nullptr);
    table.Bid(EUCHRE_BID_ORDERUP);
    EXPECT_EQ(table.game.declarer, nullptr);
    table.Bid(0);
    ASSERT_NE(table.game.declarer, nullptr);
    EXPECT_EQ(table.game.declarer->GetIndex(), EUCHRE_EAST);
    EXPECT_EQ(table.game.GetTrump(), 0);
}

TEST_F(EuchreBiddingTest, ANamedSuitFixesItsBowersAndTheUpCardStaysOut) {
    Deal("QS");
    HumanPasses(3);
    table.Bid(3);  // south names hearts in the second round
    ASSERT_EQ(table.game.declarer, table.game.GetPlayer(EUCHRE_SOUTH));
    EXPECT_EQ(table.game.rightBower->GetPackedCard(), CardOf("JH"));
    EXPECT_EQ(table.game.leftBower->GetPackedCard(), CardOf("JD"));
    EXPECT_TRUE(table.Shown(EUCHRE_SOUTH, "SID_GENERIC_HEARTS_CAP"));
    EXPECT_EQ(table.game.dealer->hand.Size(), 5);
    EXPECT_EQ(table.game.dealer->hand.FindPackedCard(CardOf("QS")), nullptr);
    // Play starts with the player after the dealer.
    EXPECT_EQ(table.next, EUCHRE_STATE_CARD_ARRIVED);
    EXPECT_EQ(table.game.currentPlayer->GetIndex(), EUCHRE_SOUTH);
}

// Everyone human: the test makes every bid and the dealer's discard.
class EuchreAloneTest : public ::testing::Test {
protected:
    EuchreAloneTest() : table(true, true) {}
    void Deal(bool leftLeads) {
        EuchreGameData options;
        options.m_bLeftAlwaysLeads = leftLeads ? 1 : 0;
        table.SetOptions(options);
        table.StartHand(EUCHRE_EAST);
        table.SetUpCard("9H");
        table.TurnUp();
    }
    EuchreTestTable table;
};

TEST_F(EuchreAloneTest, TheDealersPartnerAloneSitsTheDealerOutWithNoPickUp) {
    for (const bool leftLeads : {false, true}) {
        EuchreTestTable& t = table;
        t.game.newGamePending = true;
        Deal(leftLeads);
        t.Bid(EUCHRE_BID_PASS);           // south
        t.Bid(EUCHRE_BID_ORDERUP, true);  // west, the dealer's partner, alone
        EuchrePlayer* east = t.game.GetPlayer(EUCHRE_EAST);
        EXPECT_EQ(t.game.GetTrick().GetCardsPerTrick(), 3);
        EXPECT_EQ(east->hand.Size(), 5) << "the dealer never picks up";
        EXPECT_FALSE(east->discarded);
        for (int i = 0; i < east->hand.Size(); ++i) EXPECT_FALSE(east->hand.GetCard(i)->IsVisible());
        EXPECT_FALSE(t.game.upCardShown);
        EXPECT_TRUE(t.Shown(EUCHRE_WEST, "SID_EUCHRE_IPLAYALONE"));
        // Without left-always-leads the player after the declarer leads; with it, the player
        // after the dealer.
        EXPECT_EQ(t.game.currentPlayer->GetIndex(), leftLeads ? EUCHRE_SOUTH : EUCHRE_NORTH);
        EXPECT_EQ(t.current, EUCHRE_STATE_REQUEST_PLAY);
    }
}

TEST_F(EuchreAloneTest, AnOpponentAloneStillLetsTheDealerPickUpAndDiscard) {
    Deal(false);
    table.Bid(EUCHRE_BID_ORDERUP, true);  // south, against east's deal
    EXPECT_EQ(table.current, EUCHRE_STATE_PICK_UP);
    EuchrePlayer* east = table.game.GetPlayer(EUCHRE_EAST);
    ASSERT_EQ(east->hand.Size(), 6);
    EXPECT_TRUE(table.game.awaitingHumanPlay);
    const uint8_t thrown = east->hand.GetCard(0)->GetPackedCard();
    table.game.SendDiscard(0);
    table.Run();
    EXPECT_EQ(east->hand.Size(), 5);
    EXPECT_TRUE(east->discarded);
    EXPECT_EQ(table.game.discard->GetPackedCard(), thrown);
    EXPECT_NE(east->hand.FindPackedCard(CardOf("9H")), nullptr);
    const EuchreHand& north = table.game.GetPlayer(EUCHRE_NORTH)->hand;
    for (int i = 0; i < north.Size(); ++i) EXPECT_FALSE(north.GetCard(i)->IsVisible());
    EXPECT_EQ(table.game.currentPlayer->GetIndex(), EUCHRE_WEST);
    EXPECT_EQ(table.current, EUCHRE_STATE_REQUEST_PLAY);
    // North never gets a turn.
    for (int card = 0; card < 3; ++card) {
        EXPECT_NE(table.game.currentPlayer->GetIndex(), EUCHRE_NORTH);
        const EuchreSeatView view = table.game.MakeSeatView(table.game.currentPlayer->GetIndex());
        EuchreAI ai;
        table.game.SendPlay(table.game.currentPlayer->hand.IndexOf(
            table.game.currentPlayer->hand.FindPackedCard(ai.ChoosePlay(view))));
        table.Run();
    }
    EXPECT_EQ(table.game.GetTrick().tricksPlayed, 1);
}

}  // namespace euchrebidding_tests
