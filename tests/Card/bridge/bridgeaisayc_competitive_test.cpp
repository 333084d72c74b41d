/*
 * Tests how a computer player calls once both sides are in the auction, from the choice of a rule
 * list to the call it marks. Auctions are written either as text from North or as two lines, our
 * side's calls and the opponents', with two characters to a call. Some tests feed the codes of
 * such lines straight to the router or the dispatcher; others build a whole situation from hand,
 * auction and score and compare the call marked CORRECT. The last one bids seeded deals twice and
 * compares the auctions. Where asserts matter, the log is searched once, after the loops.
 */
#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <string>
#include <vector>

#include "Card/bridge/bidding/bridgeaisayccompetitive.h"
#include "tests/Card/bridge/bridgebiddingtable.h"
#include "tests/support/apptestfixture.h"

namespace bridgeaisayc_competitive_tests {

using namespace bridge_test;
using namespace bridge_competitive;

using Seat = BridgeAISeat;

// A call question on `calls` from North, with the vulnerability and part score of the side to
// call.
struct Question {
    // Four suits separated by dots: spades, hearts, diamonds, clubs. A void leaves its place
    // blank, so "2..KQJ432.AJ5432" holds one spade, no heart and six cards in each minor, 13 in
    // all.
    const char* hand;
    // Calls separated by spaces, starting with North and going round the table, so their number
    // fixes who is asked: "1C X P" is North, East and South, and West has to call.
    const char* calls;
    // Compared as text in the notation of the calls field: 1NT, X, XX and P, not the 1N, Db, Rd
    // and Pa of the line strings further down.
    const char* correct;
    // Ours and theirs are seen from the seat that has to call, not from North. The defaults let a
    // row stop after its three strings, which means nobody vulnerable and no part score.
    bool weVul = false;
    bool theyVul = false;
    // Rows are filled by position, so one that sets a part score must write both vulnerability
    // flags first, as the row ending in false, false, 40 does. The value goes to the calling side
    // only; the opponents' part score is never set by a Question.
    int partScore = 0;
};

// Turns one row into a marked situation. The row speaks of us and them while the score wants real
// sides, so the auction is built first, then asked whose turn it is, and only then can the score
// be filled in.
MarkedCall Ask(const Question& q) {
    const BridgeAIAuction auction = AuctionOf(Seat::North, q.calls);
    // After "1C" East is next and our side is East-West; after "1H X XX P 2H P" South is next and
    // it is North-South. Taking the side from the auction keeps a row right when calls are added
    // to it or removed.
    const BridgeAISide side = auction.GetCurrentCallSeat().GetSide();
    BridgeAIScore score;
    score.SetVulnerable(side, q.weVul);
    // Both flags matter, because some rules compare the two sides. With KQJ8765 in spades over 1D
    // the expected call is 3S when neither or both are vulnerable, and a pass when only our side
    // is.
    score.SetVulnerable(side.GetOpponents(), q.theyVul);
    score.SetPartScore(side, q.partScore);
    return MarkedCall(q.hand, auction, score);
}

// The tests here that count "Assert:" in the log are written with TEST_F on this class. A new test
// that does the same belongs on it too, while those that only compare codes or calls can stay
// plain TESTs.
class BridgeSAYCCompetition : public dravo_test::AppSandboxTest {};

// The entry on a real call question whose own line is Db, with the opposing line replaced.
struct EntryAnswer {
    // What the dispatcher returned: true when it took the line as its own, false when it left the
    // decision to others.
    bool handled;
    // How many calls were CORRECT afterwards. The two fields are checked together: a declined line
    // must leave 0, so that whoever decides next starts without a mark, and an accepted one must
    // leave exactly 1.
    int correct;
};

// Asks the competitive dispatcher about one opposing line while everything else stays the same:
// same hand, same own line, same score. A difference between two answers can then come only from
// the opposing code. The code need not belong to an auction that could really happen, which is why
// it is put in directly and not reached by bidding.
EntryAnswer AskEntry(int32_t opposing) {
    BridgeAIPlayerSAYC player(BridgeAIPlayer::INTERMEDIATE);
    // North opens, East doubles and South passes, so West is asked and his side's line is the
    // single call Db. The matching opposing line would be 1CPa.
    const BridgeAIAuction auction = AuctionOf(Seat::North, "1C X P");
    const BridgeAIHand hand = AIHandOf("AK432.KQ32.32.32");
    BridgeAIScore score;
    BridgeAIPlayerSAYCAuctionSituation s;
    // This has to come before the code is replaced: it fills the situation from the auction, and
    // run afterwards it would put the auction's own opposing line back.
    BridgeAIPlayerSAYC::BuildSituation(s, hand, auction, score, player);
    // From here on the situation no longer agrees with the auction it was built from. That is good
    // enough for asking who decides, but the call that gets marked says nothing about good
    // bidding.
    s.m_nOpposingLineCode = opposing;
    // The result is kept in a variable because the marks are counted afterwards; counting before
    // the dispatch would miss what it writes.
    const bool handled = player.DispatchCompetitiveLines(s);
    return {handled, BridgeAIPlayerSAYC::AssertCorrectCallCount(s)};
}

TEST(BridgeSAYCCompetitionEntry, SilentOpposingLinesAreNotTheEntrys) {
    // Grows every line that starts with two passes and goes on with passes and doubles only. Two
    // passes are the seed; a lone pass is added separately below, and a lone double is left out
    // because it belongs to the other group.
    std::vector<std::string> silent = {"PaPa"};
    // Walks by index and reads the size anew each time, since the body appends to the vector it is
    // walking; iterators or a range-for would be invalid after the first reallocation. A line
    // under 14 characters, that is under seven calls, gets two longer ones, so the growth stops at
    // seven calls.
    for (size_t i = 0; i < silent.size(); i++)
        if (silent[i].size() < 14)
            for (const char* call : {"Pa", "Db"}) silent.push_back(silent[i] + call);
    // From two calls to seven the counts double: 1 + 2 + 4 + 8 + 16 + 32 = 63. The check guards
    // the generator, because a loop that produced too few lines would let the test pass while
    // covering less. It is an ASSERT so that nothing runs on a wrong set.
    ASSERT_EQ(silent.size(), 63u);
    // These two cannot come out of the generator, whose shortest line has two calls, so they are
    // put in by hand.
    std::vector<int32_t> codes = {LineCode("Pa"), INT_MAX};
    for (const std::string& line : silent) codes.push_back(LineCode(line));
    for (const int32_t code : codes) {
        // A fresh situation is built for each code, so marks left by one line cannot be counted
        // for the next.
        const EntryAnswer answer = AskEntry(code);
        // The codes are printed in hexadecimal, as INT_MAX has no line text that could be shown
        // instead.
        EXPECT_FALSE(answer.handled) << std::hex << code;
        EXPECT_EQ(answer.correct, 0) << std::hex << code;
    }
    // A lone double, a pass then a double, and any line with a bid are the entry's.
    for (const char* line :
         {"Db", "PaDb", "1CPa", "PaPa1C", "PaPaDbPa2C", "PaPaPaPaPaPaPaPa", "PaRd", "PaPaRd"}) {
        // The silent set is limited in length and in the calls it allows. Eight passes are one
        // call longer than the lines above, and PaRd has a redouble in place of a double; both are
        // expected to be decided, although neither contains a bid.
        const EntryAnswer answer = AskEntry(LineCode(line));
        EXPECT_TRUE(answer.handled) << line;
        EXPECT_EQ(answer.correct, 1) << line;
    }
}

// Asks the router alone, with two codes and no hand, auction or score, because the choice of a
// list depends only on the lines. The rows lie close to ones that are routed in the table below:
// Db1D is taken when the opponents' line is 1CPaPa but declined here after 1CPa1H.
TEST(BridgeSAYCCompetitionEntry, WhatTheEntryDeclines) {
    struct Case {
        // Calls of the side that has to call, both partners in turn, oldest first.
        const char* own;
        // The other side's calls in the same form. The two strings interleave to one auction: Db3S
        // with 1CPaPa reads 1C, double, pass, 3S, pass.
        const char* opposing;
    } declined[] = {
        // The rebid lines are decided only without a pass before.
        {"Pa1D2H3S", "1CPaPaPaPa"},
        // The responder bid over the double.
        {"Db2C3D", "1C1HPaPa"},
        {"PaDb2C3D", "1CPa1HPaPa"},
        // The one-bid lines belong to the opening's own dispatchers.
        {"1C4H", "DbPa"},
        {"PaPaDb", "1CPaPaPa"},
        {"Rd", "1CDb"},
        // The doubler's dispatcher after 3S decides nothing.
        {"Db3S", "1CPaPa"},
        {"Db1D", "1CPa1H"},
    };
    // Declining is told by a null list; the table test below looks at the route's name instead.
    // The message prints both strings, since one own line can be declined after some opposing
    // lines and accepted after others, as Db2C3D is.
    for (const Case& c : declined)
        EXPECT_EQ(RouteCompetition(LineCode(c.own), LineCode(c.opposing)).list, nullptr)
            << c.own << " " << c.opposing;
}

// Every row of the entries' tables and of the takeout-double advance: the auction builds, the
// named list decides, exactly one call is CORRECT, and nothing asserts.
struct RouteRow {
    // Its length against the opposing line shows who began. Equal lengths mean our side did, as in
    // 1C2D2H with DbPaPa; one call fewer means the opponents did, as in Db with 1CPa. A row that
    // fits neither cannot be a question for our side.
    const char* own;
    // It has to contain the opponents' passes as well. Without the last Pa of 1CPaPa the auction
    // would stop one call early and ask a different player.
    const char* opposing;
    // The beginning of the route's name, not necessarily the whole of it. It must be long enough
    // to tell the list from its neighbours, since a longer name with the same start is accepted
    // too.
    const char* list;
};

// Sample reading: PaDb with 1CPaPa is 1C, pass, pass, double, pass, and it shares the list of Db
// with 1CPa, as our early pass changes nothing there. A redouble has its own list over one-level
// openings, such as AdvanceDoubleOf1CRd, but over the two- and three-level openings here it shares
// the list for a pass. CompeteAfterDb rows depend on our line alone, whereas cue-bid rows ending
// in Over also depend on how the opponents bid: Db2D3H has one list over 1C1D and another over 1D.
// A route without a row here goes untested by the loop below.
const RouteRow kRoutes[] = {
    {"", "1C", "OvercallAfter1C"},
    {"", "1D", "OvercallAfter1D"},
    {"", "1H", "OvercallAfter1H"},
    {"", "1S", "OvercallAfter1S"},
    {"", "1N", "OvercallAfter1N"},
    {"", "2D", "OvercallAfter2D"},
    {"", "2H", "OvercallAfter2H"},
    {"", "2S", "OvercallAfter2S"},
    {"", "3C", "OvercallAfter3C"},
    {"", "3D", "OvercallAfter3D"},
    {"", "3H", "OvercallAfter3H"},
    {"", "3S", "OvercallAfter3S"},
    {"Pa", "1CPa", "CompeteAfterPassOver1CPa"},
    {"Pa", "1C1D", "CompeteAfterPassOver1C1D"},
    {"Pa", "1C1H", "CompeteAfterPassOver1C1H"},
    {"Pa", "1C1S", "CompeteAfterPassOver1C1S"},
    {"Pa", "1C1N", "CompeteAfterPassOver1C1N"},
    {"Pa", "1C2C", "CompeteAfterPassOver1C2C"},
    {"Pa", "1DPa", "CompeteAfterPassOver1DPa"},
    {"Pa", "1D1H", "CompeteAfterPassOver1D1H"},
    {"Pa", "1D1S", "CompeteAfterPassOver1D1S"},
    {"Pa", "1D1N", "CompeteAfterPassOver1D1N"},
    {"Pa", "1D2D", "CompeteAfterPassOver1D2D"},
    {"Pa", "1HPa", "CompeteAfterPassOver1HPa"},
    {"Pa", "1H1S", "CompeteAfterPassOver1H1S"},
    {"Pa", "1H1N", "CompeteAfterPassOver1H1N"},
    {"Pa", "1H2H", "CompeteAfterPassOver1H2H"},
    {"Pa", "1SPa", "CompeteAfterPassOver1SPa"},
    {"Pa", "1S1N", "CompeteAfterPassOver1S1N"},
    {"Pa", "1S2S", "CompeteAfterPassOver1S2S"},
    {"Pa", "1NPa", "CompeteAfterPassOver1NPa"},
    {"Pa", "2DPa", "CompeteAfterPassOver2DPa"},
    {"Pa", "2HPa", "CompeteAfterPassOver2HPa"},
    {"Pa", "2SPa", "CompeteAfterPassOver2SPa"},
    {"Pa", "3CPa", "CompeteAfterPassOver3CPa"},
    {"Pa", "3DPa", "CompeteAfterPassOver3DPa"},
    {"Pa", "3HPa", "CompeteAfterPassOver3HPa"},
    {"Pa", "3SPa", "CompeteAfterPassOver3SPa"},
    {"Db", "1CPa", "AdvanceDoubleOf1CPa"},
    {"PaDb", "1CPaPa", "AdvanceDoubleOf1CPa"},
    {"Db", "1CRd", "AdvanceDoubleOf1CRd"},
    {"PaDb", "1CPaRd", "AdvanceDoubleOf1CRd"},
    {"Db", "1C1D", "AdvanceDoubleOf1C1D"},
    {"Db", "1C1H", "AdvanceDoubleOf1C1H"},
    {"Db", "1C1S", "AdvanceDoubleOf1C1S"},
    {"Db", "1C2D", "AdvanceDoubleOf1C2D"},
    {"Db", "1C2H", "AdvanceDoubleOf1C2H"},
    {"Db", "1C2S", "AdvanceDoubleOf1C2S"},
    {"Db", "1C2N", "AdvanceDoubleOf1C2N"},
    {"Db", "1C3C", "AdvanceDoubleOf1C3C"},
    {"Db", "1DPa", "AdvanceDoubleOf1DPa"},
    {"PaDb", "1DPaPa", "AdvanceDoubleOf1DPa"},
    {"Db", "1DRd", "AdvanceDoubleOf1DRd"},
    {"PaDb", "1DPaRd", "AdvanceDoubleOf1DRd"},
    {"Db", "1D1H", "AdvanceDoubleOf1D1H"},
    {"Db", "1D1S", "AdvanceDoubleOf1D1S"},
    {"Db", "1D2C", "AdvanceDoubleOf1D2C"},
    {"Db", "1D2H", "AdvanceDoubleOf1D2H"},
    {"Db", "1D2S", "AdvanceDoubleOf1D2S"},
    {"Db", "1D2N", "AdvanceDoubleOf1D2N"},
    {"Db", "1D3C", "AdvanceDoubleOf1D3C"},
    {"Db", "1D3D", "AdvanceDoubleOf1D3D"},
    {"Db", "1HPa", "AdvanceDoubleOf1HPa"},
    {"PaDb", "1HPaPa", "AdvanceDoubleOf1HPa"},
    {"Db", "1HRd", "AdvanceDoubleOf1HRd"},
    {"PaDb", "1HPaRd", "AdvanceDoubleOf1HRd"},
    {"Db", "1H1S", "AdvanceDoubleOf1H1S"},
    {"Db", "1H2C", "AdvanceDoubleOf1H2C"},
    {"Db", "1H2D", "AdvanceDoubleOf1H2D"},
    {"Db", "1H2S", "AdvanceDoubleOf1H2S"},
    {"Db", "1H2N", "AdvanceDoubleOf1H2N"},
    {"Db", "1H3C", "AdvanceDoubleOf1H3C"},
    {"Db", "1H3D", "AdvanceDoubleOf1H3D"},
    {"Db", "1H3H", "AdvanceDoubleOf1H3H"},
    {"Db", "1SPa", "AdvanceDoubleOf1SPa"},
    {"PaDb", "1SPaPa", "AdvanceDoubleOf1SPa"},
    {"Db", "1SRd", "AdvanceDoubleOf1SRd"},
    {"PaDb", "1SPaRd", "AdvanceDoubleOf1SRd"},
    {"Db", "1S2C", "AdvanceDoubleOf1S2C"},
    {"Db", "1S2D", "AdvanceDoubleOf1S2D"},
    {"Db", "1S2H", "AdvanceDoubleOf1S2H"},
    {"Db", "1S2N", "AdvanceDoubleOf1S2N"},
    {"Db", "1S3C", "AdvanceDoubleOf1S3C"},
    {"Db", "1S3D", "AdvanceDoubleOf1S3D"},
    {"Db", "1S3H", "AdvanceDoubleOf1S3H"},
    {"Db", "1S3S", "AdvanceDoubleOf1S3S"},
    {"Db", "1NPa", "AdvanceDoubleOf1NPa"},
    {"PaDb", "1NPaPa", "AdvanceDoubleOf1NPa"},
    {"Db", "1NRd", "AdvanceDoubleOf1NRd"},
    {"PaDb", "1NPaRd", "AdvanceDoubleOf1NRd"},
    {"Db", "1N2C", "AdvanceDoubleOf1N2C"},
    {"Db", "1N2D", "AdvanceDoubleOf1N2D"},
    {"Db", "1N2H", "AdvanceDoubleOf1N2H"},
    {"Db", "1N2S", "AdvanceDoubleOf1N2S"},
    {"Db", "1N3C", "AdvanceDoubleOf1N3C"},
    {"Db", "1N3D", "AdvanceDoubleOf1N3D"},
    {"Db", "2DPa", "AdvanceDoubleOf2DPa"},
    {"PaDb", "2DPaPa", "AdvanceDoubleOf2DPa"},
    {"Db", "2DRd", "AdvanceDoubleOf2DPa"},
    {"PaDb", "2DPaRd", "AdvanceDoubleOf2DPa"},
    {"Db", "2D2H", "AdvanceDoubleOf2D2H"},
    {"Db", "2D2S", "AdvanceDoubleOf2D2S"},
    {"Db", "2D2N", "AdvanceDoubleOf2D2N"},
    {"Db", "2D3C", "AdvanceDoubleOf2D3C"},
    {"Db", "2D3D", "AdvanceDoubleOf2D3D"},
    {"Db", "2D3N", "AdvanceDoubleOf2D3N"},
    {"Db", "2D5D", "AdvanceDoubleOf2D5D"},
    {"Db", "2HPa", "AdvanceDoubleOf2HPa"},
    {"PaDb", "2HPaPa", "AdvanceDoubleOf2HPa"},
    {"Db", "2HRd", "AdvanceDoubleOf2HPa"},
    {"PaDb", "2HPaRd", "AdvanceDoubleOf2HPa"},
    {"Db", "2H2S", "AdvanceDoubleOf2H2S"},
    {"Db", "2H2N", "AdvanceDoubleOf2H2N"},
    {"Db", "2H3C", "AdvanceDoubleOf2H3C"},
    {"Db", "2H3D", "AdvanceDoubleOf2H3D"},
    {"Db", "2H3H", "AdvanceDoubleOf2H3H"},
    {"Db", "2H3N", "AdvanceDoubleOf2H3N"},
    {"Db", "2H4H", "AdvanceDoubleOf2H4H"},
    {"Db", "2SPa", "AdvanceDoubleOf2SPa"},
    {"PaDb", "2SPaPa", "AdvanceDoubleOf2SPa"},
    {"Db", "2SRd", "AdvanceDoubleOf2SPa"},
    {"PaDb", "2SPaRd", "AdvanceDoubleOf2SPa"},
    {"Db", "2S2N", "AdvanceDoubleOf2S2N"},
    {"Db", "2S3C", "AdvanceDoubleOf2S3C"},
    {"Db", "2S3D", "AdvanceDoubleOf2S3D"},
    {"Db", "2S3H", "AdvanceDoubleOf2S3H"},
    {"Db", "2S3S", "AdvanceDoubleOf2S3S"},
    {"Db", "2S3N", "AdvanceDoubleOf2S3N"},
    {"Db", "2S4S", "AdvanceDoubleOf2S4S"},
    {"Db", "3CPa", "AdvanceDoubleOf3CPa"},
    {"PaDb", "3CPaPa", "AdvanceDoubleOf3CPa"},
    {"Db", "3CRd", "AdvanceDoubleOf3CPa"},
    {"PaDb", "3CPaRd", "AdvanceDoubleOf3CPa"},
    {"Db", "3C3D", "AdvanceDoubleOf3C3D"},
    {"Db", "3C3H", "AdvanceDoubleOf3C3H"},
    {"Db", "3C3S", "AdvanceDoubleOf3C3S"},
    {"Db", "3C3N", "AdvanceDoubleOf3C3N"},
    {"Db", "3C5C", "AdvanceDoubleOf3C5C"},
    {"Db", "3DPa", "AdvanceDoubleOf3DPa"},
    {"PaDb", "3DPaPa", "AdvanceDoubleOf3DPa"},
    {"Db", "3DRd", "AdvanceDoubleOf3DPa"},
    {"PaDb", "3DPaRd", "AdvanceDoubleOf3DPa"},
    {"Db", "3D3H", "AdvanceDoubleOf3D3H"},
    {"Db", "3D3S", "AdvanceDoubleOf3D3S"},
    {"Db", "3D3N", "AdvanceDoubleOf3D3N"},
    {"Db", "3D5D", "AdvanceDoubleOf3D5D"},
    {"Db", "3HPa", "AdvanceDoubleOf3HPa"},
    {"PaDb", "3HPaPa", "AdvanceDoubleOf3HPa"},
    {"Db", "3HRd", "AdvanceDoubleOf3HPa"},
    {"PaDb", "3HPaRd", "AdvanceDoubleOf3HPa"},
    {"Db", "3H3S", "AdvanceDoubleOf3H3S"},
    {"Db", "3H3N", "AdvanceDoubleOf3H3N"},
    {"Db", "3H4H", "AdvanceDoubleOf3H4H"},
    {"Db", "3SPa", "AdvanceDoubleOf3SPa"},
    {"PaDb", "3SPaPa", "AdvanceDoubleOf3SPa"},
    {"Db", "3SRd", "AdvanceDoubleOf3SPa"},
    {"PaDb", "3SPaRd", "AdvanceDoubleOf3SPa"},
    {"Db", "3S3N", "AdvanceDoubleOf3S3N"},
    {"Db", "3S4S", "AdvanceDoubleOf3S4S"},
    {"DbPa", "1CRdPa", "CompeteAfterDbPa"},
    {"PaDbPa", "1CPaRdPa", "CompeteAfterDbPa"},
    {"DbPa", "1DRdPa", "CompeteAfterDbPa"},
    {"PaDbPa", "1DPaRdPa", "CompeteAfterDbPa"},
    {"DbPa", "1HRdPa", "CompeteAfterDbPa"},
    {"PaDbPa", "1HPaRdPa", "CompeteAfterDbPa"},
    {"DbPa", "1SRdPa", "CompeteAfterDbPa"},
    {"PaDbPa", "1SPaRdPa", "CompeteAfterDbPa"},
    {"Db1D", "1CPaPa", "CompeteAfterDb1D"},
    {"PaDb1D", "1CPaPaPa", "CompeteAfterDb1D"},
    {"Db1H", "1C1DPa", "CompeteAfterDb1H"},
    {"Db1H", "1C1D1S", "CompeteAfterDb1H"},
    {"Db1H", "1C1D1N", "CompeteAfterDb1H"},
    {"Db1H", "1C1D2C", "CompeteAfterDb1H"},
    {"Db1H", "1C1D2D", "CompeteAfterDb1H"},
    {"Db1H", "1C1D2S", "CompeteAfterDb1H"},
    {"Db1H", "1C1D2N", "CompeteAfterDb1H"},
    {"Db1H", "1C1D3C", "CompeteAfterDb1H"},
    {"Db1H", "1C1D3D", "CompeteAfterDb1H"},
    {"Db1H", "1CPaPa", "CompeteAfterDb1H"},
    {"PaDb1H", "1CPaPaPa", "CompeteAfterDb1H"},
    {"Db1H", "1DPaPa", "CompeteAfterDb1H"},
    {"PaDb1H", "1DPaPaPa", "CompeteAfterDb1H"},
    {"Db1S", "1C1DPa", "CompeteAfterDb1S"},
    {"Db1S", "1C1D1N", "CompeteAfterDb1S"},
    {"Db1S", "1C1D2C", "CompeteAfterDb1S"},
    {"Db1S", "1C1D2D", "CompeteAfterDb1S"},
    {"Db1S", "1C1D2H", "CompeteAfterDb1S"},
    {"Db1S", "1C1D2S", "CompeteAfterDb1S"},
    {"Db1S", "1C1D2N", "CompeteAfterDb1S"},
    {"Db1S", "1C1D3C", "CompeteAfterDb1S"},
    {"Db1S", "1C1D3D", "CompeteAfterDb1S"},
    {"Db1S", "1C1D3H", "CompeteAfterDb1S"},
    {"Db1S", "1C1D3S", "CompeteAfterDb1S"},
    {"Db1S", "1C1HPa", "CompeteAfterDb1S"},
    {"Db1S", "1C1H1N", "CompeteAfterDb1S"},
    {"Db1S", "1C1H2C", "CompeteAfterDb1S"},
    {"Db1S", "1C1H2D", "CompeteAfterDb1S"},
    {"Db1S", "1C1H2H", "CompeteAfterDb1S"},
    {"Db1S", "1C1H2S", "CompeteAfterDb1S"},
    {"Db1S", "1C1H2N", "CompeteAfterDb1S"},
    {"Db1S", "1C1H3C", "CompeteAfterDb1S"},
    {"Db1S", "1C1H3D", "CompeteAfterDb1S"},
    {"Db1S", "1C1H3H", "CompeteAfterDb1S"},
    {"Db1S", "1C1H3S", "CompeteAfterDb1S"},
    {"Db1S", "1D1HPa", "CompeteAfterDb1S"},
    {"Db1S", "1CPaPa", "CompeteAfterDb1S"},
    {"PaDb1S", "1CPaPaPa", "CompeteAfterDb1S"},
    {"Db1S", "1DPaPa", "CompeteAfterDb1S"},
    {"PaDb1S", "1DPaPaPa", "CompeteAfterDb1S"},
    {"Db1S", "1HPaPa", "CompeteAfterDb1S"},
    {"PaDb1S", "1HPaPaPa", "CompeteAfterDb1S"},
    {"Db1N", "1C1DPa", "CompeteAfterDb1N"},
    {"Db1N", "1C1D2C", "CompeteAfterDb1N"},
    {"Db1N", "1C1D2D", "CompeteAfterDb1N"},
    {"Db1N", "1C1D2H", "CompeteAfterDb1N"},
    {"Db1N", "1C1D2S", "CompeteAfterDb1N"},
    {"Db1N", "1C1D2N", "CompeteAfterDb1N"},
    {"Db1N", "1C1D3C", "CompeteAfterDb1N"},
    {"Db1N", "1C1D3D", "CompeteAfterDb1N"},
    {"Db1N", "1C1D3H", "CompeteAfterDb1N"},
    {"Db1N", "1C1D3S", "CompeteAfterDb1N"},
    {"Db1N", "1C1HPa", "CompeteAfterDb1N"},
    {"Db1N", "1C1H2C", "CompeteAfterDb1N"},
    {"Db1N", "1C1H2D", "CompeteAfterDb1N"},
    {"Db1N", "1C1H2H", "CompeteAfterDb1N"},
    {"Db1N", "1C1H2S", "CompeteAfterDb1N"},
    {"Db1N", "1C1H2N", "CompeteAfterDb1N"},
    {"Db1N", "1C1H3C", "CompeteAfterDb1N"},
    {"Db1N", "1C1H3D", "CompeteAfterDb1N"},
    {"Db1N", "1C1H3H", "CompeteAfterDb1N"},
    {"Db1N", "1C1H3S", "CompeteAfterDb1N"},
    {"Db1N", "1C1SPa", "CompeteAfterDb1N"},
    {"Db1N", "1C1S2C", "CompeteAfterDb1N"},
    {"Db1N", "1C1S2D", "CompeteAfterDb1N"},
    {"Db1N", "1C1S2H", "CompeteAfterDb1N"},
    {"Db1N", "1C1S2S", "CompeteAfterDb1N"},
    {"Db1N", "1C1S2N", "CompeteAfterDb1N"},
    {"Db1N", "1C1S3C", "CompeteAfterDb1N"},
    {"Db1N", "1C1S3D", "CompeteAfterDb1N"},
    {"Db1N", "1C1S3H", "CompeteAfterDb1N"},
    {"Db1N", "1C1S3S", "CompeteAfterDb1N"},
    {"Db1N", "1CPaPa", "CompeteAfterDb1N"},
    {"PaDb1N", "1CPaPaPa", "CompeteAfterDb1N"},
    {"Db1N", "1D1HPa", "CompeteAfterDb1N"},
    {"Db1N", "1D1SPa", "CompeteAfterDb1N"},
    {"Db1N", "1DPaPa", "CompeteAfterDb1N"},
    {"PaDb1N", "1DPaPaPa", "CompeteAfterDb1N"},
    {"Db1N", "1H1SPa", "CompeteAfterDb1N"},
    {"PaDb1N", "1H1SPaPa", "CompeteAfterDb1N"},
    {"Db1N", "1HPaPa", "CompeteAfterDb1N"},
    {"PaDb1N", "1HPaPaPa", "CompeteAfterDb1N"},
    {"Db1N", "1SPaPa", "CompeteAfterDb1N"},
    {"PaDb1N", "1SPaPaPa", "CompeteAfterDb1N"},
    {"Db2C", "1CPaPa", "CompeteAfterDb2C"},
    {"Db2C", "1CPaDb", "CompeteAfterDb2C"},
    {"PaDb2C", "1CPaPaPa", "CompeteAfterDb2C"},
    {"PaDb2C", "1CPaPaDb", "CompeteAfterDb2C"},
    {"Db2C", "1D1SPa", "CompeteAfterDb2C"},
    {"Db2C", "1D1HPa", "CompeteAfterDb2C"},
    {"Db2C", "1DPaPa", "CompeteAfterDb2C"},
    {"PaDb2C", "1DPaPaPa", "CompeteAfterDb2C"},
    {"Db2C", "1H1SPa", "CompeteAfterDb2C"},
    {"Db2C", "1HPaPa", "CompeteAfterDb2C"},
    {"PaDb2C", "1HPaPaPa", "CompeteAfterDb2C"},
    {"Db2C", "1SPaPa", "CompeteAfterDb2C"},
    {"PaDb2C", "1SPaPaPa", "CompeteAfterDb2C"},
    {"Db2D", "1C1DPa", "CompeteAfterDb2D"},
    {"Db2D", "1C1DDb", "CompeteAfterDb2D"},
    {"Db2D", "1C1D2H", "CompeteAfterDb2D"},
    {"Db2D", "1C1D2S", "CompeteAfterDb2D"},
    {"Db2D", "1C1D2N", "CompeteAfterDb2D"},
    {"Db2D", "1C1D3C", "CompeteAfterDb2D"},
    {"Db2D", "1C1D3D", "CompeteAfterDb2D"},
    {"Db2D", "1C1D3H", "CompeteAfterDb2D"},
    {"Db2D", "1C1D3S", "CompeteAfterDb2D"},
    {"Db2D", "1C1HPa", "CompeteAfterDb2D"},
    {"Db2D", "1C1H2H", "CompeteAfterDb2D"},
    {"Db2D", "1C1H2S", "CompeteAfterDb2D"},
    {"Db2D", "1C1H2N", "CompeteAfterDb2D"},
    {"Db2D", "1C1H3C", "CompeteAfterDb2D"},
    {"Db2D", "1C1H3D", "CompeteAfterDb2D"},
    {"Db2D", "1C1H3H", "CompeteAfterDb2D"},
    {"Db2D", "1C1H3S", "CompeteAfterDb2D"},
    {"Db2D", "1C1SPa", "CompeteAfterDb2D"},
    {"Db2D", "1C1S2H", "CompeteAfterDb2D"},
    {"Db2D", "1C1S2S", "CompeteAfterDb2D"},
    {"Db2D", "1C1S2N", "CompeteAfterDb2D"},
    {"Db2D", "1C1S3C", "CompeteAfterDb2D"},
    {"Db2D", "1C1S3D", "CompeteAfterDb2D"},
    {"Db2D", "1C1S3H", "CompeteAfterDb2D"},
    {"Db2D", "1C1S3S", "CompeteAfterDb2D"},
    {"Db2D", "1CPaPa", "CompeteAfterDb2D"},
    {"PaDb2D", "1CPaPaPa", "CompeteAfterDb2D"},
    {"Db2D", "1DPaPa", "CompeteAfterDb2D"},
    {"Db2D", "1DPaDb", "CompeteAfterDb2D"},
    {"PaDb2D", "1DPaPaPa", "CompeteAfterDb2D"},
    {"PaDb2D", "1DPaPaDb", "CompeteAfterDb2D"},
    {"Db2D", "1H2CPa", "CompeteAfterDb2D"},
    {"Db2D", "1H2C2H", "CompeteAfterDb2D"},
    {"Db2D", "1H2C2S", "CompeteAfterDb2D"},
    {"Db2D", "1H2C2N", "CompeteAfterDb2D"},
    {"Db2D", "1H2C3C", "CompeteAfterDb2D"},
    {"Db2D", "1H2C3D", "CompeteAfterDb2D"},
    {"Db2D", "1H2C3H", "CompeteAfterDb2D"},
    {"Db2D", "1H2C3S", "CompeteAfterDb2D"},
    {"Db2D", "1H1SPa", "CompeteAfterDb2D"},
    {"Db2D", "1HPaPa", "CompeteAfterDb2D"},
    {"Db2D", "1HPaDb", "CompeteAfterDb2D"},
    {"PaDb2D", "1HPaPaPa", "CompeteAfterDb2D"},
    {"PaDb2D", "1HPaPaDb", "CompeteAfterDb2D"},
    {"Db2D", "1S2CPa", "CompeteAfterDb2D"},
    {"Db2D", "1S2CDb", "CompeteAfterDb2D"},
    {"Db2D", "1S2C2H", "CompeteAfterDb2D"},
    {"Db2D", "1S2C2S", "CompeteAfterDb2D"},
    {"Db2D", "1S2C2N", "CompeteAfterDb2D"},
    {"Db2D", "1S2C3C", "CompeteAfterDb2D"},
    {"Db2D", "1S2C3D", "CompeteAfterDb2D"},
    {"Db2D", "1S2C3H", "CompeteAfterDb2D"},
    {"Db2D", "1S2C3S", "CompeteAfterDb2D"},
    {"Db2D", "1SPaPa", "CompeteAfterDb2D"},
    {"Db2D", "1SPaDb", "CompeteAfterDb2D"},
    {"PaDb2D", "1SPaPaPa", "CompeteAfterDb2D"},
    {"PaDb2D", "1SPaPaDb", "CompeteAfterDb2D"},
    {"Db2H", "1C1DPa", "CompeteAfterDb2H"},
    {"Db2H", "1C1D2S", "CompeteAfterDb2H"},
    {"Db2H", "1C1D2N", "CompeteAfterDb2H"},
    {"Db2H", "1C1D3C", "CompeteAfterDb2H"},
    {"Db2H", "1C1D3D", "CompeteAfterDb2H"},
    {"Db2H", "1C1D3H", "CompeteAfterDb2H"},
    {"Db2H", "1C1D3S", "CompeteAfterDb2H"},
    {"Db2H", "1C2DPa", "CompeteAfterDb2H"},
    {"Db2H", "1C1HPa", "CompeteAfterDb2H"},
    {"Db2H", "1C1HDb", "CompeteAfterDb2H"},
    {"Db2H", "1C1H2S", "CompeteAfterDb2H"},
    {"Db2H", "1C1H2N", "CompeteAfterDb2H"},
    {"Db2H", "1C1H3C", "CompeteAfterDb2H"},
    {"Db2H", "1C1H3D", "CompeteAfterDb2H"},
    {"Db2H", "1C1H3H", "CompeteAfterDb2H"},
    {"Db2H", "1C1H3S", "CompeteAfterDb2H"},
    {"Db2H", "1H2CPa", "CompeteAfterDb2H"},
    {"Db2H", "1H2CDb", "CompeteAfterDb2H"},
    {"Db2H", "1H2C2S", "CompeteAfterDb2H"},
    {"Db2H", "1H2C2N", "CompeteAfterDb2H"},
    {"Db2H", "1H2C3C", "CompeteAfterDb2H"},
    {"Db2H", "1H2C3D", "CompeteAfterDb2H"},
    {"Db2H", "1H2C3H", "CompeteAfterDb2H"},
    {"Db2H", "1H2C3S", "CompeteAfterDb2H"},
    {"Db2H", "1C1SPa", "CompeteAfterDb2H"},
    {"Db2H", "1C1S2S", "CompeteAfterDb2H"},
    {"Db2H", "1C1S2N", "CompeteAfterDb2H"},
    {"Db2H", "1C1S3C", "CompeteAfterDb2H"},
    {"Db2H", "1C1S3D", "CompeteAfterDb2H"},
    {"Db2H", "1C1S3H", "CompeteAfterDb2H"},
    {"Db2H", "1C1S3S", "CompeteAfterDb2H"},
    {"Db2H", "1S2CPa", "CompeteAfterDb2H"},
    {"Db2H", "1S2CDb", "CompeteAfterDb2H"},
    {"Db2H", "1S2C2S", "CompeteAfterDb2H"},
    {"Db2H", "1S2C2N", "CompeteAfterDb2H"},
    {"Db2H", "1S2C3C", "CompeteAfterDb2H"},
    {"Db2H", "1S2C3D", "CompeteAfterDb2H"},
    {"Db2H", "1S2C3H", "CompeteAfterDb2H"},
    {"Db2H", "1S2C3S", "CompeteAfterDb2H"},
    {"Db2H", "1CPaPa", "CompeteAfterDb2H"},
    {"PaDb2H", "1CPaPaPa", "CompeteAfterDb2H"},
    {"Db2H", "1D2CPa", "CompeteAfterDb2H"},
    {"Db2H", "1D2C2S", "CompeteAfterDb2H"},
    {"Db2H", "1D2C2N", "CompeteAfterDb2H"},
    {"Db2H", "1D2C3C", "CompeteAfterDb2H"},
    {"Db2H", "1D2C3D", "CompeteAfterDb2H"},
    {"Db2H", "1D2C3H", "CompeteAfterDb2H"},
    {"Db2H", "1D2C3S", "CompeteAfterDb2H"},
    {"Db2H", "1D1HPa", "CompeteAfterDb2H"},
    {"Db2H", "1D1HDb", "CompeteAfterDb2H"},
    {"Db2H", "1D1H2S", "CompeteAfterDb2H"},
    {"Db2H", "1D1H2N", "CompeteAfterDb2H"},
    {"Db2H", "1D1H3C", "CompeteAfterDb2H"},
    {"Db2H", "1D1H3D", "CompeteAfterDb2H"},
    {"Db2H", "1D1H3H", "CompeteAfterDb2H"},
    {"Db2H", "1D1H3S", "CompeteAfterDb2H"},
    {"Db2H", "1H2DPa", "CompeteAfterDb2H"},
    {"Db2H", "1H2DDb", "CompeteAfterDb2H"},
    {"Db2H", "1H2D2S", "CompeteAfterDb2H"},
    {"Db2H", "1H2D2N", "CompeteAfterDb2H"},
    {"Db2H", "1H2D3C", "CompeteAfterDb2H"},
    {"Db2H", "1H2D3D", "CompeteAfterDb2H"},
    {"Db2H", "1H2D3H", "CompeteAfterDb2H"},
    {"Db2H", "1H2D3S", "CompeteAfterDb2H"},
    {"Db2H", "1D1SPa", "CompeteAfterDb2H"},
    {"Db2H", "1D1S2S", "CompeteAfterDb2H"},
    {"Db2H", "1D1S2N", "CompeteAfterDb2H"},
    {"Db2H", "1D1S3C", "CompeteAfterDb2H"},
    {"Db2H", "1D1S3D", "CompeteAfterDb2H"},
    {"Db2H", "1D1S3H", "CompeteAfterDb2H"},
    {"Db2H", "1D1S3S", "CompeteAfterDb2H"},
    {"Db2H", "1S2DPa", "CompeteAfterDb2H"},
    {"Db2H", "1S2DDb", "CompeteAfterDb2H"},
    {"Db2H", "1S2D2S", "CompeteAfterDb2H"},
    {"Db2H", "1S2D2N", "CompeteAfterDb2H"},
    {"Db2H", "1S2D3C", "CompeteAfterDb2H"},
    {"Db2H", "1S2D3D", "CompeteAfterDb2H"},
    {"Db2H", "1S2D3H", "CompeteAfterDb2H"},
    {"Db2H", "1S2D3S", "CompeteAfterDb2H"},
    {"Db2H", "1DPaPa", "CompeteAfterDb2H"},
    {"PaDb2H", "1DPaPaPa", "CompeteAfterDb2H"},
    {"Db2H", "1HPaPa", "CompeteAfterDb2H"},
    {"Db2H", "1HPaDb", "CompeteAfterDb2H"},
    {"PaDb2H", "1HPaPaPa", "CompeteAfterDb2H"},
    {"PaDb2H", "1HPaPaDb", "CompeteAfterDb2H"},
    {"Db2H", "1SPaPa", "CompeteAfterDb2H"},
    {"PaDb2H", "1SPaPaPa", "CompeteAfterDb2H"},
    {"Db2S", "1C1DPa", "CompeteAfterDb2S"},
    {"Db2S", "1C1D2N", "CompeteAfterDb2S"},
    {"Db2S", "1C1D3C", "CompeteAfterDb2S"},
    {"Db2S", "1C1D3D", "CompeteAfterDb2S"},
    {"Db2S", "1C1D3H", "CompeteAfterDb2S"},
    {"Db2S", "1C1D3S", "CompeteAfterDb2S"},
    {"Db2S", "1C2DPa", "CompeteAfterDb2S"},
    {"Db2S", "1D2CPa", "CompeteAfterDb2S"},
    {"Db2S", "1D2C2N", "CompeteAfterDb2S"},
    {"Db2S", "1D2C3C", "CompeteAfterDb2S"},
    {"Db2S", "1D2C3D", "CompeteAfterDb2S"},
    {"Db2S", "1D2C3H", "CompeteAfterDb2S"},
    {"Db2S", "1D2C3S", "CompeteAfterDb2S"},
    {"Db2S", "1C1HPa", "CompeteAfterDb2S"},
    {"Db2S", "1C1H2N", "CompeteAfterDb2S"},
    {"Db2S", "1C1H3C", "CompeteAfterDb2S"},
    {"Db2S", "1C1H3D", "CompeteAfterDb2S"},
    {"Db2S", "1C1H3H", "CompeteAfterDb2S"},
    {"Db2S", "1C1H3S", "CompeteAfterDb2S"},
    {"Db2S", "1C2HPa", "CompeteAfterDb2S"},
    {"Db2S", "1H2CPa", "CompeteAfterDb2S"},
    {"Db2S", "1H2C2N", "CompeteAfterDb2S"},
    {"Db2S", "1H2C3C", "CompeteAfterDb2S"},
    {"Db2S", "1H2C3D", "CompeteAfterDb2S"},
    {"Db2S", "1H2C3H", "CompeteAfterDb2S"},
    {"Db2S", "1H2C3S", "CompeteAfterDb2S"},
    {"Db2S", "1C1SPa", "CompeteAfterDb2S"},
    {"Db2S", "1C1SDb", "CompeteAfterDb2S"},
    {"Db2S", "1C1S2N", "CompeteAfterDb2S"},
    {"Db2S", "1C1S3C", "CompeteAfterDb2S"},
    {"Db2S", "1C1S3D", "CompeteAfterDb2S"},
    {"Db2S", "1C1S3H", "CompeteAfterDb2S"},
    {"Db2S", "1C1S3S", "CompeteAfterDb2S"},
    {"Db2S", "1S2CPa", "CompeteAfterDb2S"},
    {"Db2S", "1S2CDb", "CompeteAfterDb2S"},
    {"Db2S", "1S2C3C", "CompeteAfterDb2S"},
    {"Db2S", "1S2C3D", "CompeteAfterDb2S"},
    {"Db2S", "1S2C3H", "CompeteAfterDb2S"},
    {"Db2S", "1S2C3S", "CompeteAfterDb2S"},
    {"Db2S", "1CPaPa", "CompeteAfterDb2S"},
    {"PaDb2S", "1CPaPaPa", "CompeteAfterDb2S"},
    {"Db2S", "1D1HPa", "CompeteAfterDb2S"},
    {"Db2S", "1D1H2N", "CompeteAfterDb2S"},
    {"Db2S", "1D1H3C", "CompeteAfterDb2S"},
    {"Db2S", "1D1H3D", "CompeteAfterDb2S"},
    {"Db2S", "1D1H3H", "CompeteAfterDb2S"},
    {"Db2S", "1D1H3S", "CompeteAfterDb2S"},
    {"Db2S", "1H2DPa", "CompeteAfterDb2S"},
    {"Db2S", "1H2D2N", "CompeteAfterDb2S"},
    {"Db2S", "1H2D3C", "CompeteAfterDb2S"},
    {"Db2S", "1H2D3D", "CompeteAfterDb2S"},
    {"Db2S", "1H2D3H", "CompeteAfterDb2S"},
    {"Db2S", "1H2D3S", "CompeteAfterDb2S"},
    {"Db2S", "1D1SPa", "CompeteAfterDb2S"},
    {"Db2S", "1D1SDb", "CompeteAfterDb2S"},
    {"Db2S", "1D1S2N", "CompeteAfterDb2S"},
    {"Db2S", "1D1S3C", "CompeteAfterDb2S"},
    {"Db2S", "1D1S3D", "CompeteAfterDb2S"},
    {"Db2S", "1D1S3H", "CompeteAfterDb2S"},
    {"Db2S", "1D1S3S", "CompeteAfterDb2S"},
    {"Db2S", "1S2DPa", "CompeteAfterDb2S"},
    {"Db2S", "1S2DDb", "CompeteAfterDb2S"},
    {"Db2S", "1S2D3C", "CompeteAfterDb2S"},
    {"Db2S", "1S2D3D", "CompeteAfterDb2S"},
    {"Db2S", "1S2D3H", "CompeteAfterDb2S"},
    {"Db2S", "1S2D3S", "CompeteAfterDb2S"},
    {"Db2S", "1D2HPa", "CompeteAfterDb2S"},
    {"Db2S", "1D2H2N", "CompeteAfterDb2S"},
    {"Db2S", "1D2H3C", "CompeteAfterDb2S"},
    {"Db2S", "1D2H3D", "CompeteAfterDb2S"},
    {"Db2S", "1D2H3H", "CompeteAfterDb2S"},
    {"Db2S", "1D2H3S", "CompeteAfterDb2S"},
    {"Db2S", "1DPaPa", "CompeteAfterDb2S"},
    {"PaDb2S", "1DPaPaPa", "CompeteAfterDb2S"},
    {"Db2S", "1H1SPa", "CompeteAfterDb2S"},
    {"Db2S", "1H1SDb", "CompeteAfterDb2S"},
    {"Db2S", "1H1S2N", "CompeteAfterDb2S"},
    {"Db2S", "1H1S3C", "CompeteAfterDb2S"},
    {"Db2S", "1H1S3D", "CompeteAfterDb2S"},
    {"Db2S", "1H1S3H", "CompeteAfterDb2S"},
    {"Db2S", "1H1S3S", "CompeteAfterDb2S"},
    {"Db2S", "1HPaPa", "CompeteAfterDb2S"},
    {"PaDb2S", "1HPaPaPa", "CompeteAfterDb2S"},
    {"Db2S", "1SPaPa", "CompeteAfterDb2S"},
    {"Db2S", "1SPaDb", "CompeteAfterDb2S"},
    {"Db2S", "2D2HPa", "CompeteAfterDb2S"},
    {"Db2N", "1C1DPa", "CompeteAfterDb2N"},
    {"Db2N", "1C1D3C", "CompeteAfterDb2N"},
    {"Db2N", "1C1D3D", "CompeteAfterDb2N"},
    {"Db2N", "1C1D3H", "CompeteAfterDb2N"},
    {"Db2N", "1C1D3S", "CompeteAfterDb2N"},
    {"Db2N", "1C2DPa", "CompeteAfterDb2N"},
    {"Db2N", "1D2CPa", "CompeteAfterDb2N"},
    {"Db2N", "1C1HPa", "CompeteAfterDb2N"},
    {"Db2N", "1C1H3C", "CompeteAfterDb2N"},
    {"Db2N", "1C1H3D", "CompeteAfterDb2N"},
    {"Db2N", "1C1H3H", "CompeteAfterDb2N"},
    {"Db2N", "1C1H3S", "CompeteAfterDb2N"},
    {"Db2N", "1C2HPa", "CompeteAfterDb2N"},
    {"Db2N", "1H2CPa", "CompeteAfterDb2N"},
    {"Db2N", "1H2C3C", "CompeteAfterDb2N"},
    {"Db2N", "1H2C3D", "CompeteAfterDb2N"},
    {"Db2N", "1H2C3H", "CompeteAfterDb2N"},
    {"Db2N", "1H2C3S", "CompeteAfterDb2N"},
    {"Db2N", "1C1SPa", "CompeteAfterDb2N"},
    {"Db2N", "1C1S3C", "CompeteAfterDb2N"},
    {"Db2N", "1C1S3D", "CompeteAfterDb2N"},
    {"Db2N", "1C1S3H", "CompeteAfterDb2N"},
    {"Db2N", "1C1S3S", "CompeteAfterDb2N"},
    {"Db2N", "1C2SPa", "CompeteAfterDb2N"},
    {"Db2N", "1S2CPa", "CompeteAfterDb2N"},
    {"Db2N", "1S2C3C", "CompeteAfterDb2N"},
    {"Db2N", "1S2C3D", "CompeteAfterDb2N"},
    {"Db2N", "1S2C3H", "CompeteAfterDb2N"},
    {"Db2N", "1S2C3S", "CompeteAfterDb2N"},
    {"Db2N", "1CPaPa", "CompeteAfterDb2N"},
    {"PaDb2N", "1CPaPaPa", "CompeteAfterDb2N"},
    {"Db2N", "1D1HPa", "CompeteAfterDb2N"},
    {"Db2N", "1D1H3C", "CompeteAfterDb2N"},
    {"Db2N", "1D1H3D", "CompeteAfterDb2N"},
    {"Db2N", "1D1H3H", "CompeteAfterDb2N"},
    {"Db2N", "1D1H3S", "CompeteAfterDb2N"},
    {"Db2N", "1D2HPa", "CompeteAfterDb2N"},
    {"Db2N", "1H2DPa", "CompeteAfterDb2N"},
    {"Db2N", "1H2D3C", "CompeteAfterDb2N"},
    {"Db2N", "1H2D3D", "CompeteAfterDb2N"},
    {"Db2N", "1H2D3H", "CompeteAfterDb2N"},
    {"Db2N", "1H2D3S", "CompeteAfterDb2N"},
    {"Db2N", "1D1SPa", "CompeteAfterDb2N"},
    {"Db2N", "1D1S3C", "CompeteAfterDb2N"},
    {"Db2N", "1D1S3D", "CompeteAfterDb2N"},
    {"Db2N", "1D1S3H", "CompeteAfterDb2N"},
    {"Db2N", "1D1S3S", "CompeteAfterDb2N"},
    {"Db2N", "1D2SPa", "CompeteAfterDb2N"},
    {"Db2N", "1S2DPa", "CompeteAfterDb2N"},
    {"Db2N", "1S2D3C", "CompeteAfterDb2N"},
    {"Db2N", "1S2D3D", "CompeteAfterDb2N"},
    {"Db2N", "1S2D3H", "CompeteAfterDb2N"},
    {"Db2N", "1S2D3S", "CompeteAfterDb2N"},
    {"Db2N", "1DPaPa", "CompeteAfterDb2N"},
    {"PaDb2N", "1DPaPaPa", "CompeteAfterDb2N"},
    {"Db2N", "1H1SPa", "CompeteAfterDb2N"},
    {"Db2N", "1H1S3C", "CompeteAfterDb2N"},
    {"Db2N", "1H1S3D", "CompeteAfterDb2N"},
    {"Db2N", "1H1S3H", "CompeteAfterDb2N"},
    {"Db2N", "1H1S3S", "CompeteAfterDb2N"},
    {"Db2N", "1H2SPa", "CompeteAfterDb2N"},
    {"Db2N", "1H2S3C", "CompeteAfterDb2N"},
    {"Db2N", "1H2S3D", "CompeteAfterDb2N"},
    {"Db2N", "1H2S3H", "CompeteAfterDb2N"},
    {"Db2N", "1H2S3S", "CompeteAfterDb2N"},
    {"Db2N", "1S2HPa", "CompeteAfterDb2N"},
    {"Db2N", "1S2H3C", "CompeteAfterDb2N"},
    {"Db2N", "1S2H3D", "CompeteAfterDb2N"},
    {"Db2N", "1S2H3H", "CompeteAfterDb2N"},
    {"Db2N", "1S2H3S", "CompeteAfterDb2N"},
    {"Db2N", "1HPaPa", "CompeteAfterDb2N"},
    {"PaDb2N", "1HPaPaPa", "CompeteAfterDb2N"},
    {"Db2N", "1SPaPa", "CompeteAfterDb2N"},
    {"PaDb2N", "1SPaPaPa", "CompeteAfterDb2N"},
    {"Db2N", "2D2HPa", "CompeteAfterDb2N"},
    {"Db2N", "2D2SPa", "CompeteAfterDb2N"},
    {"Db2N", "2DPaPa", "CompeteAfterDb2N"},
    {"PaDb2N", "2DPaPaPa", "CompeteAfterDb2N"},
    {"Db2N", "2H2SPa", "CompeteAfterDb2N"},
    {"Db2N", "2HPaPa", "CompeteAfterDb2N"},
    {"PaDb2N", "2HPaPaPa", "CompeteAfterDb2N"},
    {"Db2N", "2SPaPa", "CompeteAfterDb2N"},
    {"PaDb2N", "2SPaPaPa", "CompeteAfterDb2N"},
    {"Db3C", "1DPaPa", "CompeteAfterDb3C"},
    {"PaDb3C", "1DPaPaPa", "CompeteAfterDb3C"},
    {"Db3C", "1HPaPa", "CompeteAfterDb3C"},
    {"PaDb3C", "1HPaPaPa", "CompeteAfterDb3C"},
    {"Db3C", "1SPaPa", "CompeteAfterDb3C"},
    {"PaDb3C", "1SPaPaPa", "CompeteAfterDb3C"},
    {"Db3D", "1C2DPa", "CompeteAfterDb3D"},
    {"Db3D", "1C2DDb", "CompeteAfterDb3D"},
    {"Db3D", "1D2DPa", "CompeteAfterDb3D"},
    {"Db3D", "1D2DDb", "CompeteAfterDb3D"},
    {"Db3D", "1HPaPa", "CompeteAfterDb3D"},
    {"PaDb3D", "1HPaPaPa", "CompeteAfterDb3D"},
    {"Db3D", "1SPaPa", "CompeteAfterDb3D"},
    {"PaDb3D", "1SPaPaPa", "CompeteAfterDb3D"},
    {"Db3D", "2DPaPa", "CompeteAfterDb3D"},
    {"Db3D", "2DPaDb", "CompeteAfterDb3D"},
    {"Db3D", "2DRdPa", "CompeteAfterDb3D"},
    {"Db3D", "2DRdDb", "CompeteAfterDb3D"},
    {"PaDb3D", "2DPaPaPa", "CompeteAfterDb3D"},
    {"PaDb3D", "2DPaPaDb", "CompeteAfterDb3D"},
    {"PaDb3D", "2DPaRdPa", "CompeteAfterDb3D"},
    {"PaDb3D", "2DPaRdDb", "CompeteAfterDb3D"},
    {"Db3H", "1SPaPa", "CompeteAfterDb3H"},
    {"PaDb3H", "1SPaPaPa", "CompeteAfterDb3H"},
    // The rebid lines the entry decides itself.
    {"1C2D2H", "DbPaPa", "PassRebid"},
    {"1C2D2S", "DbPaPa", "PassRebid"},
    {"1C2D2N", "DbPaPa", "PassRebid"},
    {"1C2D3C", "DbPaPa", "PassRebid"},
    {"1C2D3D", "DbPaPa", "PassRebid"},
    {"1C2D3N", "DbPaPa", "PassRebid"},
    {"1C2H2S", "DbPaPa", "PassRebid"},
    {"1C2H2N", "DbPaPa", "PassRebid"},
    {"1C2H3C", "DbPaPa", "PassRebid"},
    {"1C2H3D", "DbPaPa", "PassRebid"},
    {"1C2H3H", "DbPaPa", "PassRebid"},
    {"1C2H3N", "DbPaPa", "PassRebid"},
    {"1C2S2N", "DbPaPa", "PassRebid"},
    {"1C2S3C", "DbPaPa", "PassRebid"},
    {"1C2S3D", "DbPaPa", "PassRebid"},
    {"1C2S3S", "DbPaPa", "PassRebid"},
    {"1C2S3N", "DbPaPa", "PassRebid"},
    {"1D2C3C", "DbPaPa", "PassRebid"},
    {"1D2H2S", "DbPaPa", "PassRebid"},
    {"1D2H2N", "DbPaPa", "PassRebid"},
    {"1D2H3C", "DbPaPa", "PassRebid"},
    {"1D2H3D", "DbPaPa", "PassRebid"},
    {"1D2H3H", "DbPaPa", "PassRebid"},
    {"1D2H3N", "DbPaPa", "PassRebid"},
    {"1D2S2N", "DbPaPa", "PassRebid"},
    {"1D2S3C", "DbPaPa", "PassRebid"},
    {"1D2S3D", "DbPaPa", "PassRebid"},
    {"1D2S3S", "DbPaPa", "PassRebid"},
    {"1D2S3N", "DbPaPa", "PassRebid"},
    {"1H2S3C", "DbPaPa", "PassRebid"},
    {"1H2S3D", "DbPaPa", "PassRebid"},
    {"1H2S3S", "DbPaPa", "PassRebid"},
    {"1H2S3N", "DbPaPa", "PassRebid"},
    {"2H2N3C", "DbPaPa", "PassRebid"},
    {"2H2N3D", "DbPaPa", "PassRebid"},
    {"2S2N3C", "DbPaPa", "PassRebid"},
    {"2S2N3D", "DbPaPa", "PassRebid"},
    {"1D2H3S", "1SPaPa", "RaiseRebidSpades"},
    {"1C2D3S", "DbPaPa", "RaiseRebidSpades"},
    {"1C2H3S", "Db3CPa", "RaiseRebidSpades"},
    {"1C2D3H", "DbPaPa", "RaiseRebidHearts"},
    {"1C2S3H", "DbPaPa", "RaiseRebidHearts"},
    {"1D2S3H", "DbPaPa", "RaiseRebidHearts"},
    {"1H2S3H", "Db3CPa", "RaiseRebidHearts"},
    // The direct rules, with and without our pass before partner's double.
    {"Db2C3D", "1CPaPaPa", "AdvanceCueBidDb2C3D"},
    {"Db2C3D", "1CPaDbPa", "AdvanceCueBidDb2C3D"},
    {"PaDb2C3D", "1CPaPaPaPa", "AdvanceCueBidDb2C3D"},
    {"Db2C3H", "1CPaPaPa", "AdvanceCueBidDb2C3H"},
    {"Db2C3S", "1CPaDbPa", "AdvanceCueBidDb2C3S"},
    {"Db2D3C", "1DPaPaPa", "AdvanceCueBidDb2D3C"},
    {"Db2D3H", "1C1DPaPa", "AdvanceCueBidDb2D3HOver1C1D"},
    {"Db2D3H", "1DPaDbPa", "AdvanceCueBidDb2D3HOver1D"},
    {"Db2D3S", "1C1DDbPa", "AdvanceCueBidDb2D3SOver1C1D"},
    {"PaDb2D3S", "1DPaPaPaPa", "AdvanceCueBidDb2D3SOver1D"},
    {"Db2H3S", "1C1HPaPa", "AdvanceCueBidDb2H3SOver1C1H"},
    {"Db2H3S", "1D1HPaPa", "AdvanceCueBidDb2H3SOver1D1H"},
    {"Db2H3S", "1HPaPaPa", "AdvanceCueBidDb2H3SOver1H"},
    {"Db2H3S", "1H2CPaPa", "AdvanceCueBidDb2H3SOver1H2C"},
    {"Db2H3S", "1H2DDbPa", "AdvanceCueBidDb2H3SOver1H2D"},
    {"Db2S3H", "1C1SPaPa", "AdvanceCueBidDb2S3HOver1C1S"},
    {"Db2S3H", "1D1SPaPa", "AdvanceCueBidDb2S3HOver1D1S"},
    {"Db2S3H", "1SPaDbPa", "AdvanceCueBidDb2S3HOver1S"},
    {"Db2S3H", "1S2CPaPa", "AdvanceCueBidDb2S3HOver1S2C"},
    {"Db2S3H", "1S2DPaPa", "AdvanceCueBidDb2S3HOver1S2D"},
    {"Db3D3H", "1C2DPaPa", "AdvanceCueBidDb3D3HOver1C2D"},
    {"Db3D3S", "1C2DDbPa", "AdvanceCueBidDb3D3SOver1C2D"},
    {"Db3D3H", "1D2DPaPa", "AdvanceCueBidDb3D3HOver1D2D"},
    {"Db3D3S", "1D2DPaPa", "AdvanceCueBidDb3D3SOver1D2D"},
    {"1CRd2C", "DbPaPa", "RaiseAfterRedouble1CRd2C"},
    {"1DRd2D", "Db1HPa", "RaiseAfterRedouble1DRd2D"},
    {"1HRd2H", "DbPa2S", "RaiseAfterRedouble1HRd2H"},
    {"Pa1SRd2S", "1CPaDbPaPa", "RaiseAfterRedouble1SRd2S"},
    // Partner's double answered on a line without a handler of its own.
    {"Db", "1C2C", "AdvanceTakeoutDouble"},
    {"PaDb", "1HPa2C", "AdvanceTakeoutDouble"},
};

// Picks the router for a situation the way the table needs it. Two own lines have routers that
// look at the opposing code only; any other own line goes to the router that takes both. The test
// calls this to learn which list is responsible, separately from the marks that the list made.
BridgeAISAYCRoute RouteOf(const BridgeAIPlayerSAYCAuctionSituation& s) {
    if (s.m_nLineCode == LINE_OPEN) return RouteOvercall(s.m_nOpposingLineCode);
    // Partner or the player has passed and done nothing else, so the opposing line carries all the
    // information. Longer lines that begin with a pass, such as PaDb, have a different code and
    // fall through to the last router.
    if (s.m_nLineCode == LINE_Pa) return RouteAfterOurPass(s.m_nOpposingLineCode);
    return RouteCompetition(s.m_nLineCode, s.m_nOpposingLineCode);
}

// Takes each row through the whole path: lines to auction, auction to situation, situation to
// route, and then the player's own choice. Each row meets four hands, because a list can work for
// one hand and leave another with no CORRECT call or with two.
TEST_F(BridgeSAYCCompetition, EveryRouteRunsItsNamedList) {
    // The hands differ in where their length lies: five spades with four hearts, five diamonds,
    // five clubs with four diamonds, and a balanced hand with four clubs. They hold 12, 14, 12 and
    // 14 HCP, so very weak and very strong hands are left to the edge cases.
    const char* const hands[] = {"AK432.KQ32.32.32", "32.AJ2.KQ432.A32", "Q2.32.KJ32.AQ432",
                                 "KJ2.Q32.AJ2.K432"};
    BridgeAIPlayerSAYC player(BridgeAIPlayer::INTERMEDIATE);
    for (const RouteRow& row : kRoutes) {
        // The table keeps the sides apart while an auction is one sequence, so the two strings are
        // woven together here. For Db1H with 1C1DPa the result is 1C, double, 1D, 1H, pass.
        const std::string calls = AuctionTextOfLines(row.own, row.opposing);
        const BridgeAIAuction auction = AuctionOf(Seat::North, calls);
        for (const char* hand : hands) {
            // No score is given, so the rows run with the helper's default; vulnerability and part
            // score are varied in the edge cases and in the seeded deals.
            const MarkedCall m(hand, auction);
            // Proves that the auction reads back as the row's own line. If the text had been woven
            // wrongly, the checks that follow would test some other line and might still pass, so
            // both line checks are ASSERTs and stop the test.
            ASSERT_EQ(m.s.m_nLineCode, LineCode(row.own)) << calls;
            ASSERT_EQ(m.s.m_nOpposingLineCode, LineCode(row.opposing)) << calls;
            // The route depends only on the two codes and so is the same for all four hands; it is
            // taken inside the loop because it is read from the situation that was just built.
            const BridgeAISAYCRoute route = RouteOf(m.s);
            // The next line makes a std::string from the name, which is undefined for a null
            // pointer, so an unrouted line has to stop the test here. A row whose list is missing
            // thus shows up by its auction text.
            ASSERT_NE(route.name, nullptr) << calls;
            // rfind with start position 0 can match only at the very beginning, so a result of 0
            // means that the name starts with the row's text. A match further inside the name
            // returns npos and fails.
            EXPECT_EQ(std::string(route.name).rfind(row.list, 0), 0u) << calls << ": " << route.name;
            // The route's name shows only who is responsible. This shows that the decision was
            // complete for this hand: 0 would mean that no rule applied, and 2 that a second rule
            // marked a call after the first.
            EXPECT_EQ(BridgeAIPlayerSAYC::AssertCorrectCallCount(m.s), 1) << calls;
            // Asks the player itself with the same hand, auction and score, so the way into the
            // lists that is used in play is run as well and not just the helper's. The one player
            // object also stands in for the opponents.
            const BridgeAICall call = player.ChooseCall(m.bhHand, auction, m.score, player);
            // Legality is checked on the chosen call because a list knows its line by name and
            // could name a bid that is too low for it, such as 2C after 1C2D.
            EXPECT_TRUE(auction.IsCallLegal(call)) << calls;
        }
    }
    // Searched once for all rows and hands. The message gives the first 2000 characters of the
    // log, enough to find the first assert without flooding the output.
    EXPECT_EQ(CountInLog("Assert:"), 0) << LogText().substr(0, 2000);
}

// The edge cases: hand, auction from North, vulnerability and part score -> the CORRECT call.
TEST_F(BridgeSAYCCompetition, EdgeCases) {
    // Many rows come in pairs that differ in one thing. AKQ5432 of hearts over 1NT bids 3H while
    // our side is not vulnerable and passes when it is, whatever the opponents are. Over 2D the
    // hand with 2.AKQ5432.Q2.K32 bids 4H from 0, but 3H with a part score of 40, as 90 + 40 is
    // already past the 100 needed for game. When a rule changes, look at both rows of a pair: one
    // that moves alone shows which boundary has shifted.
    const Question cases[] = {
        // Direct overcalls.
        {"AQ32.KQ3.Q32.K42", "1C", "1NT"},
        {"AQ32.KQ3.KQJ2.32", "1C", "X"},
        {"AQ32.KQ3.KQ2.K32", "1C", "X"},
        {"AQ432.KQ3.Q32.32", "1C", "1S"},
        {"KQJ8765.J2.32.32", "1D", "3S"},
        {"KQJ8765.J2.32.32", "1D", "3S", true, true},
        {"KQJ8765.J2.32.32", "1D", "P", true, false},
        {"KQJ32.2.AQ432.32", "1H", "1S", true, false},
        {"KQJ32.2.AQ432.K2", "1H", "2H", true, false},
        {"A2.KJ432.K432.32", "1S", "P"},
        {"A2.K65432.K43.K2", "1S", "2H"},
        {"2.AKQ5432.32.432", "1NT", "3H"},
        {"2.AKQ5432.32.432", "1NT", "3H", false, true},
        {"2.AKQ5432.32.432", "1NT", "P", true, true},
        {"2.AKQ5432.32.432", "1NT", "P", true, false},
        {"2.AKQ5432.Q2.K32", "2D", "4H"},
        {"2.AKQ5432.Q2.K32", "2D", "3H", false, false, 40},
        {"2.AKJ5432.Q2.Q32", "2D", "P", true, false},
        {"2.AKQ5432.J2.Q32", "2S", "P"},
        {"2.AKQ5432.J2.Q32", "2D", "4H"},
        {"32.AK2.432.K5432", "3C", "P"},
        {"AKQ32.AKQ2.AK2.2", "2C", "P"},
        {"AKQ32.AKQ2.AK2.2", "2NT", "P"},
        // After partner passed over the opening.
        {"AK432.J2.Q32.Q32", "1C P P", "1S"},
        {"AJ432.J2.Q32.K32", "1C P P", "1NT"},
        {"AK432.KQ3.Q32.32", "1C P P", "1S"},
        {"AK32.KQ3.KJ2.Q32", "1C P P", "X"},
        {"AKQ32.KQ32.A32.2", "1S P 2S", "P"},
        {"32.A32.32.AKQ432", "1C P 1D", "2C", true, false},
        {"32.A32.Q2.AKJ432", "1C P 1D", "P", true, false},
        {"32.AK432.32.Q432", "1C P 3C", "P"},
        {"2.AQ5432.32.K432", "1H P 1S", "P"},
        {"AK32.Q32.Q32.K32", "1NT P P", "P"},
        {"AK32.AQ3.Q32.K32", "1NT P P", "X"},
        {"AKQ5432.32.2.K32", "2H P P", "4S"},
        {"32.AK2.432.K5432", "3C P P", "P"},
        // Advancing a takeout double.
        {"K8765.A432.J32.2", "1C X P", "1H"},
        {"432.432.432.A432", "1C X P", "1S"},
        {"AQ2.K32.K432.Q32", "1C X P", "2C"},
        {"432.432.432.5432", "1C X XX", "P"},
        {"32.KJ432.32.5432", "1C X 1D", "P"},
        {"432.432.Q432.Q32", "1C X 2C", "P"},
        {"AJ2.KQ2.J432.K32", "1D X 2C", "3D"},
        {"32.32.J5432.5432", "1D X P", "2C"},
        {"5432.32.432.A432", "1H X P", "1S"},
        {"432.32.Q432.Q432", "1H X P", "2D"},
        {"2..KQJ432.AJ5432", "1H X P", "3C"},
        {"432.32.432.65432", "1H X XX", "2C"},
        {"432.5432.432.432", "1H X XX", "P"},
        {"K2.K32.Q32.65432", "1H X 1S", "1NT"},
        {"Q2.Q2.432.AJ5432", "1H X 1S", "P"},
        {"32.QJ432.A32.K32", "1S X P", "3H"},
        {"32.AKQ32.A32.K32", "1S X P", "4H"},
        {"Q432.Q432.32.432", "1NT X P", "2S"},
        {"Q4325.Q432.32.32", "1NT X P", "2S"},
        {"2.Q432.32.Q65432", "1NT X XX", "2C"},
        {"2.Q432.32.Q65432", "1NT P P X XX", "2C"},
        {"Q5432.Q5432.2.32", "1NT X 2C", "2H"},
        {"Q432.Q432.32.432", "1NT X 2C", "P"},
        {"AKQ32.AK32.A2.32", "1NT X 2S", "P"},
        {"432.Q32.432.K432", "2D X P", "3C"},
        {"32.Q5432.432.432", "2H X P", "3C"},
        {"32.Q5432.Q32.432", "2H X P", "3D"},
        {"5432.432.Q32.432", "2S X P", "3H"},
        {"Q32.J32.432.5432", "3C X P", "3S"},
        {"32.J2.432.Q65432", "3D X XX", "4C"},
        {"432.5432.J32.Q32", "3H X P", "3S"},
        {"32.AK432.J32.432", "3S X P", "4H"},
        // The doubler's second call.
        {"AK32.KQ32.K32.32", "1C X P 2H P", "4H"},
        {"AK32.Q432.KJ2.32", "1C X P 2H P", "P"},
        {"K5432.32.AK32.A2", "1C X P 2H P", "2S"},
        {"K5432.432.AK2.A2", "1C X P 2H P", "P"},
        {"AK32.432.KQJ2.32", "1C X P 1D P", "P"},
        {"AK5432.2.KQ.A432", "1C X P 1D P", "1S"},
        {"AK32.AK32.K432.2", "1C X XX P P", "1S"},
        {"AK32.AKQ2.K432.2", "1C X XX P P", "1H"},
        {"AQJ2.KQ32.K32.32", "1C X 1D 1H 3C", "P"},
        {"AK32.K32.AKJ2.32", "2D X 2H 2S P", "4S"},
        {"AK32.K32.5432.32", "2D X 2H 2S P", "3S"},
        // The cue-bid follow-ups and the redoubler's raise.
        {"K32.KQ2.A432.K32", "1C X P 2C P 3D P", "5D"},
        {"Q32.KQ2.A432.K32", "1C X P 2C P 3D P", "3NT"},
        {"AK5432.2.32.AQ32", "1C X P 2C P 3H P", "P"},
        {"AKQ432.2.32.A432", "1C X P 2C P 3H P", "3S"},
        {"32.KQ2.5432.5432", "1H X XX P 2H P", "4H"},
        {"432.KQ.65432.J32", "1H X XX P 2H P", "P"},
        // Partner's answer to our cue bid in a minor, without 3NT's stoppers.
        {"J2.AJ5432.Q2.Q32", "1C X P 2C P 3D P", "P"},
        {"AJ5432.AJ5432.2.", "1C X P 2C P 3D P", "3S"},
        {"AJ5432.AJ5432..2", "1D X P 2D P 3C P", "3S"},
        {"AJ5432.AQ5432.2.", "1C X P 2C P 3D P", "3H"},
        // Partner's 3H after our 2S cue bid: four hearts needed over 1S2C, three over 1S.
        {"K32.Q32.K432.432", "1S X 2C 2S P 3H P", "P"},
        {"K32.Q432.K43.432", "1S X 2C 2S P 3H P", "4H"},
        {"K32.Q32.K432.432", "1S X P 2S P 3H P", "4H"},
        // Takeout advances of a two-club opening and of a balancing double.
        {"AK32.KQ32.K32.32", "2C X P", "P"},
        {"432.432.432.A432", "1C P P X P", "1S"},
        {"432.K32.Q32.5432", "1H P P X 2C", "P"},
        // The doubler's second call after a redouble, a low advance and a cue bid.
        {"AK3.AK2.KQ32.432", "1C X XX P P", "1D"},
        {"AK3.K2.KQ432.A32", "1C X P 1D P", "2D"},
        {"AKJ432.K2.32.AK2", "1C X P 1D P", "1S"},
        {"AK32.KQ32.AJ2.32", "1H X 2C 2D P", "P"},
        {"AK3.K2.AJ5432.32", "1H X 2C 2D P", "3D"},
        {"AK32.KQ3.A2.5432", "1H X 2C 2D P", "2S"},
        {"AK32.KQ32.K2.J32", "1C X 1H 2H P", "3S"},
        {"AK3.KQ32.K32.J32", "1C X 1H 2H P", "3D"},
        {"AK32.AK2.AK2.Q32", "1D X 1H 2C P", "3NT"},
        {"AKQ2.Q32.K32.J32", "1D X 1H 2C P", "P"},
        {"AKQ2.Q32.K32.J32", "1D X 1S 2C P", "3NT"},
        {"AKQ2.A32.K32.J32", "1D X 1S 2C P", "3NT"},
        {"2.AKQJ32.AK32.32", "1C X 1D 2S 3S", "P"},
        {"2.AKQJ32.AK32.32", "1C X 1D 2S 3C", "3H"},
        {"AK2.A32.KQ2.K432", "2H X P 2NT P", "3NT"},
        {"AK2.K32.KQ2.Q432", "2H X P 2NT P", "P"},
        {"AK32.AK2.Q2.K432", "1D X P 3C P", "5C"},
        {"AQ432.AQ432.2.32", "2D X P 3D P", "4S"},
    };
    // Each row gets its own auction, score and situation, so rows can be added, removed or
    // reordered freely. Some share a hand to isolate the auction: AKQ2.Q32.K32.J32 passes after 1D
    // X 1H 2C P, where its hearts are Q32, but bids 3NT when the responder showed spades, where it
    // holds AKQ2.
    for (const Question& q : cases) {
        const MarkedCall m = Ask(q);
        // EXPECT lets the remaining rows run, so one changed rule shows all the calls it moves.
        // Hand and calls together name the row, as neither is unique; flags and part score are not
        // printed, so for the vulnerability rows the expected call has to tell which one failed.
        EXPECT_EQ(m.Marked(CORRECT), q.correct) << q.hand << " after " << q.calls;
    }
    // A row can give the right call and still have set off an assert on the way, which the
    // comparison above would not notice.
    EXPECT_EQ(CountInLog("Assert:"), 0) << LogText().substr(0, 2000);
}

// Reaches the raise by way of the double, 1D2H3S against DbPaPa, whereas the route table has that
// own line only after a 1S overcall. The first hand holds K32 in partner's spades and goes on to
// 4S; the second has just two spades and passes. Both have the same AKQ32 in hearts, so the heart
// bid is equally sound in each.
TEST_F(BridgeSAYCCompetition, RebidLinesRaiseWithThreeCards) {
    // Partner 1D, our 2H, partner 3S, with the opponents in the auction.
    const Question cases[] = {
        {"K32.AKQ32.32.432", "1D X 2H P 3S P", "4S"},
        {"32.AKQ32.432.432", "1D X 2H P 3S P", "P"},
    };
    // The flags and the part score keep their defaults, so nobody is vulnerable and game has to be
    // bid in full: 3S alone is worth 90, and the raise to 4S is what passes 100.
    for (const Question& q : cases) EXPECT_EQ(Ask(q).Marked(CORRECT), q.correct) << q.hand;
}

// After 1S, double, pass, the weak advances take clubs as the second suit: one case per rule.
TEST(BridgeSAYCCompetitionAdvance, WeakAdvancesOfADoubleOfOneSpade) {
    // Read the rows in order, because the later hands have less to offer. Rules 10, 11 and 13 have
    // a five-card suit; 12 is a 6 HCP hand for 1NT; 14 to 16 have only four cards to bid. With
    // four hearts and four clubs, rule 15 gives 2C, although four hearts alone give 2H in rule 14.
    // In 17 to 19 the length is in the opponents' spades, so a three-card suit must do.
    const struct {
        // Only a label for the failure message. The test compares the call and does not check
        // which rule made it, so if the rules are renumbered this column has to be changed by
        // hand.
        int rule;
        const char* hand;
        const char* correct;
    } cases[] = {
        {10, "32.Q5432.432.432", "2H"}, {11, "32.432.432.Q5432", "2C"}, {12, "K32.Q432.J432.32", "1NT"},
        {13, "32.432.Q5432.432", "2D"}, {14, "432.Q432.432.432", "2H"}, {15, "32.Q432.432.Q432", "2C"},
        {16, "432.432.Q432.432", "2D"}, {17, "5432.Q32.432.432", "2H"}, {18, "5432.432.432.Q32", "2C"},
        {19, "765432.32.432.32", "2D"},
    };
    for (const auto& c : cases) {
        // The auction is the same for every row and leaves West to answer East's double. It cannot
        // be escaped by counting on another call from partner: a pass here would leave 1S doubled,
        // which is why even a hand with no points needs a bid.
        const MarkedCall m(c.hand, AuctionOf(Seat::North, "1S X P"));
        EXPECT_EQ(m.Marked(CORRECT), c.correct) << "rule " << c.rule;
    }
}

// Seeded deals bid by four computer seats: every call legal and plausible, one CORRECT per
// decision, the same seed the same auctions.
std::vector<std::string> BidDeals(unsigned seed, int deals) {
    // Draws the score of a deal from the generator it is handed. The generator comes by reference,
    // so the draws move it on; a copy would give the caller back an unmoved one. Each call takes
    // exactly three numbers, and adding, dropping or reordering a draw changes what follows from
    // the same seed.
    const auto scoreOf = [](std::mt19937& rng) {
        BridgeAIScore score;
        // The two sides are drawn separately, so all four combinations of vulnerability can occur.
        // Taking a remainder of the raw output, and not a standard distribution, keeps the numbers
        // the same with any library, as the standard fixes the sequence of mt19937 but not the
        // algorithm of the distributions.
        score.SetVulnerable(BridgeAISide::NorthSouth, rng() % 2 == 0);
        score.SetVulnerable(BridgeAISide::EastWest, rng() % 2 == 0);
        // The remainder is 0, 1 or 2, which gives a part score of 0, 30 or 60. Only North-South
        // can have one; East-West stay as a new score has them, so each deal tests at most one
        // side with a part score. The cast turns the generator's unsigned result into the int that
        // is multiplied.
        score.SetPartScore(BridgeAISide::NorthSouth, static_cast<int>(rng() % 3) * 30);
        return score;
    };
    // The helper deals and bids, and hands every decision to the second function before its result
    // is returned. The checks therefore run in the middle of the auctions, with the situation as
    // it was when the call was made, and the return value is left for comparing whole runs.
    return BidSeededDeals(seed, deals, scoreOf, [](const SeededDecision& d) {
        // The call the player made has to be the one its situation marks as CORRECT. The mark is
        // looked up by the call's code, since the array is indexed by code and not by call.
        EXPECT_EQ(d.s.m_nCallPlausibilities[GetCodeFromCall(d.call)], CORRECT) << d.text;
        // The grades beside the CORRECT mark are part of the plausibility answer.
        for (int other = 0; other < CALLCODE_COUNT; other++) {
            // Goes through all the codes and not just the legal ones, so the same question is put
            // for each call that carries a grade.
            const int mark = d.s.m_nCallPlausibilities[other];
            // Leaves out the CORRECT call, which was checked above, and the INCORRECT ones. What
            // remains are the two middle grades, and these are the ones that a change to a rule's
            // extra marks would alter without changing any auction.
            if (mark != PLAUSIBLE && mark != UNLIKELY) continue;
            // Puts the question through the player's public method, from hand, auction and score,
            // and expects the same grade as in the situation. The result is compared with the
            // exact mark, so PLAUSIBLE returned for a call marked UNLIKELY fails.
            EXPECT_EQ(d.player.IsCallPlausible(GetCallFromCode(other), d.hand, d.auction, d.score, d.player),
                      mark);
        }
    });
}

// Covers what the tables cannot list: auctions that run to their end, with hands and scores nobody
// picked. The calls are not compared with expected ones; the test asks that each decision agrees
// with its own marks and that the whole can be repeated.
TEST_F(BridgeSAYCCompetition, SeededSelfPlayAuctions) {
    // Seed and number of deals have to be the same in both runs, or the vectors differ for that
    // reason alone. Another seed would cover other deals, but would not break the test by itself.
    const std::vector<std::string> first = BidDeals(73, 150);
    // Bids the 150 deals again from the start and compares every auction. A difference means that
    // something other than the seed had a say, such as a value carried over from the first run or
    // one that was never initialised. The checks on each decision run a second time as well.
    EXPECT_EQ(first, BidDeals(73, 150));
    // Comes last so that it covers both runs, 300 deals in all.
    EXPECT_EQ(CountInLog("Assert:"), 0) << LogText().substr(0, 2000);
}

}  // namespace bridgeaisayc_competitive_tests
