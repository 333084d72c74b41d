// The adapter between the rules state and the computer player: translations, the records it
// builds from one seat's view, and the characters' remarks.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "tests/Card/bridge/bridgeflowtable.h"
#include "tests/support/apptestfixture.h"

namespace bridgeai_tests {

using namespace bridge_test;

// The tests play hands through the real rules state, and the computer player fills caches on the
// way; they are freed before the base fixture takes its own set-up down.
class BridgeAITest : public dravo_test::AppSandboxTest {
protected:
    void TearDown() override {
        FreeTrialCaches();
        AppSandboxTest::TearDown();
    }
};

TEST(BridgeAITranslation, CallsCardsAndSeatsBothWays) {
    std::set<std::pair<int, int>> bids;
    for (int call = BRIDGE_CALL_PASS; call <= BRIDGE_CALL_7NT; call++) {
        const BridgeAICall ai = BridgeAICallOf(call);
        EXPECT_EQ(BridgeCallOf(ai), call);
        if (IsBridgeBid(call)) {
            const BridgeAIBid bid = ai.GetBid();
            EXPECT_EQ(bid.GetOddTricks().GetNumber(), BridgeBidLevel(call)) << call;
            // Collected in a set so that two calls translated to the same bid would show as a
            // missing entry. Seven levels times five denominations give the 35 expected below.
            bids.insert({bid.GetOddTricks().m_nValue, bid.GetDenomination().m_nValue});
        }
    }
    EXPECT_EQ(bids.size(), 35u);
    EXPECT_TRUE(BridgeAICallOf(BRIDGE_CALL_PASS).GetType() == BridgeAICall::Pass);
    EXPECT_TRUE(BridgeAICallOf(BRIDGE_CALL_DOUBLE).GetType() == BridgeAICall::Double);
    EXPECT_TRUE(BridgeAICallOf(BRIDGE_CALL_REDOUBLE).GetType() == BridgeAICall::Redouble);
    // Fixed points for the bid codes, which a round trip alone could not catch if both directions
    // were wrong in the same way. Bids start at 4 and run through five denominations per level: 4
    // is one club, 8 is one notrump, and 4 + 5 * 6 + 4 = 38 is seven notrump.
    EXPECT_TRUE(BridgeAICallOf(4).GetBid().GetDenomination() == BridgeAIBid::ClubsDenomination);
    EXPECT_TRUE(BridgeAICallOf(8).GetBid().GetDenomination() == BridgeAIBid::NotrumpDenomination);
    EXPECT_TRUE(BridgeAICallOf(38).GetBid().GetOddTricks() == BridgeAIBid::SevenOddTricks);

    std::set<std::pair<int, int>> cards;
    for (int suit = CLUBS; suit <= SPADES; suit++) {
        for (int rank = TWO; rank <= ACEHIGH; rank++) {
            const BridgeAICard ai = BridgeAICardOf(MakeCard(rank, suit));
            EXPECT_EQ(BridgeCardOf(ai), MakeCard(rank, suit));
            cards.insert({ai.m_nRank, ai.m_nSuit});
        }
    }
    EXPECT_EQ(cards.size(), 52u);
    // The highest and lowest card are named outright for the same reason: swapped suits could
    // still survive the way there and back.
    EXPECT_EQ(BridgeAICardOf(MakeCard(ACEHIGH, SPADES)),
              BridgeAICard(BridgeAIRank(BRIDGEAI_ACE), BridgeAISuit(BRIDGEAI_SPADES)));
    EXPECT_EQ(BridgeAICardOf(MakeCard(TWO, CLUBS)),
              BridgeAICard(BridgeAIRank(BRIDGEAI_TWO), BridgeAISuit(BRIDGEAI_CLUBS)));

    // The index is the game's seat number, which runs clockwise from South at 0.
    const BridgeAISeat seats[4] = {BridgeAISeat::South, BridgeAISeat::West, BridgeAISeat::North,
                                   BridgeAISeat::East};
    for (int seat = 0; seat < 4; seat++) {
        EXPECT_TRUE(BridgeAISeatOf(seat) == seats[seat]) << seat;
        EXPECT_EQ(BridgeSeatOf(seats[seat]), seat);
    }
}

// "SA", "HT", "D2", "C9".
CardCode GameCard(const std::string& text) {
    // Any first letter other than S, H or D counts as clubs, so a mistyped suit is not noticed
    // here. The ten is written T to keep each card at two characters.
    const int suit = text[0] == 'S' ? SPADES : text[0] == 'H' ? HEARTS : text[0] == 'D' ? DIAMONDS : CLUBS;
    return MakeCard(RankFromChar(text[1]), suit);
}

// North deals; East declares 3NT after North and South pass; South leads.
struct PlayedFlow : Flow {
    PlayedFlow() {
        state.NewRubber();
        state.Live().dealer = NORTH;
        state.ResetAuction();
        // Hands are given in seat order South, West, North, East, each with its suits from spades
        // down to clubs. The expected cards in the tests below follow from this layout.
        Deal(state, "AK2.AK2.AK2.5432", "QJT.QJT.QJT.QJT9", "987.987.987.AK87", "6543.6543.6543.6");
        // West is the one who bids 3NT, but East named notrump first for that side with 1NT, and
        // so becomes the declarer and West the dummy.
        Bid(state, "P 1NT P 3NT P P P");
    }
    // Plays cards from the current player on, the opening lead exposing the dummy.
    void PlayCards(const std::vector<std::string>& cards) {
        for (const std::string& text : cards) {
            // The seat comes from the state, so the list holds only cards in playing order; after
            // a full trick the next card belongs to its winner.
            const int seat = state.GetCurrentPlayer();
            if (game.RecordPlay(seat, GameCard(text))) game.ExposeDummy();
            // After the fourth card the trick is settled first, then cleared from the table, then
            // the number goes up. A trick left unfinished at the end of the list stays on the
            // table, which is how a test stops in mid-trick.
            if (state.IsTrickComplete()) {
                state.CompleteTrick();
                state.ClearTrickCards();
                state.Live().trickNumber++;
            }
        }
    }
};

// Keeps the order of the cards in the hand, which the tests compare, and reads only as many slots
// as the hand counts.
std::vector<CardCode> GameCards(const BridgeAIHand& hand) {
    std::vector<CardCode> out;
    for (int i = 0; i < hand.CountCards(); i++) out.push_back(BridgeCardOf(hand.m_bcCards[i]));
    return out;
}

TEST_F(BridgeAITest, HandAuctionAndPlayFromTheSeatsView) {
    PlayedFlow flow;
    ASSERT_EQ(flow.state.GetDeclarer(), EAST);
    // Trick 1: the held cards from the last slot down.
    std::vector<CardCode> south = GameCards(flow.ai.BuildHand(SOUTH));
    // C2 was dealt last and SA first, so reading from the last slot down puts C2 in front and SA
    // at the back.
    ASSERT_EQ(south.size(), 13u);
    EXPECT_EQ(south.front(), GameCard("C2"));
    EXPECT_EQ(south.back(), GameCard("SA"));

    // Trick 2 under way: South won trick 1 and led the SK, West followed; North has not played.
    flow.PlayCards({"SA", "ST", "S7", "S3", "SK", "SQ"});
    south = GameCards(flow.ai.BuildHand(SOUTH));
    const std::vector<CardCode> southStart = {GameCard("SA"), GameCard("SK"), GameCard("C2"), GameCard("C3")};
    EXPECT_TRUE(std::equal(southStart.begin(), southStart.end(), south.begin()))
        << "the trick cards in order, then the held cards from the last slot down";
    const std::vector<CardCode> north = GameCards(flow.ai.BuildHand(NORTH));
    EXPECT_EQ(north[0], GameCard("S7"));
    EXPECT_EQ(north[1], GameCard("C7")) << "North has not played to trick 2: its last held card";

    const BridgeAIAuction auction = flow.ai.BuildAuction();
    EXPECT_EQ(auction.GetCallCount(), 7);
    EXPECT_TRUE(auction.GetDealer() == BridgeAISeat::North);
    EXPECT_TRUE(auction.GetDeclarer() == BridgeAISeat::East);
    // Calls are counted from 1: P, 1NT, P, 3NT makes the 3NT number 4.
    EXPECT_EQ(BridgeCallOf(auction.GetCall(4)), BridgeBidCode(3, BRIDGE_DENOMINATION_NOTRUMP));

    // North's record: its own hand, dummy (West) in full, the declarer's and South's unseen
    // cards in suit and rank order, and the six cards played.
    const BridgeAIPlay play = flow.ai.BuildPlay(NORTH);
    EXPECT_TRUE(play.GetCurrentPlaySeat() == BridgeAISeat::North);
    EXPECT_EQ(play.GetCurrentRound(), 2);
    EXPECT_EQ(play.GetPlaysCurrentRound(), 2);
    EXPECT_EQ(play.GetHandPointer(BridgeAISeat::North)->GetCards(), flow.ai.BuildHand(NORTH).GetCards());
    EXPECT_EQ(play.GetHandPointer(BridgeAISeat::West)->GetCards(), flow.ai.BuildHand(WEST).GetCards());
    EXPECT_TRUE(play.GetPlayedCard(2, BridgeAISeat::South) == BridgeAICardOf(GameCard("SK")));
    // North cannot see 23 unplayed cards, and South needs 11 of them, having played SA and SK.
    // Dealt in order these are the four spades S6, S5, S4, S2 and the seven hearts down to H2;
    // East gets the remaining seven diamonds and five clubs. So S6, really East's, lands with
    // South, and DA, really South's, with East.
    const BridgeAIHand& hiddenSouth = *play.GetHandPointer(BridgeAISeat::South);
    EXPECT_EQ(hiddenSouth.CountUnplayedCards(), 11);
    EXPECT_TRUE(hiddenSouth.ContainsUnplayedCard(BridgeAICardOf(GameCard("S6"))))
        << "the first unseen cards go to South";
    EXPECT_TRUE(hiddenSouth.ContainsUnplayedCard(BridgeAICardOf(GameCard("H2"))));
    EXPECT_TRUE(
        play.GetHandPointer(BridgeAISeat::East)->ContainsUnplayedCard(BridgeAICardOf(GameCard("DA"))));

    // A hidden seat that showed out gets no card of that suit: East discards on a club.
    flow.PlayCards({"S9", "S4", "C2", "CJ", "CA", "C6", "C7", "H3"});
    const BridgeAIPlay later = flow.ai.BuildPlay(NORTH);
    EXPECT_EQ(later.GetHandPointer(BridgeAISeat::East)->CountUnplayedCardsInSuit(BridgeAICard::ClubsSuit), 0);
    EXPECT_EQ(later.GetHandPointer(BridgeAISeat::South)->CountUnplayedCardsInSuit(BridgeAICard::ClubsSuit),
              3);
    // The rules and the computer player report broken assumptions in the log, so the whole
    // sequence has to pass without one.
    EXPECT_EQ(CountInLog("Assert:"), 0) << LogText().substr(0, 2000);
}

TEST_F(BridgeAITest, APlayRecordNeverDependsOnTheHiddenSplit) {
    PlayedFlow a, b;
    // South and East exchange a heart (HK and H6): North, seeing West, cannot tell them apart.
    std::swap(b.state.Live().players[SOUTH].hand[4], b.state.Live().players[EAST].hand[4]);
    ASSERT_EQ(b.state.Live().players[SOUTH].hand[4], GameCard("H6"));
    a.PlayCards({"SA", "ST", "S7", "S3", "SK"});
    b.PlayCards({"SA", "ST", "S7", "S3", "SK"});
    const BridgeAIPlay pa = a.ai.BuildPlay(NORTH);
    const BridgeAIPlay pb = b.ai.BuildPlay(NORTH);
    // Compared byte for byte, so the record must be filled completely and alike, unused slots and
    // padding included; one byte that depended on the hidden hands would let the computer player
    // tell the deals apart.
    EXPECT_EQ(std::memcmp(&pa, &pb, sizeof pa), 0);
}

TEST_F(BridgeAITest, CallRemarks) {
    struct Case {
        const char* call;
        int announce;
        int comment;  // -1: no comment
    };
    // The announcement of a bid depends on its level alone: 1107 plus the level, so 1C and 1NT
    // both give 1108 and 7S gives 1114. The comment goes by denomination as well, and pass, double
    // and redouble have none.
    const Case cases[] = {{"P", 1084, -1},     {"X", 4004, -1},    {"XX", 4006, -1},   {"1C", 1108, 1051},
                          {"1NT", 1108, 4005}, {"2H", 1109, 1067}, {"3D", 1110, 1055}, {"4NT", 1111, 4005},
                          {"5C", 1112, 1052},  {"6S", 1113, 1121}, {"7S", 1114, 1121}};
    for (const Case& c : cases) {
        Flow flow;
        // South is made a computer seat here; a human South is treated differently, as the end of
        // this test shows.
        flow.hooks.m_human[0] = false;
        flow.state.NewRubber();
        flow.state.Live().dealer = WEST;
        flow.state.ResetAuction();
        Deal(flow.state, "AK2.AK2.AK2.5432", "QJT.QJT.QJT.QJT9", "987.987.987.AK87", "6543.6543.6543.6");
        // A double needs a bid before it and a redouble a double, so these two are led up to. West
        // deals, so X is called by North and XX by East.
        const std::string calls = c.call[0] == 'X' ? (c.call[1] == 'X' ? "1C X XX" : "1C X") : c.call;
        Bid(flow.state, calls);
        const int seat = flow.state.GetLastCaller();
        LineRequest request;
        EXPECT_TRUE(flow.ai.ChooseRemark(BRIDGE_REMARK_ANNOUNCE, &request, seat)) << c.call;
        EXPECT_EQ(request.m_nSituation, c.announce) << c.call;
        EXPECT_EQ(request.m_nSpeaker, seat);
        // False means that there is nothing to say, which is expected just for pass, double and
        // redouble.
        EXPECT_EQ(flow.ai.ChooseRemark(BRIDGE_REMARK_COMMENT, &request, seat), c.comment != -1) << c.call;
        if (c.comment != -1) {
            EXPECT_EQ(request.m_nSituation, c.comment) << c.call;
        }
    }

    // A human whose character cannot talk: true, and nothing to say.
    Flow flow;
    flow.state.NewRubber();
    flow.state.Live().dealer = SOUTH;
    flow.state.ResetAuction();
    Bid(flow.state, "1S");
    LineRequest request;
    EXPECT_TRUE(flow.ai.ChooseRemark(BRIDGE_REMARK_COMMENT, &request, SOUTH));
    // The call returns true although both situations stay at -1: the human's turn to comment is
    // dealt with, only silently. With m_bHumanTalks on, the same 1S gets its remark.
    EXPECT_EQ(request.m_nSituation, -1);
    EXPECT_EQ(request.m_nGeneralSituation, -1);
    flow.hooks.m_bHumanTalks = true;
    EXPECT_TRUE(flow.ai.ChooseRemark(BRIDGE_REMARK_COMMENT, &request, SOUTH));
    EXPECT_EQ(request.m_nSituation, 1120);
}

TEST_F(BridgeAITest, EndOfHandRemarks) {
    struct Case {
        const char* what;
        const char* calls;  // North deals
        int tricks;         // the declaring side's
        // -1 stands for the opposite: North-South won the one game.
        int ewGames;        // games East-West won before the hand
        int speaker;        // -1: the declarer or its partner
        int situation;
        bool general;
    };
    const Case cases[] = {
        {"our small slam", "6NT P P P", 12, 0, NORTH, 4015, true},
        {"our grand slam", "7S P P P", 13, 0, NORTH, 4013, true},
        {"their small slam", "P 6H P P P", 12, 0, -1, 4010, true},
        {"our doubled part score", "2S X P P P", 8, 0, NORTH, 4012, true},
        {"our redoubled contract", "2S X XX P P P", 8, 0, NORTH, 4014, true},
        {"their doubled contract", "P 3C X P P P", 9, 0, -1, 4007, true},
        {"our game", "4H P P P", 10, 0, NORTH, 1146, true},
        {"our part score", "2H P P P", 8, 0, NORTH, 1063, false},
        {"their game", "P 3NT P P P", 9, 0, -1, 1140, true},
        {"our contract defeated", "4S P P P", 9, 0, NORTH, 1046, false},
        {"theirs defeated", "P 4S P P P", 7, 0, -1, 1046, false},
        {"they win the rubber on the last hand", "P 4S P P P", 10, 1, -1, 4011, true},
        {"we win the rubber", "4S P P P", 10, -1, NORTH, 4016, true},
    };
    for (const Case& c : cases) {
        Flow flow;
        flow.state.NewRubber();
        flow.state.Live().dealer = NORTH;
        flow.state.ResetAuction();
        // Column 0 is North-South and column 1 East-West. The game won, its 120 points and the
        // vulnerability are entered together to match a side one game up, so that the game made in
        // this hand decides the rubber.
        if (c.ewGames == 1) {
            flow.state.Live().score[BRIDGE_ROW_GAMESWON][1] = 1;
            flow.state.Live().score[BRIDGE_ROW_GAME1][1] = 120;
            flow.state.Live().vulnerable[1] = 1;
        } else if (c.ewGames == -1) {
            flow.state.Live().score[BRIDGE_ROW_GAMESWON][0] = 1;
            flow.state.Live().score[BRIDGE_ROW_GAME1][0] = 120;
            flow.state.Live().vulnerable[0] = 1;
        }
        Bid(flow.state, c.calls);
        // The hand must be finished and scored before a remark is asked for, since the remark
        // follows the result. Tricks are counted in full: 4S needs 6 + 4 = 10, so 9 is a defeat.
        FinishHand(flow.state, c.tricks);
        flow.state.ScoreHand();
        LineRequest request;
        // No seat is passed (-1), as the speaker is part of the choice.
        ASSERT_TRUE(flow.ai.ChooseRemark(BRIDGE_REMARK_HANDEND, &request, -1)) << c.what;
        if (c.speaker == -1) {
            // Either partner of the East-West side may speak, so both are accepted. When
            // North-South declares, North is expected, because South is the human seat.
            const int declarer = flow.state.GetDeclarer();
            EXPECT_TRUE(request.m_nSpeaker == declarer ||
                        request.m_nSpeaker == BridgeState::GetPartner(declarer))
                << c.what << ": " << request.m_nSpeaker;
        } else {
            EXPECT_EQ(request.m_nSpeaker, c.speaker) << c.what;
        }
        EXPECT_EQ(request.m_nSituation, c.situation) << c.what;
        // Where a general remark is allowed, situation 1063 comes with a chance of 0.01; otherwise
        // the pair stays at -1 and 0.
        EXPECT_EQ(request.m_nGeneralSituation, c.general ? 1063 : -1) << c.what;
        EXPECT_DOUBLE_EQ(request.m_dGeneralChance, c.general ? 0.01 : 0.0) << c.what;
    }

    // No remark after a passed-out hand or in double dummy.
    Flow flow;
    flow.state.NewRubber();
    Bid(flow.state, "P P P P");
    LineRequest request;
    EXPECT_FALSE(flow.ai.ChooseRemark(BRIDGE_REMARK_HANDEND, &request, -1));
    Flow dd;
    dd.state.NewRubber();
    // The bid, the tricks and the scoring are those of a made 4S, which would otherwise earn a
    // remark, so the silence comes from this switch.
    dd.state.Live().doubleDummy = 1;
    dd.state.Live().dealer = NORTH;
    dd.state.ResetAuction();
    Bid(dd.state, "4S P P P");
    FinishHand(dd.state, 10);
    dd.state.ScoreHand();
    EXPECT_FALSE(dd.ai.ChooseRemark(BRIDGE_REMARK_HANDEND, &request, -1));
}

}  // namespace bridgeai_tests
