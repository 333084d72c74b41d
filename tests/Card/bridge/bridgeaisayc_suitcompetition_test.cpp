/*
 * Tests how bidding is routed and decided once both sides have entered an auction opened with one
 * of a suit. Each side's calls are written as a line of two-character tokens, and a pair of lines
 * picks a route with a name and perhaps a list. BuildAuction turns such a pair into a real
 * auction, from which MarkedCall derives the line codes and marks. The tests go from routing
 * tables, through exact calls for chosen hands, to seeded self-play. Each of them ends by
 * requiring that the log holds no "Assert:" entry.
 */
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "Card/bridge/bidding/bridgeaisaycsuitcompetition.h"
#include "tests/Card/bridge/bridgebiddingtable.h"
#include "tests/support/apptestfixture.h"

namespace bridgeaisayc_suitcompetition_tests {

using namespace bridge_test;
using namespace bridge_competitive;

using Seat = BridgeAISeat;

// The auction, North dealing, in which our side's line is `own` and the opponents' `opposing`;
// the side whose line holds one call more made the first bid. False when a call is illegal.
bool BuildAuction(const std::string& own, const std::string& opposing, BridgeAIAuction& auction) {
    // Each call takes two characters, so half the length is the number of calls.
    const size_t ours = own.size() / 2, theirs = opposing.size() / 2;
    // With equal counts our side starts. Either way our side is next to call: "1C" against "Db"
    // leaves the responder to speak, and "1D" against "1CPa" gives 1C, 1D, pass and then the
    // advancer.
    const bool theyStart = theirs == ours + 1;
    auction.Start(Seat::North);
    for (size_t i = 0; i < ours + theirs; i++) {
        // Calls alternate from the side that starts, and i / 2 is how many that side has already
        // made. For i = 3 the offset is 3 / 2 * 2 = 2, the second call of its line.
        const std::string& side = (i % 2 == 0) == theyStart ? opposing : own;
        const BridgeAICall call = AICallOf(LineToken(side.substr(i / 2 * 2, 2)));
        // Leaves the auction partly filled, so a caller must not use it after false.
        if (!auction.IsCallLegal(call)) return false;
        auction.MakeCall(call);
    }
    // An auction that has ended also gives false, as no call is left to decide.
    return auction.IsAuctionInProgress();
}

// The tests share this sandbox fixture because they judge the log as well as the calls.
class BridgeSAYCSuitCompetition : public dravo_test::AppSandboxTest {};

// Every row of the one-level suit dispatchers, the responder's and the advancer's, with the
// handler each names; lines without a row pass.
TEST_F(BridgeSAYCSuitCompetition, EveryDispatcherRowRunsItsHandler) {
    // One entry per own suit bid. `responder` holds the opponents' single call after our opening,
    // `advancer` their opening and next call around our overcall, and `unlisted` the pairs that
    // must fall through to a pass. A new handler needs its opposing line added here, and one that
    // is taken out has to move to `unlisted`.
    const struct {
        const char* own;
        std::vector<const char*> responder;
        std::vector<const char*> advancer;
        std::vector<const char*> unlisted;
    } lines[] = {
        {"1C",
         {"Db", "1D", "1H", "1S", "1N", "2C", "2D", "2H", "2S", "2N", "3D", "3H", "3S"},
         {},
         {"3C", "3N"}},
        {"1D",
         {"Db", "1H", "1S", "1N", "2C", "2D", "2H", "2S", "2N", "3C", "3H", "3S"},
         {"1CPa", "1CDb", "1C1H", "1C1S", "1C1N", "1C2C", "1C2D", "1C2H", "1C2S", "1C2N", "1C3C", "1C3N",
          "1C5C"},
         {"3D", "3N", "1C3D"}},
        {"1H",
         {"Db", "1S", "1N", "2C", "2D", "2H", "2S", "2N", "3C", "3D", "3S"},
         {"1CPa", "1CDb", "1C1S", "1C1N", "1C2C", "1C2D", "1C2H", "1C2S", "1C2N", "1C3C", "1C3N", "1C5C",
          "1DPa", "1DDb", "1D1S", "1D1N", "1D2C", "1D2D", "1D2H", "1D2S", "1D2N", "1D3D", "1D3N", "1D5D"},
         {"3H", "1D3C"}},
        {"1S",
         {"Db", "1N", "2C", "2D", "2H", "2S", "2N", "3C", "3D", "3H"},
         {"1CPa", "1CDb", "1C1N", "1C2C", "1C2D", "1C2H", "1C2S", "1C2N", "1C3C", "1C3N", "1C5C",
          "1DPa", "1DDb", "1D1N", "1D2C", "1D2D", "1D2H", "1D2S", "1D2N", "1D3D", "1D3N", "1D5D",
          "1HPa", "1H1N", "1H2C", "1H2D", "1H2H", "1H2S", "1H2N", "1H3D", "1H3H", "1H3N", "1H4H"},
         {"3S", "1HDb", "1H3C"}},
    };
    // Four different shapes, three of them with 12 to 14 high-card points and one with only 3, so
    // that each handler is tried on both strong and weak hands.
    const char* const hands[] = {"AK432.KQ32.32.32", "32.AJ2.KQ432.A32", "2.Q5432.J5432.32",
                                 "KJ2.Q32.AJ2.K432"};
    BridgeAIPlayerSAYC player(BridgeAIPlayer::INTERMEDIATE);
    // Checks one pair of lines with all four hands. A failed ASSERT inside leaves only this
    // lambda, so the remaining pairs are still walked.
    const auto walk = [&](const std::string& own, const std::string& opposing, const std::string& name,
                          bool passes) {
        BridgeAIAuction auction;
        ASSERT_TRUE(BuildAuction(own, opposing, auction)) << own << " " << opposing;
        for (const char* hand : hands) {
            const MarkedCall m(hand, auction);
            // Confirms that the codes read back from the auction are those of the strings, since
            // the route below is looked up by the codes.
            ASSERT_EQ(m.s.m_nLineCode, LineCode(own));
            ASSERT_EQ(m.s.m_nOpposingLineCode, LineCode(opposing));
            const BridgeAISAYCRoute route = RouteCompetition(m.s.m_nLineCode, m.s.m_nOpposingLineCode);
            // Must come before the comparison with a std::string, which may not be given a null
            // pointer.
            ASSERT_NE(route.name, nullptr) << own << " " << opposing;
            EXPECT_EQ(route.name, name) << own << " " << opposing;
            // Each handler has to settle on a single call for any hand, whatever that call is.
            EXPECT_EQ(BridgeAIPlayerSAYC::AssertCorrectCallCount(m.s), 1) << own << " " << opposing;
            if (passes) {
                EXPECT_EQ(m.Marked(CORRECT), "P") << own << " " << opposing << " " << hand;
            }
            // Goes through the player as well, so that whatever happens after the marks still ends
            // in a legal call. The same player stands in for the opponents' system.
            EXPECT_TRUE(auction.IsCallLegal(player.ChooseCall(m.bhHand, auction, m.score, player)));
        }
    };
    for (const auto& line : lines) {
        const std::string own = line.own;
        // The expected handler name is put together from the lines, for example
        // RespondTo1CAfterDb, so renaming a handler breaks its row.
        for (const char* opposing : line.responder)
            walk(own, opposing, "RespondTo" + own + "After" + opposing, false);
        // Here the name carries both opposing calls, as in Advance1DOvercallAfter1CPa.
        for (const char* opposing : line.advancer)
            walk(own, opposing, "Advance" + own + "OvercallAfter" + opposing, false);
        // These pairs share one name per own line, such as CompeteAfter1D, and must pass with all
        // four hands.
        for (const char* opposing : line.unlisted) walk(own, opposing, "CompeteAfter" + own, true);
        // A reopening over one club after two passes is routed as the line itself and has no row.
        if (own != "1C") walk("Pa" + own, "1CPaPa", "CompeteAfter" + own, true);
    }
    // An assertion in the bidding code only shows in the log, so it is counted here. The message
    // is cut to 2000 characters to keep a failure readable.
    EXPECT_EQ(CountInLog("Assert:"), 0) << LogText().substr(0, 2000);
}

// Every opposing line of two calls after each of the opener's two-call lines: a listed line
// runs the own line's list, the rest are left to the later roads.
TEST_F(BridgeSAYCSuitCompetition, OpenerSecondCallsWalkEveryOpposingLine) {
    // The three calls without a bid, followed by each bid from 1C to 4N in rising order.
    std::vector<std::string> calls = {"Pa", "Db", "Rd"};
    for (const char* level : {"1", "2", "3", "4"})
        for (const char* d : {"C", "D", "H", "S", "N"}) calls.push_back(std::string(level) + d);
    std::vector<std::string> owns;
    for (const char* opening : {"1C", "1D", "1H", "1S"})
        for (const std::string& answer : calls)
            if (answer != "Pa" && answer.substr(0, 1) <= "3") owns.push_back(opening + answer);
    BridgeAIPlayerSAYC player(BridgeAIPlayer::INTERMEDIATE);
    // Counts the decisions per own line. A key appears only once a list has been reached, which is
    // what the check for undecided lines further down relies on.
    std::map<std::string, int> decided;
    for (const std::string& own : owns) {
        for (const std::string& first : calls) {
            for (const std::string& second : calls) {
                BridgeAIAuction auction;
                // The loops try every pair of opposing calls and let BuildAuction drop those that
                // cannot occur, such as a second bid lower than the first.
                if (!BuildAuction(own, first + second, auction)) continue;
                // A single hand is enough here, as the test is about which route is taken and not
                // about the call it picks.
                const MarkedCall m("KQ32.AJ2.Q432.K2", auction);
                const BridgeAISAYCRoute route = RouteCompetition(m.s.m_nLineCode, m.s.m_nOpposingLineCode);
                // A route without a list is not decided here, so nothing more is asked of it.
                if (route.list == nullptr) continue;
                const std::string name = route.name;
                // rfind with position 0 tests for a prefix, so the name may go on after the own
                // line.
                EXPECT_EQ(name.rfind("CompeteAfter" + own, 0), 0u) << own << " " << first << second;
                EXPECT_EQ(BridgeAIPlayerSAYC::AssertCorrectCallCount(m.s), 1)
                    << own << " " << first << second;
                EXPECT_TRUE(auction.IsCallLegal(player.ChooseCall(m.bhHand, auction, m.score, player)));
                decided[own]++;
            }
        }
    }
    // The lines whose every opposing line is left to the uncontested switches.
    for (const char* own : {"1C1D", "1C1H", "1C1S", "1C1N", "1C2C", "1D1H", "1D1S", "1D1N", "1D2D", "1H1S",
                            "1H1N", "1H2H", "1S1N", "1S2S"})
        EXPECT_EQ(decided.count(own), 0u) << own;
    // One line per group of the lists: the own line decides it.
    const struct {
        const char* own;
        const char* opposing;
    } listed[] = {
        {"1CDb", "1D3N"}, {"1CDb", "1HRd"}, {"1CDb", "1S3S"}, {"1CDb", "2DPa"}, {"1CDb", "2H3N"},
        {"1CDb", "2S2N"}, {"1CRd", "Db1S"}, {"1C2D", "1D4N"}, {"1C2D", "Db3C"}, {"1C2D", "2C4H"},
        {"1C2H", "2D4N"}, {"1C2H", "1HDb"}, {"1C2H", "Db3D"}, {"1C2S", "2H4S"}, {"1C2S", "1S2N"},
        {"1C2S", "2C3N"}, {"1C2S", "Db3H"}, {"1C2N", "Db4N"}, {"1C3C", "Db3D"}, {"1C3D", "2D4N"},
        {"1C3D", "2S3H"}, {"1C3H", "2DDb"}, {"1C3H", "2H3S"}, {"1C3H", "3D4S"}, {"1C3S", "3H4N"},
        {"1C3S", "2S3N"}, {"1DDb", "1H3N"}, {"1DDb", "1SPa"}, {"1DDb", "2C2D"}, {"1DDb", "2H3S"},
        {"1DDb", "2S2N"}, {"1DRd", "Db2C"}, {"1D2C", "Db4N"}, {"1D2H", "1H2S"}, {"1D2H", "2C4N"},
        {"1D2H", "Db4N"}, {"1D2S", "2H4N"}, {"1D2S", "1S3S"}, {"1D2S", "2D2N"}, {"1D2S", "Db3C"},
        {"1D2N", "DbDb"}, {"1D3C", "2CDb"}, {"1D3C", "2S4N"}, {"1D3C", "Db3D"}, {"1D3D", "Db4N"},
        {"1D3H", "2C3S"}, {"1D3H", "2N4N"}, {"1D3H", "3C4S"}, {"1D3S", "2N3N"}, {"1D3S", "2S4C"},
        {"1D3S", "3H4N"}, {"1HDb", "2CRd"}, {"1HDb", "2D3N"}, {"1HRd", "Db2D"}, {"1H2C", "Db2D"},
        {"1H2D", "Db4N"}, {"1H2S", "1S4N"}, {"1H2S", "2D2N"}, {"1H2S", "2H3C"}, {"1H2S", "Db3S"},
        {"1H2N", "DbDb"}, {"1H3C", "2C4N"}, {"1H3C", "Db3D"}, {"1H3D", "2N3H"}, {"1H3D", "DbPa"},
        {"1H3H", "Db4N"}, {"1H3S", "3D4S"}, {"1H3S", "2S3N"}, {"1SDb", "2C3N"}, {"1SDb", "2DRd"},
        {"1SRd", "Db2H"}, {"1S2C", "Db4N"}, {"1S2D", "Db2H"}, {"1S2H", "Db2S"}, {"1S2N", "Db4N"},
        {"1S3C", "2C4N"}, {"1S3C", "DbPa"}, {"1S3D", "2DDb"}, {"1S3D", "Db3H"}, {"1S3H", "2S4N"},
        {"1S3H", "Db3S"}, {"1S3H", "3D4S"}, {"1S3S", "Db3N"},
    };
    for (const auto& row : listed) {
        // Looks the route up by codes alone, with no auction or hand, so these rows test the lists
        // and nothing else.
        const BridgeAISAYCRoute route = RouteCompetition(LineCode(row.own), LineCode(row.opposing));
        // Unlike the ASSERTs in the lambda above, a failure here ends the whole test. It protects
        // the std::string built from the name on the next line.
        ASSERT_NE(route.name, nullptr) << row.own << " " << row.opposing;
        EXPECT_EQ(std::string(route.name).rfind(std::string("CompeteAfter") + row.own, 0), 0u) << route.name;
    }
    // Not in the lists: a double or a 4H after partner's cue, three-level 4H over 3D.
    for (const auto& row : {std::pair{"1C2H", "2DRd"}, std::pair{"1C3H", "3D4H"}, std::pair{"1D2S", "1HDb"},
                            std::pair{"1CRd", "Db2C"}, std::pair{"1SRd", "Db1N"}})
        EXPECT_EQ(RouteCompetition(LineCode(row.first), LineCode(row.second)).list, nullptr)
            << row.first << " " << row.second;
    EXPECT_EQ(CountInLog("Assert:"), 0) << LogText().substr(0, 2000);
}

// The edge cases: hand, auction from North, part score and vulnerability -> the CORRECT call;
// `graded` a call left at grade 1 beside it, `final` whether the call is kept from the part
// score's adjustment (-1: not asked).
struct Edge {
    const char* hand;
    const char* calls;
    // This and weVul belong to the side whose turn it is after `calls`. The other side keeps the
    // default score.
    int partScore;
    bool weVul;
    const char* correct;
    const char* graded = nullptr;
    int final = -1;
};

// Compares the complete set of CORRECT calls for each hand, so a second correct call fails a row
// just as a wrong one does.
TEST_F(BridgeSAYCSuitCompetition, EdgeLists) {
    // Neighbouring rows often differ in one value only. 432.Q8654.2.5432 after 1C 1H P bids the
    // lowest heart level that makes game: 4H from nothing, 3H with 10 (90 + 10 = 100), still 3H
    // with 39 (60 + 39 = 99) and 2H with 40 (60 + 40 = 100). Vulnerable, it passes and keeps 4H as
    // the graded call. Likewise 2.32.432.KJ65432 after 1C 2D bids 5C from nothing but 3C with 40,
    // since three clubs score 60.
    const Edge cases[] = {
        // Responder to 1C: NG over 2NT, PR by vulnerability and part score, the double's order.
        {"A2.KQ2.KQ2.AJ432", "1C 2NT", 0, false, "3NT"},
        {"A2.KQ2.KQ2.AJ432", "1C 2NT", 30, false, "P"},
        {"2.32.432.KJ65432", "1C 2D", 0, true, "P"},
        {"2.32.432.KJ65432", "1C 2D", 0, false, "5C"},
        {"2.32.432.KJ65432", "1C 2D", 40, false, "3C"},
        {"2.32.432.KJ65432", "1C 3H", 40, false, "P"},
        {"Q432.K432.432.J2", "1C X", 0, false, "1H"},
        {"J65432.KQ432.2.2", "1C X", 0, false, "1S"},
        {"KJ32.432.Q432.32", "1C 1H", 0, false, "X"},
        {"KJ432.432.Q43.32", "1C 1H", 0, false, "1S"},
        {"3.AKQ32.AKQ32.32", "1C 2D", 0, false, "3H"},
        {"AKQ32.AKQ32.2.32", "1C 2D", 0, false, "3S"},
        {"AKJ32.AKQ32.2.32", "1C 2D", 0, false, "3H"},
        {"AJ2.K32.32.KQ432", "1C X", 0, false, "2NT"},
        {"32.432.J32.AQ432", "1C X", 60, false, "3C", nullptr, 1},
        // Responder to 1D.
        {"32.QJ432.K432.32", "1D 1S", 0, false, "2D"},
        {"32.KQ432.Q42.432", "1D 1S", 0, false, "P"},
        {"2.32.KJ5432.5432", "1D 3H", 40, false, "P"},
        {"KJ32.432.Q432.32", "1D 1H", 0, false, "2D"},
        // Advancing 1D over 1C.
        {"32.2.Q86543.5432", "1C 1D P", 0, true, "P", "5D", 0},
        {"K2.2.Q86543.5432", "1C 1D P", 0, true, "5D", nullptr, 1},
        {"K2.2.Q86543.5432", "1C 1D P", 60, true, "2D", nullptr, 1},
        {"32.2.Q86543.5432", "1C 1D P", 60, false, "2D", nullptr, 1},
        {"K2.A2.Q86543.K32", "1C 1D 5C", 0, false, "P"},
        {"K432.Q432.32.J32", "1C 1D X", 0, false, "1NT"},
        {"K432.Q432.32.J32", "1C 1D 2C", 0, false, "P"},
        // Responder to 1H and 1S.
        {"A32.K432.KQ2.Q32", "1H 1NT", 60, false, "4H"},
        {"Q32.J32.K432.432", "1H 1S", 0, false, "2H"},
        {"A32.2.KJ432.5432", "1H 1S", 0, false, "1NT"},
        {"AQ2.K32.Q432.432", "1S X", 0, false, "2NT"},
        {"A2.K32.Q432.J432", "1S X", 0, false, "XX"},
        // Advancing 1H over 1C and 1D.
        {"432.Q8654.2.5432", "1C 1H P", 0, false, "4H", nullptr, 1},
        {"432.Q8654.2.5432", "1C 1H P", 10, false, "3H", nullptr, 1},
        {"432.Q8654.2.5432", "1C 1H P", 39, false, "3H", nullptr, 1},
        {"432.Q8654.2.5432", "1C 1H P", 40, false, "2H", nullptr, 1},
        {"432.Q8654.2.5432", "1C 1H P", 0, true, "P", "4H", 0},
        {"KJ32.32.K432.432", "1C 1H P", 0, false, "1S"},
        {"A32.432.KQ32.Q32", "1D 1H P", 60, false, "3H", nullptr, 1},
        {"432.Q8654.2.5432", "1D 1H P", 40, false, "3H", nullptr, 1},
        {"K32.J32.A32.KJ32", "1C 1H 3C", 0, false, "3H"},
        {"AQ32.32.K32.Q432", "1D 1H 2D", 0, false, "P"},
        // Advancing 1S over 1C, 1D and 1H.
        {"K32.432.AQ2.KQ32", "1D 1S 2H", 0, false, "3S", nullptr, 1},
        {"K32.432.AQ2.KQ32", "1D 1S 2H", 40, false, "2S", nullptr, 1},
        {"K32.432.AQ2.KQ32", "1D 1S 2C", 0, false, "P"},
        {"K32.5432.AQ2.KQ3", "1D 1S 2C", 0, false, "2H"},
        {"32.KJ32.Q432.432", "1C 1S P", 0, false, "P"},
        {"J8654.432.2.5432", "1H 1S 4H", 0, true, "P", "4S", 0},
        {"J8654.432.2.5432", "1H 1S 2S", 40, false, "3S", nullptr, 1},
        {"J8654.432.2.5432", "1H 1S 2H", 40, false, "2S", nullptr, 1},
        {"Q32.K32.A432.J32", "1H 1S 3D", 0, false, "3S", nullptr, 0},
        {"2.AKQ32.K432.AK2", "1C 1S 2NT", 0, false, "3H"},
        // The opener's second call.
        {"K432.K432.2.AQ32", "1C 1D X P", 0, false, "2S"},
        {"K32.A32.32.AJ432", "1C 1D X 2D", 0, false, "P"},
        {"AK32.32.KQ32.432", "1D 1H X P", 0, false, "2S"},
        {"A2.32.KQ32.K5432", "1D 1H X P", 0, false, "2C"},
        {"A2.32.KQ5432.K32", "1D 1H X P", 0, false, "2D"},
        {"A32.32.KQ32.K432", "1D 1H X P", 0, false, "1NT"},
        {"K432.K432.AQ32.2", "1D 2C X P", 0, false, "2S"},
        {"AK32.AQ432.432.2", "1H 2C X P", 0, false, "2S"},
        {"A2.AQ5432.K32.32", "1H 2C X P", 0, false, "2H"},
        {"A32.AQ432.K32.32", "1H 2C X P", 0, false, "2S"},
        {"A2.AQ432.K5432.2", "1H 2C X P", 0, false, "2D"},
        {"A2.AQ432.K432.32", "1H 2C X P", 0, false, "2S"},
        {"AK32.AQ432.2.432", "1S 2D X P", 0, false, "2H"},
        {"AQ5432.K2.32.A32", "1S 2D X P", 0, false, "2S"},
        {"AQ432.K32.32.A32", "1S 2D X P", 0, false, "2H"},
        {"AQ432.K2.32.AJ32", "1S 2D X P", 0, false, "2H"},
        {"AQ432.K2.2.AJ432", "1S 2D X P", 0, false, "3C"},
        {"A2.K32.K32.AQ432", "1C X XX P", 0, false, "2C"},
        {"A32.K32.K32.AQ32", "1C X XX P", 0, false, "P"},
        {"A32.K32.K32.AQ32", "1C X 2NT P", 0, false, "3C"},
        {"A32.K32.K32.AQ32", "1C X 3C P", 0, false, "P"},
        {"A32.K32.K2.AQ432", "1C 2D 3D P", 0, false, "5C"},
        {"A32.K432.K2.AQ32", "1C 2D 3D P", 0, false, "5C"},
        {"A432.K432.K2.AQ3", "1C 2D 3D P", 0, false, "3NT"},
        {"A32.K32.AK432.32", "1C 2H 3D P", 0, false, "5D"},
        {"A32.KQ32.K32.K32", "1H X 2NT P", 0, false, "4H"},
        {"A32.KJ432.Q32.32", "1H X 2NT P", 0, false, "3H"},
        {"AKJ32.K32.32.Q32", "1S 2C 3C P", 0, false, "4S"},
        {"AKJ2.K432.32.Q32", "1S 2C 3C P", 0, false, "3NT"},
        {"A32.KQ432.Q2.K32", "1S 2D 3D P", 0, false, "3NT"},
    };
    BridgeAIPlayerSAYC player(BridgeAIPlayer::INTERMEDIATE);
    for (const Edge& e : cases) {
        const BridgeAIAuction auction = AuctionOf(Seat::North, e.calls);
        // The side has to be read from the auction: North deals, so after two or four calls
        // North-South are to speak, but after three it is West's turn.
        const BridgeAISide side = auction.GetCurrentCallSeat().GetSide();
        BridgeAIScore score;
        score.SetVulnerable(side, e.weVul);
        score.SetPartScore(side, e.partScore);
        const MarkedCall m(e.hand, auction, score);
        const std::string where =
            std::string(e.hand) + " after " + e.calls + " ps " + std::to_string(e.partScore);
        EXPECT_EQ(m.Marked(CORRECT), e.correct) << where;
        // A row with -1 skips this check. Otherwise 1 expects the flag to be set and 0 expects it
        // clear, so a wrongly protected call is caught too.
        if (e.final >= 0) {
            EXPECT_EQ(m.s.m_bPartScoreHandled, e.final == 1) << where;
        }
        // The grade is asked for twice, from the marks and through the player's IsCallPlausible,
        // because the two could drift apart.
        if (e.graded != nullptr) {
            EXPECT_EQ(m.Mark(e.graded), UNLIKELY) << where;
            EXPECT_EQ(player.IsCallPlausible(AICallOf(e.graded), m.bhHand, auction, score, player), UNLIKELY)
                << where;
        }
    }
    EXPECT_EQ(CountInLog("Assert:"), 0) << LogText().substr(0, 2000);
}

// Seeded deals bid by four computer seats: every call legal, one CORRECT per decision, the same
// seed the same auctions, and the one-level suit lines decide some of the calls.
std::vector<std::string> BidDeals(unsigned seed, int deals, std::map<std::string, int>& tally) {
    // Draws from the generator it is handed, so adding, dropping or reordering a draw changes what
    // a given seed yields.
    const auto scoreOf = [](std::mt19937& rng) {
        BridgeAIScore score;
        score.SetVulnerable(BridgeAISide::NorthSouth, rng() % 2 == 0);
        score.SetVulnerable(BridgeAISide::EastWest, rng() % 2 == 0);
        // Gives 0, 20, 40 or 60, all short of the 100 for game. Only East-West get a part score,
        // so a seed also covers deals where one side has it and the other does not.
        score.SetPartScore(BridgeAISide::EastWest, static_cast<int>(rng() % 4) * 20);
        return score;
    };
    return BidSeededDeals(seed, deals, scoreOf, [&tally](const SeededDecision& d) {
        // Decisions where our side has no bid yet are not suit lines, so they are left out of the
        // tally.
        if (d.s.m_nLineCode == LINE_OPEN || d.s.m_nLineCode == LINE_Pa) return;
        const BridgeAISAYCRoute route = RouteOneLevelSuitLine(d.s.m_nLineCode, d.s.m_nOpposingLineCode);
        // The null test has to precede the std::string below. Lines with silent opponents are
        // dropped because the tally is to prove that contested decisions occur.
        if (route.name == nullptr || IsSilentLine(d.s.m_nOpposingLineCode)) return;
        const std::string name = route.name;
        // Reduces a handler name to its family by cutting it at "After": RespondTo1CAfterDb counts
        // as RespondTo1C and Advance1DOvercallAfter1CPa as Advance1DOvercall. Names starting with
        // CompeteAfter would be cut down to "Compete", so they get one key of their own.
        tally[name.rfind("CompeteAfter", 0) == 0 ? "CompeteAfter1" : name.substr(0, name.find("After"))]++;
    });
}

// Guards against rules that work in tables but are never reached in play: the deals must produce
// each family at least once.
TEST_F(BridgeSAYCSuitCompetition, SeededSelfPlayUsesTheSuitLines) {
    std::map<std::string, int> tally, again;
    const std::vector<std::string> first = BidDeals(74, 200, tally);
    // The second run fills its own map, so the counts in `tally` stay those of one run while the
    // auctions of both are compared.
    EXPECT_EQ(first, BidDeals(74, 200, again));
    // Indexing the map adds a missing family with 0, so an absent one fails the comparison with
    // its name in the message.
    for (const char* family : {"RespondTo1C", "RespondTo1D", "RespondTo1H", "RespondTo1S", "CompeteAfter1"})
        EXPECT_GT(tally[family], 0) << family;
    // Advances are added up over all overcalls, since only their total has to be above zero and
    // not the count for each suit.
    int advances = 0;
    for (const auto& [name, count] : tally)
        if (name.rfind("Advance1", 0) == 0) advances += count;
    EXPECT_GT(advances, 0);
    EXPECT_EQ(CountInLog("Assert:"), 0) << LogText().substr(0, 2000);
}

}  // namespace bridgeaisayc_suitcompetition_tests
