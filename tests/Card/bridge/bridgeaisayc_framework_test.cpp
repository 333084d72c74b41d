/*
 * Checks a SAYC bidding player from the inside out. An auction is first condensed into a code for
 * each side, a hand is counted into points and quick tricks, and each possible call then receives
 * a grade. Further tests plant grades by hand and run a single adjusting step on them, while
 * others go through the player's public call choice. The last test joins these stages on random
 * auctions and requires one correct grade, a legal choice and no logged assertion. Hands are
 * written spades, hearts, diamonds, clubs, with dots between suits.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>
#include <string>
#include <vector>

#include "tests/Card/bridge/bridgebiddingtable.h"
#include "tests/support/apptestfixture.h"

namespace bridgeaisayc_framework_tests {

using namespace bridge_test;

using S = BridgeAISeat;

// The two codes are seen from the player whose turn comes after the listed calls, not from the
// dealer. "1C P 1D" from North leaves West to call, so own is West's side with 0xE and opposing is
// North's with 0x12.
struct LineCase {
    S dealer;
    const char* calls;
    int32_t own;
    int32_t opposing;
};

// Each side's calls become hex digits, earliest call highest. 1 to 5 are the nearest bid in clubs
// up to notrump, 6 to A the same one level higher, and each D before the digit adds another level,
// so an opening 4H is DD8. B is a double, C a redouble, E a pass. Levels count from the side's own
// previous bid: 2C is 1 after its own 1D, but 6 as its first bid over 1H. Passes before the
// opening bid add no digit, so "P 1H" leaves own at 0.
TEST(BridgeSAYCLineCodes, WorkedExamples) {
    const LineCase cases[] = {
        {S::North, "1C P", 0x1, 0xE},
        {S::North, "1C P 1D P", 0x12, 0xEE},
        {S::North, "1C P 1D P 2C P", 0x121, 0xEEE},
        {S::North, "1C P 1D P 2H P", 0x128, 0xEEE},
        {S::North, "1C P 1D P 1H P 2NT P", 0x123A, 0xEEEE},
        {S::North, "1C P 2NT P 4NT P 5D P 5NT P 6C P", 0x1AA251, 0xEEEEEE},
        {S::North, "3C P", 0xD6, 0xE},
        {S::North, "4H P", 0xDD8, 0xE},
        {S::North, "2NT P", 0xA, 0xE},
        {S::North, "7NT P", 0xDDDDDA, 0xE},
        {S::North, "1C P 1D", 0xE, 0x12},
        {S::North, "1C X P", 0xB, 0x1E},
        {S::North, "1C P 1D X P", 0xEB, 0x12E},
        {S::North, "1C X XX P", 0x1C, 0xBE},
        {S::North, "1C 1D P P", 0x1E, 0x2E},
        {S::North, "1H 2C 2D P", 0x32, 0x6E},
        {S::North, "P 1H", 0, 0x3},
        {S::West, "", 0, 0},
        {S::West, "P P P", 0, 0},
    };
    for (const LineCase& c : cases) {
        const BridgeAIAuction auction = AuctionOf(c.dealer, c.calls);
        // Only the auction pointer is filled in, because the line codes depend on the calls and
        // not on a hand.
        BridgeAIPlayerAuctionSituation s;
        s.m_pbaAuction = &auction;
        BridgeAIPlayerSAYC::SetLineCodes(s);
        EXPECT_EQ(s.m_nLineCode, c.own) << c.calls;
        EXPECT_EQ(s.m_nOpposingLineCode, c.opposing) << c.calls;
    }
}

// One situation object is reused while the auction it points to is replaced, so SetLineCodes must
// reset every flag on each call. The redoubled flag, true after "1H X XX", has to be false again
// once 2C is bid.
TEST(BridgeSAYCLineCodes, SeatPositionFlagsAndOverlongLines) {
    BridgeAIPlayerAuctionSituation s;
    BridgeAIAuction auction = AuctionOf(S::West, "P P");
    s.m_pbaAuction = &auction;
    BridgeAIPlayerSAYC::SetLineCodes(s);
    EXPECT_EQ(s.m_nSeatPosition, 3);
    // With nothing but passes so far, the flag still counts as true for the side to call.
    EXPECT_TRUE(s.m_bOwnSideBidLast);
    EXPECT_EQ(s.m_pbsSeat, S::East);

    auction = AuctionOf(S::North, "1H X XX");
    BridgeAIPlayerSAYC::SetLineCodes(s);
    EXPECT_FALSE(s.m_bDoubled);
    EXPECT_TRUE(s.m_bRedoubled);
    EXPECT_FALSE(s.m_bOwnSideBidLast);
    auction = AuctionOf(S::North, "1H X XX 2C");
    BridgeAIPlayerSAYC::SetLineCodes(s);
    EXPECT_FALSE(s.m_bDoubled);
    EXPECT_FALSE(s.m_bRedoubled);
    auction = AuctionOf(S::North, "1H X");
    BridgeAIPlayerSAYC::SetLineCodes(s);
    EXPECT_TRUE(s.m_bDoubled);

    // North-South bid on while East-West pass: eight passes are a line, a ninth is too long.
    std::string calls = "1C P 1D P 1H P 1S P 1NT P 2C P 2D P 2H P";
    // Eight digits of four bits fill the 32-bit code exactly. A line that starts with E therefore
    // sets the sign bit and reads as negative, so a negative code is a valid line and not an
    // error.
    auction = AuctionOf(S::North, calls);
    BridgeAIPlayerSAYC::SetLineCodes(s);
    EXPECT_EQ(static_cast<uint32_t>(s.m_nOpposingLineCode), 0xEEEEEEEEu);
    EXPECT_LT(s.m_nOpposingLineCode, 0);
    EXPECT_EQ(s.m_nLineCode, 0x12345123);
    // A ninth call for each side no longer fits, and both codes become INT_MAX as the mark of an
    // overlong line.
    auction = AuctionOf(S::North, calls + " 2S P");
    BridgeAIPlayerSAYC::SetLineCodes(s);
    EXPECT_EQ(s.m_nOpposingLineCode, INT_MAX);
    EXPECT_EQ(s.m_nLineCode, INT_MAX);
}

// Length points give one for each card past the fourth in a suit; shortness gives 1 for a
// doubleton, 2 for a singleton and 3 for a void. Thirteen spades thus score 9 for length and 9 for
// three voids.
TEST(BridgeSAYCEvaluation, TheWorkedHandAndShapes) {
    const MarkedCall worked("AK753.KQ4.862.Q9", AuctionOf(S::North, ""));
    const auto& s = worked.s;
    EXPECT_EQ(s.m_nHighCardPoints, 14);
    EXPECT_EQ(s.m_nSuitHighCardPoints[SUIT_SPADES], 7);
    EXPECT_EQ(s.m_nSuitHighCardPoints[SUIT_HEARTS], 5);
    EXPECT_EQ(s.m_nSuitHighCardPoints[SUIT_DIAMONDS], 0);
    EXPECT_EQ(s.m_nSuitHighCardPoints[SUIT_CLUBS], 2);
    EXPECT_EQ(s.m_nLengthPoints, 1);
    EXPECT_EQ(s.m_nShortnessPoints, 1);
    // Quick tricks are counted in halves: AK is 4 and KQ is 2, which makes 6 here, or three
    // tricks.
    EXPECT_EQ(s.m_nQuickTricks, 6);
    EXPECT_EQ(s.m_nAces, 1);
    EXPECT_EQ(s.m_nKings, 2);
    EXPECT_EQ(s.m_nQueens, 2);
    EXPECT_EQ(s.m_nNines, 1);

    struct Shape {
        const char* hand;
        int length, shortness;
    };
    const Shape shapes[] = {
        {"AK32.Q32.J32.432", 0, 0}, {"AK32.Q432.J32.32", 0, 1}, {"AK432.Q5432.J2.2", 2, 3},
        {"AK65432.32.32.32", 3, 3}, {"AKQJT98765432...", 9, 9},
    };
    for (const Shape& shape : shapes) {
        const MarkedCall m(shape.hand, AuctionOf(S::North, ""));
        EXPECT_EQ(m.s.m_nLengthPoints, shape.length) << shape.hand;
        EXPECT_EQ(m.s.m_nShortnessPoints, shape.shortness) << shape.hand;
        int sum = 0;
        for (int hcp : m.s.m_nSuitHighCardPoints) sum += hcp;
        EXPECT_EQ(sum, m.s.m_nHighCardPoints) << shape.hand;
    }
    struct Quick {
        const char* hand;
        int halves;
    };
    // A bare king counts nothing and a guarded one a half. AQ2 is 3, KQ3 is 2 and A32 is 2, giving
    // 7, while the queen adds nothing to AK.
    const Quick quick[] = {
        {"K.5432.5432.5432", 0}, {"K2.5432.5432.432", 1}, {"AKQ.5432.5432.32", 4}, {"AQ2.KQ3.A32.5432", 7}};
    for (const Quick& q : quick)
        EXPECT_EQ(BridgeAIPlayerSAYC::CountQuickTricks(AIHandOf(q.hand)), q.halves) << q.hand;
}

// Game needs 100 points below the line. With 40 already there, 2H brings 60 and is enough, so a
// planted 4H falls back to plausible and 2H becomes correct. With 60, partner's 1NT already brings
// the missing 40, so pass becomes correct.
TEST(BridgeSAYCCallChoice, PartScoreKeepsRaisesAtTheCheapestGame) {
    BridgeAIScore score;
    score.SetPartScore(BridgeAISide::NorthSouth, 40);
    MarkedCall m("5432.K5432.K32.2", AuctionOf(S::North, "1H P"), score);
    // Clears the grade the normal marking gave, so that the call planted next is the only correct
    // one when the adjustment runs.
    for (int& mark : m.s.m_nCallPlausibilities)
        if (mark == CORRECT) mark = INCORRECT;
    m.s.Mark(CodeOf("4H")) = CORRECT;
    BridgeAIPlayerSAYC::AdjustForPartScore(m.s);
    EXPECT_EQ(m.Marked(CORRECT), "2H");
    EXPECT_EQ(m.Marked(PLAUSIBLE), "3H 4H");

    score.SetPartScore(BridgeAISide::NorthSouth, 60);
    MarkedCall nt("5432.K5432.K32.2", AuctionOf(S::North, "1NT P"), score);
    for (int& mark : nt.s.m_nCallPlausibilities)
        if (mark == CORRECT) mark = INCORRECT;
    nt.s.Mark(CodeOf("3NT")) = CORRECT;
    BridgeAIPlayerSAYC::AdjustForPartScore(nt.s);
    EXPECT_EQ(nt.Marked(CORRECT), "P");
    EXPECT_EQ(nt.Marked(PLAUSIBLE), "3NT");

    // A slam over the own 1H is left alone.
    MarkedCall slam("5432.K5432.K32.2", AuctionOf(S::North, "1H P"), score);
    for (int& mark : slam.s.m_nCallPlausibilities)
        if (mark == CORRECT) mark = INCORRECT;
    slam.s.Mark(CodeOf("6H")) = CORRECT;
    BridgeAIPlayerSAYC::AdjustForPartScore(slam.s);
    EXPECT_EQ(slam.Marked(CORRECT), "6H");
}

TEST(BridgeSAYCCallChoice, AnIllegalChoiceIsRepairedToPass) {
    MarkedCall m("5432.K5432.K32.2", AuctionOf(S::North, "1H 2C"));
    bool legal[CALLCODE_COUNT];
    for (int code = 0; code < CALLCODE_COUNT; code++) {
        legal[code] = m.auction.IsCallLegal(GetCallFromCode(code));
        if (m.s.m_nCallPlausibilities[code] == CORRECT) m.s.m_nCallPlausibilities[code] = INCORRECT;
    }
    // A rule below the opponents' 2C: 2D stays, 1NT is repaired, 1S's grade is dropped.
    m.s.Mark(CodeOf("1NT")) = CORRECT;
    m.s.Mark(CodeOf("1S")) = PLAUSIBLE;
    m.s.Mark(CodeOf("2D")) = UNLIKELY;
    // Removing the illegal 1NT leaves no correct call, and pass takes its place so that there is
    // still exactly one.
    BridgeAIPlayerSAYC::RepairMarks(m.s, legal);
    EXPECT_EQ(m.Marked(CORRECT), "P");
    EXPECT_EQ(m.Mark("1NT"), ILLEGAL);
    EXPECT_EQ(m.Mark("1S"), ILLEGAL);
    EXPECT_EQ(m.Mark("2D"), UNLIKELY);
}

TEST(BridgeSAYCCallChoice, DoubleOfTheOpponentsSlam) {
    struct Case {
        const char* hand;
        const char* calls;
        const char* correct;
    };
    // Against 7NT one ace is enough to double, against 6NT two are needed. In a suit slam the
    // trump holding decides these cases: KJ32 doubles 7S but K432 does not, and AKQ2 doubles 6H
    // while KJ32 with a side ace passes. In the last row partner has already doubled, so pass is
    // correct despite the ace.
    const Case cases[] = {
        {"A432.5432.5432.2", "1C 7NT", "X"},     {"5432.5432.5432.2", "1C 7NT", "P"},
        {"A432.A432.5432.2", "1C 6NT", "X"},     {"A432.5432.5432.2", "1C 6NT", "P"},
        {"KJ32.5432.5432.2", "1C 7S", "X"},      {"K432.5432.5432.2", "1C 7S", "P"},
        {"5432.AKQ2.5432.2", "1C 6H", "X"},      {"5432.KJ32.A432.2", "1C 6H", "P"},
        {"A432.5432.5432.2", "1C 7NT X P", "P"},
    };
    for (const Case& c : cases) {
        const MarkedCall m(c.hand, AuctionOf(S::North, c.calls));
        EXPECT_EQ(m.Marked(CORRECT), c.correct) << c.hand << " over " << c.calls;
        if (std::string(c.correct) == "X") {
            EXPECT_EQ(m.Mark("P"), PLAUSIBLE);
        }
    }
}

TEST(BridgeSAYCCallChoice, OverlongLinesPassAndIllegalCallsRateMinusOne) {
    BridgeAIPlayerSAYC player(BridgeAIPlayer::INTERMEDIATE), opponents(BridgeAIPlayer::INTERMEDIATE);
    const BridgeAIAuction longLine = AuctionOf(S::North, "1C P 1D P 1H P 1S P 1NT P 2C P 2D P 2H P 2S P");
    // With 37 high card points, a pass on the long auction can only come from the length of the
    // line, not from a weak hand.
    const BridgeAIHand hand = AIHandOf("AKQJ.AKQ.AKQ.AKQ");
    EXPECT_EQ(player.ChooseCall(hand, longLine, BridgeAIScore(), opponents), AICallOf("P"));
    const BridgeAIAuction oneHeart = AuctionOf(S::North, "1H");
    EXPECT_EQ(player.IsCallPlausible(AICallOf("1C"), hand, oneHeart, BridgeAIScore(), opponents), ILLEGAL);
    EXPECT_EQ(player.IsCallPlausible(AICallOf("XX"), hand, oneHeart, BridgeAIScore(), opponents), ILLEGAL);
    EXPECT_NE(player.IsCallPlausible(AICallOf("P"), hand, oneHeart, BridgeAIScore(), opponents), ILLEGAL);
}

TEST(BridgeSAYCCallChoice, StrengthsSetTheTrialCounts) {
    EXPECT_EQ(BridgeAIPlayerSAYC(BridgeAIPlayer::BEGINNER).GetTrialCount(), 75);
    EXPECT_EQ(BridgeAIPlayerSAYC(BridgeAIPlayer::BEGINNER).GetTrialsToUse(), 5);
    EXPECT_EQ(BridgeAIPlayerSAYC(BridgeAIPlayer::INTERMEDIATE).GetTrialCount(), 150);
    EXPECT_EQ(BridgeAIPlayerSAYC(BridgeAIPlayer::INTERMEDIATE).GetTrialsToUse(), 10);
    EXPECT_EQ(BridgeAIPlayerSAYC(BridgeAIPlayer::ADVANCED).GetTrialCount(), 450);
    EXPECT_EQ(BridgeAIPlayerSAYC(BridgeAIPlayer::ADVANCED).GetTrialsToUse(), 20);
    // A strength outside the known values gets the trial count of the highest level tested here.
    EXPECT_EQ(BridgeAIPlayerSAYC(BridgeAIStrength(7)).GetTrialCount(), 450) << "reported, then expert";
}

// A random deal's hand for a seat, and a random legal auction prefix; often competitive.
class BridgeSAYCFuzz : public dravo_test::AppSandboxTest {};

TEST_F(BridgeSAYCFuzz, ExactlyOneCorrectLegalCallAndNoAssertion) {
    // The fixed seed repeats the same auctions on each run, and the round number in a failure
    // message points to the one that broke.
    std::mt19937 rng(65);
    BridgeAIPlayerSAYC player(BridgeAIPlayer::INTERMEDIATE), opponents(BridgeAIPlayer::ADVANCED);
    for (int round = 0; round < 1500; round++) {
        BridgeAIAuction auction;
        auction.Start(S::FromIndex(static_cast<int>(rng() % 4)));
        const int length = static_cast<int>(rng() % 14);
        for (int i = 0; i < length && auction.IsAuctionInProgress(); i++) {
            // Pass is legal as long as the auction runs, so this list is never empty and the
            // remainder below never divides by zero.
            std::vector<int> legal;
            for (int code = 0; code < CALLCODE_COUNT; code++)
                if (auction.IsCallLegal(GetCallFromCode(code))) legal.push_back(code);
            // Mostly cheap bids, passes, doubles.
            const int pick =
                rng() % 3 == 0 ? CALLCODE_PASS : legal[rng() % std::min<size_t>(legal.size(), 6)];
            auction.MakeCall(GetCallFromCode(pick));
        }
        // Random calls can end the auction, and then nobody is left to call, so fewer than 1500
        // rounds reach the checks.
        if (!auction.IsAuctionInProgress()) continue;
        BridgeAIHand hands[4];
        DealHands(rng, hands);
        // Any of the four hands serves for the seat to call, since the deal is random.
        const BridgeAIHand& hand = hands[0];
        BridgeAIScore score;
        // Gives 0, 20, 40 or 60, all short of game, so the part score adjustment is exercised as
        // well.
        score.SetPartScore(BridgeAISide::NorthSouth, static_cast<int>(rng() % 4) * 20);
        score.SetVulnerable(BridgeAISide::EastWest, rng() % 2 == 0);

        BridgeAIPlayerSAYCAuctionSituation s;
        // Building and marking by hand exposes the whole grade table; ChooseCall below repeats the
        // work through the public entry, and its answer must again be graded correct.
        BridgeAIPlayerSAYC::BuildSituation(s, hand, auction, score, opponents);
        player.MarkCalls(s);
        ASSERT_EQ(BridgeAIPlayerSAYC::AssertCorrectCallCount(s), 1) << round;
        const BridgeAICall call = player.ChooseCall(hand, auction, score, opponents);
        ASSERT_TRUE(auction.IsCallLegal(call)) << round;
        ASSERT_EQ(player.IsCallPlausible(call, hand, auction, score, opponents), CORRECT) << round;
        // Checks both directions: an illegal call must be graded ILLEGAL, and a legal one must
        // never be.
        for (int code = 0; code < CALLCODE_COUNT; code++)
            ASSERT_EQ(s.m_nCallPlausibilities[code] == ILLEGAL, !auction.IsCallLegal(GetCallFromCode(code)));
    }
    // Assertions are looked up in the log, so one that fired without stopping the run still fails
    // the test.
    EXPECT_EQ(CountInLog("Assert:"), 0) << LogText().substr(0, 2000);
}

}  // namespace bridgeaisayc_framework_tests
