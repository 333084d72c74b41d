/*
 * Checks how the SAYC bidding player handles auctions where both sides have acted and our side has
 * bid 1NT to 3S. Two table tests turn a pair of call lines into codes, ask RouteCompetition which
 * list answers them, then rebuild the auction, mark several hands in it and let the player choose.
 * A third test calls the dispatch entry directly and looks at what it leaves behind for a line it
 * does not know. EdgeCases pins exact calls: Ask sets up the score, MarkedCall grades the calls,
 * and SideMarks turns the lesser grades into text to compare.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Card/bridge/bidding/bridgeaisayccompetitive.h"
#include "tests/Card/bridge/bridgebiddingtable.h"
#include "tests/support/apptestfixture.h"

namespace bridgeaisayc_notrumpcompetition_tests {

using namespace bridge_test;
using namespace bridge_competitive;

using Seat = BridgeAISeat;

// Adds nothing to the sandbox fixture, but gives the log-reading tests their suite name. The plain
// TEST further down needs a suite name of its own, because googletest does not allow tests with
// different fixture classes in one suite.
class BridgeSAYCNotrumpCompetition : public dravo_test::AppSandboxTest {};

// One question for the router, with the auction split by side. The two lines interleave call by
// call and stop when it is our turn, so "Pa1N2D" against "1CPa2CPa" is the auction 1C P P 1NT 2C
// 2D P, with the 1NT bidder to speak.
struct RouteRow {
    // The calls of the side about to call, partner's included, at two characters a call: "Pa" is a
    // pass, "Db" a double, "Rd" a redouble and "1N" is 1NT. A leading "Pa" matters, since it
    // separates a reopening 1NT ("Pa1N") from a direct one ("1N").
    const char* own;
    // The other side's calls, whose number tells who began. As many calls as own means our side
    // opened: "1N" and "Db" give 1NT X. One call more means they did: "1N" and "1CPa" give 1C 1NT
    // P. Other lengths would not leave our side to call.
    const char* opposing;
    // Text here is compared with the route's name, while null is compared with the route's list
    // pointer.
    const char* list;  // null: the competitive lines leave the question to the uncontested ones
};

// Near-identical lines can end in three ways, and the rows keep these apart. For 2C then 2D,
// "1HPaPa" has a list of its own, "1HDbPa" falls to the general CompeteAfter2C2D, and "1DPaPa" has
// no competitive list at all. When a dispatcher gains or loses a line, its row here has to change
// with it.
const RouteRow kRoutes[] = {
    {"1N", "Db", "RespondTo1NAfterDb"},
    {"1N", "2C", "RespondTo1NAfter2C"},
    {"1N", "2D", "RespondTo1NAfter2D"},
    {"1N", "2H", "RespondTo1NAfter2H"},
    {"1N", "2S", "RespondTo1NAfter2S"},
    {"1N", "2N", "RespondTo1NAfter2N"},
    {"1N", "3C", "RespondTo1NAfter3C"},
    {"1N", "3D", "RespondTo1NAfter3D"},
    {"1N", "3H", "RespondTo1NAfter3H"},
    {"1N", "3S", "RespondTo1NAfter3S"},
    {"1N", "4H", "CompeteAfter1N"},
    {"1N", "3N", "CompeteAfter1N"},
    {"1N", "1HDb", "CompeteAfter1N"},
    {"1N", "1H2C", "CompeteAfter1N"},
    {"1N", "1CPa", "Advance1NOvercallAfter1CPa"},
    {"1N", "1C2C", "Advance1NOvercallAfter1C2C"},
    {"1N", "1C3C", "Advance1NOvercallAfter1C3C"},
    {"1N", "1DPa", "Advance1NOvercallAfter1DPa"},
    {"1N", "1D2D", "Advance1NOvercallAfter1D2D"},
    {"1N", "1D3D", "Advance1NOvercallAfter1D3D"},
    {"1N", "1HPa", "Advance1NOvercallAfter1HPa"},
    {"1N", "1H2H", "Advance1NOvercallAfter1H2H"},
    {"1N", "1H3H", "Advance1NOvercallAfter1H3H"},
    {"1N", "1H4H", "Advance1NOvercallAfter1H4H"},
    {"1N", "1SPa", "Advance1NOvercallAfter1SPa"},
    {"1N", "1S2S", "Advance1NOvercallAfter1S2S"},
    {"1N", "1S3S", "Advance1NOvercallAfter1S3S"},
    {"1N", "1S4S", "Advance1NOvercallAfter1S4S"},
    {"Pa1N", "1CPaPa", "Advance1NReopeningAfter1CPaPa"},
    {"Pa1N", "1DPaPa", "Advance1NReopeningAfter1DPaPa"},
    {"Pa1N", "1HPaPa", "Advance1NReopeningAfter1HPaPa"},
    {"Pa1N", "1SPaPa", "Advance1NReopeningAfter1SPaPa"},
    // The 1NT bidder's second call: every group of every row that knows lines.
    {"1N2D", "2CPa", "CompeteAfter1N2D"},
    {"1N2D", "2CDb", "CompeteAfter1N2D"},
    {"1N2D", "1HPaPa", "CompeteAfter1N2D"},
    {"1N2D", "1S2CPa", "CompeteAfter1N2D"},
    {"Pa1N2D", "1CPa2CPa", "CompeteAfter1N2D"},
    {"Pa1N2D", "1SPaPaPa", "CompeteAfter1N2D"},
    {"1N2H", "2DDb", "CompeteAfter1N2H"},
    {"1N2H", "1C2DPa", "CompeteAfter1N2H"},
    {"Pa1N2H", "1DPaPaPa", "CompeteAfter1N2H"},
    {"1N2S", "2HPa", "CompeteAfter1N2S"},
    {"1N2S", "1S2HPa", "CompeteAfter1N2S"},
    {"Pa1N2S", "1HPa2DPa", "CompeteAfter1N2S"},
    {"1N3C", "2NDb", "CompeteAfter1N3C"},
    {"1N3C", "1D2NPa", "CompeteAfter1N3C"},
    {"Pa1N3C", "1SPa2SPa", "CompeteAfter1N3C"},
    {"1N3C", "2CPa", "Answer1NCuebidOf2C"},
    {"1N3C", "2CDb", "Answer1NCuebidOf2C"},
    {"1N3D", "3CDb", "CompeteAfter1N3D"},
    {"1N3D", "1H3CPa", "CompeteAfter1N3D"},
    {"Pa1N3D", "1HPaPaPa", "CompeteAfter1N3D"},
    {"1N3D", "2DPa", "Answer1NCuebidOf2D"},
    {"1N3H", "3DPa", "CompeteAfter1N3H"},
    {"1N3H", "1S2SPa", "CompeteAfter1N3H"},
    {"1N3H", "1C3DPa", "CompeteAfter1N3H"},
    {"1N3S", "3HPa", "CompeteAfter1N3S"},
    {"1N3S", "1HPaPa", "CompeteAfter1N3S"},
    {"1N3S", "1D2DPa", "CompeteAfter1N3S"},
    // Lines a dispatcher lacks, and the dispatchers that know none.
    {"1N2D", "2DPa", nullptr},
    {"1N2D", "1DPaPa", nullptr},
    {"1N2H", "1HPaPa", nullptr},
    {"1N3H", "2HPa", nullptr},
    {"1N3H", "3DDb", nullptr},
    {"Pa1N3H", "1CPa2CPa", nullptr},
    {"Pa1N3S", "1CPaPaPa", nullptr},
    {"1NDb", "2CPa", nullptr},
    {"1NRd", "DbPa", nullptr},
    {"1N2C", "1DPaPa", nullptr},
    {"1N2N", "2CPa", nullptr},
    // The second call of our 2C .. 3S bidder.
    {"2C2D", "1HPaPa", "Rebid2C2DOver1H"},
    {"Pa2C2D", "1SPaPaPa", "Rebid2C2DOver1S"},
    {"2C2D", "1HDbPa", "CompeteAfter2C2D"},
    {"2C2H", "1DPaPa", "Rebid2C2HOver1D"},
    {"2C2S", "1H2HPa", "Rebid2C2SOver1H"},
    {"2C2N", "1HPaPa", "Rebid2C2NOver1HPaPa"},
    {"2C2N", "1DDbPa", "Rebid2C2NOver1DDbPa"},
    {"2C3C", "1S2NPa", "CompeteAfter2C3C"},
    {"2C3H", "1C3DPa", "CompeteAfter2C3H"},
    {"2D2H", "1SPaPa", "Rebid2D2HOver1S"},
    {"2D2S", "1H2HPa", "Rebid2D2SOver1H"},
    {"2D2N", "1SDbPa", "Rebid2D2NOver1SDbPa"},
    {"2D3C", "1D2NPa", "CompeteAfter2D3C"},
    {"2H2S", "2DPaPa", "CompeteAfter2H2S"},
    {"2H2S", "1HPaPa", "CompeteAfter2H2S"},
    {"2H2N", "1HPaPa", "CompeteAfter2H2N"},
    {"2H2N", "1S2SPa", "Rebid2H2NOver1S2SPa"},
    {"2H3H", "1S2SPa", "Rebid2H3HOver1S"},
    {"2H3H", "2D2SPa", "CompeteAfter2H3H"},
    {"2S2N", "1SDbPa", "CompeteAfter2S2N"},
    {"2S3S", "2HPaPa", "CompeteAfter2S3S"},
    {"2N3C", "1HPaPa", "CompeteAfter2N3C"},
    {"2N3D", "1N3C4H", "CompeteAfter2N3D"},
    {"2N3H", "2S3C3S", "CompeteAfter2N3H"},
    {"2N3S", "2H3HPa", "CompeteAfter2N3S"},
    {"2C2D", "1DPaPa", nullptr},
    {"2CDb", "1HPaPa", nullptr},
    {"2C3D", "1HPaPa", nullptr},
    {"2D3S", "1HPaPa", nullptr},
    {"2N3C", "1CPaPa", nullptr},
    {"3C3D", "2HPaPa", nullptr},
    {"2HDb", "1SPaPa", nullptr},
};

// Every row: when the auction can be built it codes as the row, the named list (or none)
// decides, one call is CORRECT, the chosen call is legal, and nothing asserts.
TEST_F(BridgeSAYCNotrumpCompetition, EveryRouteRunsItsNamedList) {
    // These hands are not picked to suit the auctions. The last one has 6 HCP and seven hearts,
    // yet it is also asked for the second call of a 1NT bidder. A list must therefore still settle
    // on one legal call for a hand that its own earlier bids would not fit.
    const char* const hands[] = {"AK432.KQ32.32.32", "32.AJ2.KQ432.A32", "Q2.32.KJ32.AQ432",
                                 "KJ2.Q32.AJ2.K432", "2.KQJ5432.32.432"};
    BridgeAIPlayerSAYC player(BridgeAIPlayer::INTERMEDIATE);
    for (const RouteRow& row : kRoutes) {
        const BridgeAISAYCRoute route = RouteCompetition(LineCode(row.own), LineCode(row.opposing));
        // This has to come before any auction is built, because some null rows cannot occur at the
        // table: "1N2D" against "2DPa" would need a 2D bid over 2D. Such rows check the routing
        // and nothing else.
        if (row.list == nullptr) {
            EXPECT_EQ(route.list, nullptr) << row.own << " " << row.opposing << ": " << route.name;
            continue;
        }
        // An ASSERT leaves the whole test, so a missing name here also skips the remaining rows
        // and the log check at the end. The EXPECT lines let the loop go on.
        ASSERT_NE(route.name, nullptr) << row.own << " " << row.opposing;
        EXPECT_STREQ(route.name, row.list) << row.own << " " << row.opposing;
        // The calls are rebuilt from the two lines, so a row needs no separate auction text that
        // could drift away from its codes.
        const std::string calls = AuctionTextOfLines(row.own, row.opposing);
        const BridgeAIAuction auction = AuctionOf(Seat::North, calls);
        for (const char* hand : hands) {
            const MarkedCall m(hand, auction);
            // Round trip: the auction made from the row must code back to the same two lines. If
            // it did not, the checks below would be passing or failing for some other auction than
            // the one the row names.
            ASSERT_EQ(m.s.m_nLineCode, LineCode(row.own)) << calls;
            ASSERT_EQ(m.s.m_nOpposingLineCode, LineCode(row.opposing)) << calls;
            // Exactly one is wanted for each hand: 0 would mean the list has a gap that this hand
            // falls through, 2 that two of its rules claim the hand at once.
            EXPECT_EQ(BridgeAIPlayerSAYC::AssertCorrectCallCount(m.s), 1) << calls;
            // The player starts again from the hand, auction and score instead of being handed the
            // marks made above, so this runs the choice from end to end. Only legality is checked
            // here; which call is right for a hand is left to EdgeCases.
            const BridgeAICall call = player.ChooseCall(m.bhHand, auction, m.score, player);
            EXPECT_TRUE(auction.IsCallLegal(call)) << calls << " " << hand;
        }
    }
    // Looked at once after the loops, so a failure does not say which row was to blame; the log
    // text in the message helps to find it. The cut at 2000 characters keeps a flood of repeated
    // asserts from swamping the test output.
    EXPECT_EQ(CountInLog("Assert:"), 0) << LogText().substr(0, 2000);
}

// The two-level lines: every opposing line a dispatcher names runs the list named after it,
// whose prefix the row gives; the lines it does not name pass.
TEST_F(BridgeSAYCNotrumpCompetition, TwoLevelRoutesRunTheirNamedLists) {
    // Groups the opposing lines that share one own line and one naming pattern. The same own line
    // may appear in several rows: "2D" is listed as an opening with RespondTo2DAfter, as an
    // overcall with Advance2DOvercallAfter, and again with CompeteAfter2D.
    const struct {
        const char* own;
        // Either the start of a name or a whole one, depending on its ending. Text that ends in
        // "After" is completed with the opposing line; anything else, such as "CompeteAfter2N" or
        // "RespondTo3SAfterDb", is the full list name shared by the row's lines.
        const char* prefix;
        std::vector<std::string> opposing;
    } rows[] = {
        {"2C",
         "Advance2COvercallAfter",
         {"1CPa", "1CDb", "1C2D", "1C2S", "1C3C", "1DPa", "1DDb", "1D2D", "1D2H", "1D2S", "1D2N", "1D3C",
          "1D3D", "1HPa", "1HDb", "1H2D", "1H2H", "1H2S", "1H2N", "1H3C", "1SPa", "1SDb", "1S2D", "1S2H",
          "1S2S", "1S2N", "1S3C", "1NPa", "1N2D", "1N2H", "1N2S", "1N2N", "1N3C", "1N3N"}},
        {"2D", "RespondTo2DAfter", {"Db", "2H", "2S", "2N", "3C", "4H", "4S"}},
        {"2D", "Advance2DOvercallAfter", {"1CPa", "1CDb", "1C2H", "1C2S", "1C2N", "1C3C", "1DPa",
                                          "1DDb", "1D2S", "1D3C", "1D3D", "1HPa", "1HDb", "1H2H",
                                          "1H2S", "1H2N", "1SPa", "1SDb", "1S2H", "1S2S", "1S2N",
                                          "1NPa", "1N2H", "1N2S", "1N2N", "1N3C"}},
        {"2H", "RespondTo2HAfter", {"Db", "2S", "2N", "3C", "3D", "4S"}},
        {"2H", "Advance2HOvercallAfter", {"1CPa", "1CDb", "1C2S", "1C2N", "1C3C", "1DPa", "1DDb", "1D2S",
                                          "1D2N", "1D3D", "1HPa", "1HDb", "1H2S", "1H3H", "1H4H", "1SPa",
                                          "1S2S", "1S2N", "1S3S", "1NPa", "1N2S", "1N2N", "1N3C", "1N3D",
                                          "2DPa", "2D2S", "2D2N", "2D3C", "2D3D"}},
        {"2S", "Advance2SOvercallAfter", {"1CPa", "1CDb", "1C2N", "1C3C", "1C3H", "1C3S", "1DPa", "1DDb",
                                          "1D2N", "1D3D", "1D3H", "1D3S", "1HPa", "1H2N", "1H3H", "1H3S",
                                          "1H4H", "1SPa", "1SDb", "1S3H", "1S3S", "1S4S", "1NPa", "1N2N",
                                          "1N3C", "1N3D", "2DPa", "2D2N", "2D3C", "2D3D", "2D3H", "2D3N",
                                          "2HPa", "2H2N", "2H3C", "2H3D", "2H3H", "2H3N", "2H4H"}},
        {"2S", "RespondTo2SAfter", {"Db", "2N", "3C", "3D", "3H", "4H"}},
        {"2N", "Advance2NOvercallAfter1C", {"1CPa", "1CDb"}},
        {"2N", "Advance2NOvercallAfter1D", {"1DPa", "1DDb"}},
        {"2N", "Advance2NOvercallAfter1H", {"1HPa", "1HDb"}},
        {"2N", "Advance2NOvercallAfter1S", {"1SPa", "1SDb"}},
        {"2N", "Advance2NOvercallAfter1N", {"1NPa", "1NDb"}},
        {"2N",
         "Advance2NOvercallAfter",
         {"1C3C", "1D3D", "2DPa", "2D3C", "2D3D", "2D3H", "2HPa", "2H3C", "2H3D", "2H3H", "2SPa", "2S3C",
          "2S3D"}},
        {"Pa2N", "CompeteAfter2NReopening", {"2DPaPa", "2HPaPa", "2SPaPa"}},
        {"2N", "CompeteAfter2N", {"Db", "3C", "3S", "1C3D"}},
        {"3C", "RespondTo3CAfter", {"Db", "3D", "3H", "3S", "4H", "4S"}},
        {"3C", "Advance3COvercallAfter", {"2DPa", "2D3D", "2HPa", "2H3H", "2SPa", "2S3S"}},
        {"3D", "RespondTo3DAfter", {"Db", "3H", "3S", "4H", "4S"}},
        {"3D", "Advance3DOvercallAfter", {"2HPa", "2H3H", "2SPa", "2S3S", "3CPa"}},
        {"3H", "RespondTo3HAfter", {"Db", "3S", "4S"}},
        {"3H", "RaiseOvercall3H", {"2SPa", "2S3S", "2S3N", "3CPa", "3C3S", "3C3N", "3DPa", "3D3S", "3D3N"}},
        {"Pa3H", "BalancingRaise3H", {"2SPaPa", "3CPaPa", "3DPaPa"}},
        {"3S", "RespondTo3SAfterDb", {"Db"}},
        {"3S", "RaiseOvercall3S", {"3DPa", "3D3N"}},
        {"Pa3S", "BalancingRaise3S", {"3CPaPa", "3DPaPa", "3HPaPa"}},
        {"3S", "CompeteAfter3S", {"3CPa", "4H"}},
        {"Pa3C", "CompeteAfter3C", {"2DPaPa"}},
        {"Pa2H", "BalancingRaise2H", {"2DPaPa"}},
        {"Pa2S", "BalancingRaise2S", {"2DPaPa"}},
        {"2C", "CompeteAfter2C", {"2D", "Db", "2H"}},
        {"2D", "CompeteAfter2D", {"3D", "3H", "3S", "3N"}},
        {"2H", "CompeteAfter2H", {"3H", "4H", "1C3H"}},
        {"Pa2S", "CompeteAfter2S", {"2HPaPa"}},
    };
    // The fourth hand here is balanced with 22 HCP, so the lists also have to cope with far more
    // strength than a competitive auction normally leaves for one player.
    const char* const hands[] = {"AK432.KQ32.32.32", "32.AJ2.KQ432.A32", "Q2.32.KJ32.AQ432",
                                 "AKJ2.AQ2.KQ2.K32", "K32.J2.AKJ432.32"};
    BridgeAIPlayerSAYC player(BridgeAIPlayer::INTERMEDIATE);
    for (const auto& row : rows) {
        for (const std::string& opposing : row.opposing) {
            const BridgeAISAYCRoute route = RouteCompetition(LineCode(row.own), LineCode(opposing));
            // Must stop the test on null: the comparison below sets the name against a
            // std::string, and that is undefined for a null pointer.
            ASSERT_NE(route.name, nullptr) << row.own << " " << opposing;
            // For own "2C", "Advance2COvercallAfter" and "1CPa" give "Advance2COvercallAfter1CPa".
            // For "Pa2N", "CompeteAfter2NReopening" does not end in "After", so it stays as it is
            // for 2DPaPa, 2HPaPa and 2SPaPa alike.
            const std::string expected =
                std::string(row.prefix) + (std::string(row.prefix).ends_with("After") ? opposing : "");
            EXPECT_EQ(route.name, expected) << row.own << " " << opposing;
            const std::string calls = AuctionTextOfLines(row.own, opposing);
            const BridgeAIAuction auction = AuctionOf(Seat::North, calls);
            for (const char* hand : hands) {
                const MarkedCall m(hand, auction);
                ASSERT_EQ(m.s.m_nLineCode, LineCode(row.own)) << calls;
                ASSERT_EQ(m.s.m_nOpposingLineCode, LineCode(opposing)) << calls;
                EXPECT_EQ(BridgeAIPlayerSAYC::AssertCorrectCallCount(m.s), 1) << calls;
                const BridgeAICall call = player.ChooseCall(m.bhHand, auction, m.score, player);
                EXPECT_TRUE(auction.IsCallLegal(call)) << calls << " " << hand;
            }
        }
    }
    EXPECT_EQ(CountInLog("Assert:"), 0) << LogText().substr(0, 2000);
}

// A line the second-call dispatcher lacks reaches the uncontested switches: the entry reports
// false and leaves the marks alone.
TEST(BridgeSAYCNotrumpCompetitionEntry, UnknownSecondCallLinesAreLeftToTheUncontestedSwitches) {
    BridgeAIPlayerSAYC player(BridgeAIPlayer::INTERMEDIATE);
    // North opened 1NT, East bid 2C, South 2D and West passed, so North is to make a second call
    // on the line "1N2D" against "2CPa", which the dispatcher knows.
    const BridgeAIAuction auction = AuctionOf(Seat::North, "1NT 2C 2D P");
    BridgeAIScore score;
    BridgeAIPlayerSAYCAuctionSituation s;
    BridgeAIPlayerSAYC::BuildSituation(s, AIHandOf("AK32.KQ2.K32.Q32"), auction, score, player);
    ASSERT_EQ(s.m_nLineCode, LineCode("1N2D"));
    // The positive half: for a known line the entry returns true and has marked one correct call.
    // Without it, the false below could also come from an entry that never handles anything.
    EXPECT_TRUE(player.DispatchCompetitiveLines(s));
    EXPECT_EQ(BridgeAIPlayerSAYC::AssertCorrectCallCount(s), 1);
    // A second situation is built because the first already carries marks, which would spoil the
    // count of 0 expected at the end.
    BridgeAIPlayerSAYCAuctionSituation other;
    BridgeAIPlayerSAYC::BuildSituation(other, AIHandOf("AK32.KQ2.K32.Q32"), auction, score, player);
    // The code is planted by hand after building, since no legal auction can produce it: 2D cannot
    // be bid over 2D. Hand, auction and score are as before, so the opposing line alone accounts
    // for the different result.
    other.m_nOpposingLineCode = LineCode("2DPa");
    EXPECT_FALSE(player.DispatchCompetitiveLines(other));
    // A false return tells the caller to go on to the uncontested switches. A mark left behind
    // here would add to theirs and could make two calls correct.
    EXPECT_EQ(BridgeAIPlayerSAYC::AssertCorrectCallCount(other), 0);
}

// Rows fill these fields by position, so a row that needs a part score must also write out side
// and weVul before it, as in "", false, 30. A new field belongs at the end, or the values in
// existing rows may shift.
struct Question {
    // Suits run spades, hearts, diamonds, clubs, split by dots. A void leaves nothing between its
    // dots, as in "AQJ5432..2.65432", which has no hearts.
    const char* hand;
    const char* calls;  // from North
    const char* correct;
    // The default is a check too: it demands that no call at all has grade 2 or 1.
    const char* side = "";  // the calls graded beside it, "2H=2 P=1"
    // "We" are the side whose turn it is. With K32.J32.K32.J432 after 1C 1NT P this flag swaps the
    // answer: 2NT with P=2 when set, P with 2NT=2 when not.
    bool weVul = false;
    // Our points below the line, which lower the bid needed for the 100 of a game. 2NT is worth 40
    // + 30 = 70, so AQ2.KQ2.432.KJ32 after 2D X bids 3NT with 20 (only 90) but stops in 2NT with
    // 30 (exactly 100).
    int partScore = 0;
    // The opponents' vulnerability can decide alone: KJ32.432.Q32.K32 after 2H X passes when
    // nobody is vulnerable, and raises to 3H when only they are.
    bool theyVul = false;
};

MarkedCall Ask(const Question& q) {
    const BridgeAIAuction auction = AuctionOf(Seat::North, q.calls);
    // The side is read from the auction because it changes from row to row. With North dealing,
    // 1NT X leaves South to call, but 1C 1NT P leaves West, so a fixed side would put the flags
    // and the part score on the wrong pair.
    const BridgeAISide side = auction.GetCurrentCallSeat().GetSide();
    BridgeAIScore score;
    score.SetVulnerable(side, q.weVul);
    score.SetVulnerable(side.GetOpponents(), q.theyVul);
    score.SetPartScore(side, q.partScore);
    return MarkedCall(q.hand, auction, score);
}

// Gives the lesser marks as text in a fixed order, so that one string comparison catches a missing
// call, an extra call and a wrong grade.
std::string SideMarks(const MarkedCall& m) {
    std::string out;
    // Grade 2 comes out before grade 1, and calls of equal grade follow in code order. Expected
    // text must keep that order: "2H=2 P=1" matches, "P=1 2H=2" would not.
    for (int grade : {2, 1}) {
        for (int code = 0; code < CALLCODE_COUNT; code++) {
            if (m.s.m_nCallPlausibilities[code] != grade) continue;
            if (!out.empty()) out += ' ';
            out += MarkedCall::Name(code) + "=" + std::to_string(grade);
        }
    }
    return out;
}

TEST_F(BridgeSAYCNotrumpCompetition, EdgeCases) {
    // Neighbouring rows often differ in one feature, to pin both sides of a boundary. After 2H X
    // with both sides vulnerable, three hands of 9 HCP differ in trumps: 432 passes with 3H=1, K32
    // passes with 3H=2, and KQ2 bids 3H with P=2. After 1C 2H P, turning a jack into a queen lifts
    // the hand from 17 to 18 HCP and the answer from 3NT to 4H. Change such rows together.
    const Question cases[] = {
        // RHO doubled partner's 1NT.
        {"KQ432.QJ432.2.32", "1NT X", "2D"},
        {"KQ432.J32.J2.432", "1NT X", "P"},
        {"32.432.AQ5432.32", "1NT X", "2S", "P=1"},
        {"KQ32.Q32.J32.432", "1NT X", "2C"},
        {"32.432.32.AKJ432", "1NT X", "XX"},
        {"32.432.32.AKQ432", "1NT X", "3C"},
        // RHO overcalled.
        {"Q32.K32.Q432.K32", "1NT 2C", "3NT"},
        {"Q32.K32.Q432.K32", "1NT 2C", "2NT", "", false, 30},
        {"Q32.K32.KQ32.432", "1NT 2C", "3C"},
        {"AQ5432.32.K32.J2", "1NT 2H", "4S"},
        {"AQ5432.32.K32.J2", "1NT 2H", "3S", "", false, 10},
        {"KQ5432.32.K32.Q2", "1NT 2H", "3S"},
        {"32.AQ5432.K32.J2", "1NT 3S", "4H"},
        {"32.AQ5432.K32.J2", "1NT 3S", "4H", "", false, 10},
        {"AKQ2.KQ32.K32.32", "1NT 4H", "P"},
        // Advancing partner's 1NT overcall of 1C after a pass.
        {"432.KQ432.Q2.432", "1C 1NT P", "P", "2H=2"},
        {"A32.KQ432.K2.432", "1C 1NT P", "P", "", false, 60},
        {"KQ32.J5432.Q2.32", "1C 1NT P", "2C", "2H=2"},
        {"KQ2.J5432.Q32.32", "1C 1NT P", "2H"},
        {"K32.J32.K32.J432", "1C 1NT P", "2NT", "P=2", true},
        {"K32.J32.K32.J432", "1C 1NT P", "P", "2NT=2"},
        {"K32.J32.K5432.J2", "1C 1NT P", "2D", "2NT=2"},
        {"K32.J32.K5432.J2", "1D 1NT P", "P", "2NT=2"},
        {"K2.Q2.KJ432.J432", "1C 1NT P", "3NT", "2NT=2"},
        {"K2.Q2.KJ432.J432", "1C 1NT P", "2NT", "", false, 30},
        // After the opponents raised.
        {"AQ2.KQ2.K432.432", "1C 1NT 2C", "2NT"},
        {"32.KQ5432.32.J32", "1S 1NT 2S", "P"},
        {"32.KQ5432.K2.432", "1S 1NT 2S", "3H"},
        // Partner reopened with 1NT.
        {"AK2.KQ2.K432.432", "1S P P 1NT P", "P"},
        {"2.KQ432.KQ432.32", "1S P P 1NT P", "2D"},
        {"2.KQ432.KQ432.32", "1C P P 1NT P", "2H"},
        // The 1NT bidder's second call.
        {"AK32.KQ2.K32.Q32", "1NT 2C 2D P", "P"},
        {"AK32.KQ.K32.Q432", "1S 1NT 2S 3H P", "P"},
        {"AK3.KQ2.K32.Q432", "1S 1NT 2S 3H P", "4H"},
        {"KQ32.AQ432.K2.A2", "1NT 2C 3C P", "3H"},
        {"KQ32.AQ32.K32.A2", "1NT 2C 3C P", "3S"},
        {"K32.AQ2.KQ2.A432", "1NT 2C 3C P", "3D"},
        {"K32.AQ2.KQ2.A432", "1NT 2D 3D P", "3NT"},
        {"AK32.KQ2.K32.Q32", "1C P P 1NT 2C 2D P", "P"},
        // The raise test after RHO doubles partner's weak 2D or 2H: 9 HCP and three trumps.
        {"KJ32.K32.432.Q32", "2D X", "P", "3D=1", true, 0, true},
        {"KJ32.Q32.K32.432", "2D X", "P", "3D=2", true, 0, true},
        {"KJ32.32.KQ2.5432", "2D X", "3D", "P=2", true, 0, true},
        {"KJ32.432.Q32.K32", "2H X", "P", "3H=1", true, 0, true},
        {"KJ32.K32.Q32.432", "2H X", "P", "3H=2", true, 0, true},
        {"KJ32.KQ2.32.5432", "2H X", "3H", "P=2", true, 0, true},
        {"KJ32.J32.Q32.K32", "2H X", "P", "3H=1", true},
        {"KJ32.432.Q32.K32", "2H X", "P", "3H=2"},
        {"KJ32.J32.Q32.K32", "2H X", "3H", "P=2"},
        {"KJ32.432.Q32.K32", "2H X", "3H", "P=2", false, 0, true},
        {"KJ2.32.432.Q5432", "2D X", "P"},
        {"AJ2.Q2.432.KQ432", "2D X", "3D"},
        // The responder's strong hands.
        {"AQ2.KQ2.432.KJ32", "2D X", "3NT", "", false, 20},
        {"AQ2.KQ2.432.KJ32", "2D X", "2NT", "", false, 30},
        {"AQ2.KQ2.432.KJ32", "2D 2NT", "3NT", "", false, 30},
        {"AKQ2.AK2.K432.A2", "2D 4H", "5D"},
        {"K32.AKQ2.AK2.A32", "2S 4H", "4S"},
        {"K32.AKQ2.AK2.A32", "2H 4S", "P"},
        {"J32.AQ2.K432.A32", "2D P P 2H P", "4H"},
        {"J32.Q32.K432.A32", "2D P P 2H P", "P"},
        {"AKQ32.A32.K2.432", "2H P P 2S P", "P"},
        // Advancing partner's 2C (the majors over 1C, natural otherwise).
        {"KQ32.KQ32.432.32", "1C 2C P", "3S"},
        {"KJ32.KQ32.432.32", "1C 2C P", "3H"},
        {"KQ32.KQ32.A32.32", "1C 2C P", "4H"},
        {"32.32.KQ5432.K32", "1C 2C P", "2D"},
        {"32.32.AK43.KQ432", "1C 2C P", "2NT"},
        {"32.32.5432.65432", "1C 2C X", "2NT"},
        {"AQ2.AQ2.KQ32.432", "1D 2C P", "3NT"},
        {"AQ2.AJ2.K432.432", "1D 2C P", "3C"},
        {"AQ2.K32.KQ432.32", "1D 2C P", "2NT"},
        {"K32.J2.AQJ432.32", "1H 2C P", "P"},
        {"K32.J2.AKJ432.32", "1H 2C P", "2D"},
        {"AQ5432.32.K32.Q2", "1H 2C P", "2S"},
        {"AQ5432.2.K32.K32", "1NT 2C 2S", "3C"},
        {"AK2.AQ32.K32.432", "1NT 2C 2S", "3C"},
        {"AK32.AQ32.K32.32", "1NT 2C 2S", "P"},
        {"AKQ2.AQ2.K32.432", "2C 2D", "P"},
        // Advancing partner's 2D.
        {"AK32.KQ32.K32.32", "1C 2D P", "P"},
        {"AKQ32.AK2.K2.432", "1C 2D P", "2S"},
        {"Q32.K32.Q32.5432", "1C 2D X", "3D", "P=2", false, 0, true},
        {"Q32.K32.Q32.5432", "1C 2D X", "P", "", false, 60, true},
        {"32.32.5432.AK432", "1D 2D P", "3C"},
        {"32.32.65432.5432", "1D 2D X", "2NT"},
        {"AQ2.AQ2.J32.Q432", "1H 2D P", "3NT"},
        {"AQ2.J32.K32.K432", "1H 2D P", "3D"},
        {"AQ5432.K2.32.Q32", "1H 2D P", "2S"},
        {"AQ2.J32.K32.K432", "1NT 2D 3C", "3D"},
        {"AQ2.J32.K2.K5432", "1NT 2D 3C", "P"},
        // Advancing partner's 2H.
        {"AQ2.K32.KJ2.KJ32", "1C 2H P", "3NT"},
        {"AQ2.K32.KQ2.KJ32", "1C 2H P", "4H"},
        {"A32.K32.KJ2.QJ32", "1C 2H P", "P"},
        {"KJ32.432.Q32.K32", "1C 2H X", "P", "3H=1", true, 0, true},
        {"KJ32.432.Q32.K32", "1C 2H X", "3H", "P=2", false, 0, true},
        {"AK32.K32.AK2.AQ2", "1C 2H X", "3H", "P=2", false, 0, true},
        {"J432.2.AK2.KQ432", "1H 2H P", "3S"},
        {"32.2.K432.AQJ432", "1H 2H P", "3C"},
        {"32.32.K32.AQ5432", "1H 2H P", "3C"},
        {"32.5432.K32.AQ32", "1H 2H P", "2NT"},
        {"32.5432.K2.AQJ32", "1H 2H P", "3C"},
        {"2.5432.K32.AQJ32", "1H 2H P", "2NT"},
        {"AKQ32.A32.K2.A32", "1H 2H X", "2S"},
        {"KQ2.32.KJ32.A432", "1S 2H P", "2NT"},
        {"KQ2.32.AQ32.A432", "1S 2H P", "3NT"},
        {"K32.432.AQ2.A432", "1S 2H P", "4H"},
        {"KQJ432.32.AJ2.32", "1NT 2H P", "2S"},
        {"KQJ432.432.A2.J2", "1NT 2H P", "3H"},
        // Advancing partner's 2S.
        {"32.32.K32.AKQ432", "1D 2S P", "3C"},
        {"32.AKQ432.K32.32", "1D 2S P", "3H"},
        {"32.AKJ432.K32.32", "1D 2S P", "P"},
        {"432.Q2.K32.Q5432", "1C 2S 3H", "3S", "P=2", false, 0, true},
        {"K32.Q2.J32.Q5432", "1C 2S 3H", "P", "3S=2", true, 0, true},
        {"AK2.AQ2.KQ2.5432", "1C 2S 3S", "P"},
        {"2.AK432.K2.A5432", "1S 2S P", "4H"},
        {"2.KQ432.2.AQ5432", "1S 2S P", "3C"},
        {"432.Q32.K32.K432", "1S 2S P", "3H"},
        {"432.32.K432.K432", "1S 2S P", "2NT"},
        {"432.32.K2.KJ5432", "1S 2S P", "3C"},
        {"432.Q2.K32.AK432", "2H 2S 3H", "3S"},
        {"432.K2.AQ2.A5432", "2H 2S 3H", "4S"},
        {"432.Q2.Q32.A5432", "2H 2S 3H", "P"},
        {"432.KQ.QJ2.A5432", "2H 2S 3NT", "P"},
        // Advancing partner's 2NT.
        {"432.5432.5432.32", "1C 2NT P", "3H"},
        {"AK2.AQ432.K2.432", "1C 2NT P", "4H"},
        {"AK2.KQ432.32.432", "1C 2NT P", "3H"},
        {"AQJ5432..2.65432", "1C 2NT P", "3S"},
        {"32.432.KJ32.KJ32", "1H 2NT P", "3C"},
        {"32.432.KQ32.KJ32", "1H 2NT P", "3D"},
        {"2.2.A5432.K65432", "1H 2NT P", "3D"},
        {"65432.AKQ5432.2.", "1H 2NT P", "3H"},
        {"765432.AKQ432.2.", "1S 2NT P", "3H"},
        {"AK2.Q32.5432.K32", "2D 2NT P", "3NT"},
        {"K5432.Q65432.2.2", "2D 2NT P", "3H"},
        {"A32.KQ2.KQ32.432", "2D 2NT 3C", "P"},
        {"A32.K32.KQ2.5432", "2H 2NT 3H", "3NT"},
        {"AKQ2.AKQ2.AK2.32", "2NT X", "P"},
        {"A32.K32.KQ2.5432", "2S P P 2NT P", "3NT"},
        {"A32.K32.QJ2.5432", "2S P P 2NT P", "P"},
        // Partner's three-level bid.
        {"AKQ2.AKJ2..Q5432", "3C X", "5C"},
        {"AK2.AK32.AK32.32", "3C X", "3NT"},
        {"AKJ2.AK32..Q5432", "3C X", "P"},
        {"AK2.AQ2.KJ32.432", "3C X", "P"},
        {"32.A2.AKQ432.K32", "3C X", "3D"},
        {"32.AKQ32.Q32.A32", "3C X", "3H"},
        {"32.AK432.QJ2.J32", "3C X", "P"},
        {"AKQ2.AKJ2..Q5432", "3C 4H", "5C"},
        {"AK2.AK32.AK32.32", "3C 4H", "P"},
        {"AKQJ32.32.AK432.", "3H X", "4H"},
        {"AK432.432.KQ2.AJ", "3H X", "4H"},
        {"AK5432.432.A2.A2", "3H X", "3S"},
        {"AK32.432.A32.A32", "3H X", "P"},
        {"AK32.32.KQ32.AJ2", "3H X", "P"},
        {"AKQ32.Q2.KJ32.A2", "3H X", "3NT"},
        {"AKQ2.AK2.AK2.432", "3H 4S", "P"},
        {"K2.K32.AK2.Q5432", "2H 3D P", "3NT"},
        {"K2.Q32.AK2.K5432", "2H 3D P", "P"},
        {"32.K32.K32.AJ432", "2S 3H 3NT", "4H"},
        {"32.K32.K32.QJ432", "2S 3H 3NT", "P"},
        {"32.K32.K32.KJ432", "2S P P 3H P", "P"},
        {"32.K32.K32.AJ432", "2S P P 3H P", "4H"},
        {"K32.32.K32.AJ432", "3C 3S P", "P"},
        {"K32.32.K32.AJ432", "3D 3S P", "4S"},
        {"32.AKQ32.AK5432.", "3S X", "4S"},
        {"32.AKQ2.KJ32.K32", "3S X", "P"},
        // The second call of our 2C .. 3S bidder.
        {"A2.K32.Q32.AQ432", "1H 2C P 2D P", "3D"},
        {"A32.K32.Q2.AQ432", "1H 2C P 2D P", "P"},
        {"A2.K32.Q32.AQ432", "1H 2C X 2D P", "P"},
        {"A2.KQ2.A32.Q5432", "1D 2C P 2H P", "4H"},
        {"A2.KQ2.K32.Q5432", "1D 2C P 2H P", "3H"},
        {"A32.KQ.K32.Q5432", "1D 2C P 2H P", "P"},
        {"A32.KQ.KQ2.K5432", "1H 2C P 2NT P", "3NT"},
        {"432.KQ.KQ2.AK432", "1H 2C P 2NT P", "P"},
        {"432.KQ.KQ2.AK432", "1D 2C X 2NT P", "3NT"},
        {"AQJ32.2.32.K5432", "1H 2H P 2NT P", "3C"},
        {"AQJ32.2.543.K432", "1H 2H P 2NT P", "3D"},
        {"2.AKJ32.KQ2.K432", "1S 2H P 2NT P", "3NT"},
        {"2.AKJ32.QJ2.K432", "1S 2H P 2NT P", "P"},
        {"K32.AKJ32.A32.32", "2D 2H P 2S P", "4S"},
        {"K32.AKJ32.K32.32", "2D 2H P 2S P", "3S"},
        {"K2.AKJ32.K432.32", "2D 2H P 2S P", "P"},
        {"K32.AKJ32.A32.32", "1H 2H P 2S P", "P"},
        {"2.AKJ32.AK32.432", "1S 2H 2S 3H P", "4H"},
        {"2.AKJ32.K432.432", "1S 2H 2S 3H P", "P"},
        {"K2.AKJ32.AK2.432", "2D 2H 2S 3H P", "4H"},
        {"AKJ32.K2.AK2.432", "2H 2S P 3S P", "4S"},
    };
    // Both checks are EXPECTs, so one run reports each row that a changed rule has moved.
    for (const Question& q : cases) {
        const MarkedCall m = Ask(q);
        EXPECT_EQ(m.Marked(CORRECT), q.correct) << q.hand << " after " << q.calls;
        EXPECT_EQ(SideMarks(m), q.side) << q.hand << " after " << q.calls;
    }
    EXPECT_EQ(CountInLog("Assert:"), 0) << LogText().substr(0, 2000);
}

}  // namespace bridgeaisayc_notrumpcompetition_tests
