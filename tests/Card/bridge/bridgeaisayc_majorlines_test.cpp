// The lines after our 1H or 1S opening with the opponents silent: the routing table, every
// line routed through the whole call choice, the rules of the lines and the slam sequences.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "Card/bridge/bidding/bridgeaisaycmajorlines.h"
#include "tests/Card/bridge/bridgebiddingtable.h"
#include "tests/support/apptestfixture.h"

namespace bridgeaisayc_majorlines_tests {

using namespace bridge_test;

using S = BridgeAISeat;
using Step = BridgeAIMajorStep;

// "1H2N3C" as the calls from North, the dealer, with East and West passing: the next call is
// the opener's after an even number of own bids, the responder's after an odd one.
std::string Uncontested(const std::string& line) {
    std::string calls;
    for (size_t i = 0; i + 1 < line.size(); i += 2) {
        if (!calls.empty()) calls += ' ';
        calls += line.substr(i, 2);
        if (line[i + 1] == 'N') calls += 'T';
        calls += " P";
    }
    return calls;
}

// The same line written with hyphens: "1H-2NT-3C".
std::string Compact(const std::string& hyphenated) {
    std::string line;
    for (char c : hyphenated)
        if (c != '-' && c != 'T') line += c;
    return line;
}

BridgeAIScore Score(int partScore, bool vulnerable) {
    BridgeAIScore score;
    score.SetPartScore(BridgeAISide::NorthSouth, partScore);
    score.SetVulnerable(BridgeAISide::NorthSouth, vulnerable);
    return score;
}

// A call question on a line, marked by the table alone: legal calls 0, illegal ones -1, then
// the line's own step, before the framework's repairs and part-score adjustment.
struct LineQuestion {
    LineQuestion(const std::string& hand, const std::string& line, const BridgeAIScore& sc = BridgeAIScore())
        : opponents(BridgeAIPlayer::INTERMEDIATE),
          bhHand(AIHandOf(hand)),
          auction(AuctionOf(S::North, Uncontested(line))),
          score(sc) {
        BridgeAIPlayerSAYC::BuildSituation(s, bhHand, auction, score, opponents);
        for (int code = 0; code < CALLCODE_COUNT; code++)
            s.m_nCallPlausibilities[code] = auction.IsCallLegal(GetCallFromCode(code)) ? INCORRECT : ILLEGAL;
        step = RunBridgeAIMajorLine(s);
    }
    std::string Marked(int mark) const {
        std::string out;
        for (int code = 0; code < CALLCODE_COUNT; code++) {
            if (s.m_nCallPlausibilities[code] != mark) continue;
            if (!out.empty()) out += ' ';
            out += MarkedCall::Name(code);
        }
        return out;
    }
    BridgeAIPlayerSAYC opponents;
    BridgeAIHand bhHand;
    BridgeAIAuction auction;
    BridgeAIScore score;
    BridgeAIPlayerSAYCAuctionSituation s;
    Step step = Step::None;
};

class BridgeSAYCMajorLines : public dravo_test::AppSandboxTest {};

TEST(BridgeSAYCMajorTable, HoldsEachLineOnceAsATree) {
    const auto lines = BridgeAIMajorLines();
    std::map<Step, int> counts;
    std::map<std::string, const BridgeAIMajorLine*> byLine;
    std::set<int32_t> codes;
    for (const BridgeAIMajorLine& row : lines) {
        counts[row.step]++;
        EXPECT_GT(row.code, 0) << row.line;
        EXPECT_TRUE(codes.insert(row.code).second) << "twice: " << row.line;
        byLine[row.line] = &row;
        EXPECT_EQ(FindBridgeAIMajorLine(row.code), &row) << row.line;
    }
    EXPECT_EQ(counts[Step::Handler], 220);
    EXPECT_EQ(counts[Step::Pass], 358);
    EXPECT_EQ(counts[Step::AnswerAces], 54);
    EXPECT_EQ(counts[Step::ContinueAfterAces] + counts[Step::AnswerKings], 2 * 4 * 54);
    EXPECT_EQ(counts[Step::ContinueAfterKings], 16 * 54);
    EXPECT_EQ(lines.size(), 1928u);

    // The roots are handler lines; a handler, Pass or ace-ask line follows a handler line; every
    // later slam line follows the line before it in its sequence.
    for (const BridgeAIMajorLine& row : lines) {
        if (row.line == "1H" || row.line == "1S") {
            EXPECT_EQ(row.step, Step::Handler);
            continue;
        }
        const auto parent = byLine.find(row.line.substr(0, row.line.size() - 2));
        ASSERT_NE(parent, byLine.end()) << row.line;
        const bool afterHandler =
            row.step == Step::Handler || row.step == Step::Pass || row.step == Step::AnswerAces;
        EXPECT_EQ(parent->second->step == Step::Handler, afterHandler) << row.line;
    }

    // Worked codes, and lines that are not the table's.
    const std::pair<const char*, int32_t> codesOf[] = {
        {"1H", 0x3}, {"1S2D3H4N", 0x428A}, {"1H2C4H4N5H5N6S", 0x31D85354}, {"1H2N3C3H4N5C5N6C", 0x3A13A151}};
    for (const auto& [line, code] : codesOf) {
        EXPECT_EQ(BridgeAIMajorLineCode(line), code) << line;
        EXPECT_NE(FindBridgeAIMajorLine(code), nullptr) << line;
    }
    for (const char* outside : {"1H2H4H4N", "1S2D3H3S", "1H2S4N5C6S", "1H2N3S4H", "1C", "1N"})
        EXPECT_EQ(FindBridgeAIMajorLine(BridgeAIMajorLineCode(outside)), nullptr) << outside;
    EXPECT_EQ(BridgeAIMajorLineCode("1H1C"), 0) << "no rising auction";
}

// Every line of the table through the uncontested auction it encodes: the row's own step runs,
// the call choice marks one legal call CORRECT, and nothing is reported.
TEST_F(BridgeSAYCMajorLines, RoutesEveryLineOfItsUncontestedAuction) {
    const char* const hands[] = {"AKJ32.KQ32.Q2.32", "32.AQ9.KQJ32.AK4", "KQ2.AKJ432.-.A432",
                                 "T98.8765.432.J32", "A.KQ.AKQJ432.AK2"};
    BridgeAIPlayerSAYC player(BridgeAIPlayer::INTERMEDIATE);
    int round = 0;
    for (const BridgeAIMajorLine& row : BridgeAIMajorLines()) {
        const char* hand = hands[round++ % 5];
        const LineQuestion q(hand, row.line);
        ASSERT_EQ(q.s.m_nLineCode, row.code) << row.line;
        EXPECT_EQ(q.step, row.step) << row.line;
        EXPECT_EQ(BridgeAIPlayerSAYC::AssertCorrectCallCount(q.s), 1) << row.line;

        // The call decision takes the same step: without a part score only an illegal choice
        // changes, to Pass.
        MarkedCall whole(hand, q.auction);
        EXPECT_EQ(BridgeAIPlayerSAYC::AssertCorrectCallCount(whole.s), 1) << row.line;
        const std::string chosen = q.Marked(CORRECT);
        EXPECT_EQ(whole.Marked(CORRECT), q.auction.IsCallLegal(AICallOf(chosen)) ? chosen : "P") << row.line;
        const BridgeAICall call = player.ChooseCall(q.bhHand, q.auction, BridgeAIScore(), whole.opponents);
        EXPECT_TRUE(q.auction.IsCallLegal(call)) << row.line;
    }
    EXPECT_EQ(CountInLog("Assert:"), 0) << LogText().substr(0, 2000);
}

// A handler run on a line not its own reports its own line and still marks one call.
TEST_F(BridgeSAYCMajorLines, AHandlerOnAnotherLineReportsItsOwn) {
    for (const BridgeAIMajorLineHandler& handler : BridgeAIMajorLineHandlers()) {
        LineQuestion q("AKJ32.KQ32.Q2.32", "1C");
        q.s.m_nLineCode = 0x1;
        for (int& mark : q.s.m_nCallPlausibilities) mark = INCORRECT;
        ResetDebugLogForTests();
        RunBridgeAIMajorLineHandler(handler, q.s);
        EXPECT_EQ(CountInLog("Assert:"), 1) << handler.line;
        EXPECT_EQ(CountInLog(std::string("bsaycpaias.m_nLineCode == LINE_") + handler.line + "\t"), 1)
            << LogText();
        EXPECT_EQ(BridgeAIPlayerSAYC::AssertCorrectCallCount(q.s), 1) << handler.line;
    }
}

// Lines outside the table touch no mark here and end in the last dispatcher's default.
TEST_F(BridgeSAYCMajorLines, LinesOutsideTheTableEndInTheDefault) {
    const BridgeAIHand oneAce = AIHandOf("A432.KQ432.K2.32");
    BridgeAIPlayerSAYC player(BridgeAIPlayer::INTERMEDIATE), opponents(BridgeAIPlayer::INTERMEDIATE);
    const struct {
        const char* line;
        const char* chosen;
    } cases[] = {{"1H2H4H4N", "5D"}, {"1S2D3H3S", "P"}, {"1H2S4N5C6S", "P"}, {"1H2H3H4H4N", "5D"}};
    for (const auto& c : cases) {
        LineQuestion q("A432.KQ432.K2.32", c.line);
        EXPECT_EQ(q.step, Step::None) << c.line;
        EXPECT_EQ(q.Marked(CORRECT), "") << c.line;
        const BridgeAIAuction auction = AuctionOf(S::North, Uncontested(c.line));
        EXPECT_EQ(player.ChooseCall(oneAce, auction, BridgeAIScore(), opponents), AICallOf(c.chosen))
            << c.line;
    }
}

struct SlamCase {
    const char* hand;
    const char* line;
    const char* chosen;
};

// The sequences through the whole choice: answers, continuations and the agreed denomination.
TEST_F(BridgeSAYCMajorLines, SlamSequencesAgreeTheirDenomination) {
    const SlamCase cases[] = {
        // The responder's game jump is passed.
        {"AK2.AKJ32.K32.32", "1H-4H", "P"},
        {"AKJ32.AK2.K32.32", "1S-4S", "P"},
        {"K2.KQ2.KQ32.K432", "1S-2NT-3NT-5S", "P"},
        // Two aces answer 5H.
        {"AKJ32.A32.K32.32", "1S-2NT-3NT-4NT", "5H"},
        // The jump shifter's clubs are agreed with four of them, else notrump.
        {"A32.KQJ32.2.KQ32", "1H-3C-4NT-5D", "6C"},
        {"A32.KQJ32.32.KQ2", "1H-3C-4NT-5D", "6NT"},
        // After 1H-2C-3NT the responder agrees hearts with four; after 1S-2C-3NT notrump always.
        {"K2.KQ32.A2.KQ432", "1H-2C-3NT-4NT-5H", "6H"},
        {"K32.KQ2.A2.KQ432", "1H-2C-3NT-4NT-5H", "6NT"},
        {"K2.KQ32.A2.KQ432", "1S-2C-3NT-4NT-5H", "6NT"},
        // All four aces ask for kings.
        {"A2.KQ32.A2.KQ432", "1S-2C-3NT-4NT-5H", "5NT"},
        // A king missing and the answer above 6H: the grand slam.
        {"K2.KQ32.A2.Q5432", "1H-2C-4H-4NT-5H-5NT-6S", "7H"},
        {"KQ2.AKJ32.32.A32", "1H-2C-4H-4NT-5H-5NT", "6H"},
        // Eight calls: the king continuation with hearts agreed.
        {"K32.KQ32.A2.Q432", "1H-2NT-3C-3H-4NT-5C-5NT-6C", "6H"},
        {"A32.KQ32.A2.Q432", "1H-2NT-3C-3H-4NT-5C-5NT-6D", "6H"},
        // The mended sequence: after 1H-2NT-3S-4NT the answers and continuations agree hearts.
        {"A32.AKJ32.2.A432", "1H-2NT-3S-4NT", "5S"},
        {"K32.KQ32.KQ2.K32", "1H-2NT-3S-4NT-5C", "5NT"},
        {"A32.KQ32.KQ2.K32", "1H-2NT-3S-4NT-5D", "6H"},
        {"K32.KQ32.KQ2.K32", "1H-2NT-3S-4NT-5C-5NT-6H", "P"},
        // Three aces shown: 5NT with the fourth, else the slam in the agreed denomination.
        {"A32.KQ32.KQ2.K32", "1H-2NT-3D-4NT-5S", "5NT"},
        {"K32.KQ32.KQ2.K32", "1H-2NT-3H-4NT-5S", "6H"},
        {"K32.KQ32.KQ2.K32", "1H-2NT-3NT-4NT-5S", "6H"},
        {"K32.KQ32.KQ2.K32", "1S-2H-4H-4NT-5S", "6H"},
        {"K32.KQ32.KQ2.K32", "1S-2H-4C-4NT-5S", "6C"},
        // King answers and continuations.
        {"K32.KQ32.Q32.K32", "1S-2D-3H-4NT-5C-5NT", "6S"},
        {"K32.Q432.Q32.K32", "1S-2D-3H-4NT-5C-5NT-6D", "6H"},
        {"K32.KQ32.Q32.Q32", "1S-2C-3H-4NT-5D-5NT", "6H"},
        {"A32.KQ32.Q32.K32", "1S-2NT-3C-3S-4NT-5H-5NT-6D", "6S"},
        {"K32.KQ32.Q32.K32", "1H-2H-3H-4H", "P"},
        {"K32.KQ32.Q32.K32", "1H-2H-4H", "P"},
        // Hand-dependent agreements at the king step too.
        {"A32.KQ432.2.KQ32", "1S-3H-4NT-5C-5NT-6C", "6H"},
        {"A32.KQ2.32.KQ432", "1S-3H-4NT-5C-5NT-6C", "6NT"},
    };
    BridgeAIPlayerSAYC player(BridgeAIPlayer::INTERMEDIATE), opponents(BridgeAIPlayer::INTERMEDIATE);
    for (const SlamCase& c : cases) {
        const BridgeAIHand hand = AIHandOf(c.hand);
        const BridgeAIAuction auction = AuctionOf(S::North, Uncontested(Compact(c.line)));
        EXPECT_EQ(player.ChooseCall(hand, auction, BridgeAIScore(), opponents), AICallOf(c.chosen)) << c.line;
        EXPECT_NE(FindBridgeAIMajorLine(BridgeAIMajorLineCode(Compact(c.line))), nullptr) << c.line;
    }
    EXPECT_EQ(CountInLog("Assert:"), 0) << LogText().substr(0, 2000);
}

struct RuleCase {
    const char* hand;  // spades.hearts.diamonds.clubs
    const char* line;  // the own side's calls so far
    int partScore;
    bool vulnerable;
    const char* correct;
    const char* unlikely = "";
};

// The line's rules, case by case: the CORRECT call and the other marks they set.
TEST(BridgeSAYCMajorRules, EdgeCases) {
    const RuleCase cases[] = {
        // Responses to 1H and 1S.
        {"K32.Q32.KJ32.J32", "1H", 0, false, "2H"},
        {"K432.Q32.KJ2.J32", "1H", 0, false, "3H"},
        {"K432.Q32.KJ2.J32", "1H", 40, false, "2H"},
        {"K432.32.Q32.J432", "1H", 0, false, "1S"},
        {"K32.32.Q432.J432", "1H", 0, false, "1NT"},
        {"5.KJ8765.9854.32", "1H", 0, false, "4H"},
        {"5.KJ8765.9854.32", "1H", 10, false, "3H"},
        {"5.KJ8765.9854.32", "1H", 40, false, "2H"},
        {"5.KJ8765.9854.32", "1H", 0, true, "P", "4H"},
        {"5.KQJ765.9854.32", "1H", 0, true, "4H"},
        {"AKJ32.KQ32.A2.32", "1H", 0, false, "2S"},
        {"AQ32.K3.KJ32.K32", "1H", 30, false, "3NT"},
        {"AQ32.K3.KJ32.K32", "1H", 60, false, "1NT"},
        {"KQ32.Q432.A32.32", "1H", 0, false, "3H"},
        {"AQ2.Q432.A32.K32", "1H", 0, false, "2NT"},
        {"KJ432.32.A32.Q32", "1H", 0, false, "1S"},
        {"A32.32.KQ32.K432", "1H", 0, false, "2C"},
        {"32.KJ432.Q32.J32", "1S", 0, false, "P"},
        {"K32.A32.KJ2.Q432", "1S", 0, false, "2C"},
        {"K32.A32.KJ32.Q32", "1S", 0, false, "2D"},
        {"K32.AQ32.Q2.Q432", "1S", 0, false, "2C"},
        {"K2.AQ5432.KJ2.Q2", "1S", 0, false, "2H"},
        {"KQ32.A2.K32.Q432", "1S", 0, false, "2NT"},
        {"K32.AKQ32.2.AQ32", "1S", 0, false, "3H"},
        {"Q32.K32.Q432.J32", "1S", 0, false, "2S"},
        // The raise sequences.
        {"K32.AKJ32.K32.Q2", "1H-2H", 0, false, "P"},
        {"K32.AKJ32.K32.K2", "1H-2H", 0, false, "3H"},
        {"AJ2.AKJ32.K32.K2", "1H-2H", 0, false, "4H"},
        {"Q32.Q32.K432.J32", "1S-2S-3S", 0, false, "4S"},
        {"AKJ5432.K32.32.2", "1S-3S", 0, false, "4S"},
        {"AKJ32.K32.32.Q2", "1S-3S", 0, false, "P"},
        {"K2.AKJ432.K32.Q2", "1H-3NT", 0, false, "4H"},
        {"A2.AKJ432.K32.Q2", "1H-3NT", 0, false, "4NT"},
        // The 2NT raise.
        {"-.AKJ532.Q86432.K", "1H-2NT", 0, false, "3S"},
        {"Q432.AKJ432.5.2", "1H-2NT", 0, false, "3C"},
        {"AKJ32.5.Q432.K32", "1S-2NT", 0, false, "3H"},
        {"AKJ32.K32.Q32.K2", "1S-2NT", 0, false, "3NT"},
        {"AKJ32.K32.Q32.AJ", "1S-2NT", 0, false, "3S"},
        {"AKJ32.K32.Q32.32", "1S-2NT", 0, false, "4S"},
        {"AKJ32.K32.Q32.32", "1S-2NT", 10, false, "3S"},
        {"AK32.K32.KQ2.K32", "1H-2NT-3C", 0, false, "4H"},
        {"AK32.KQ32.2.KJ32", "1H-2NT-3C", 0, false, "3H"},
        {"KJ32.AQ.Q32.K432", "1S-2NT-3D", 0, false, "4S"},
        {"KJ32.AQ.Q32.K432", "1S-2NT-3D", 10, false, "3S"},
        {"K32.KQ32.A32.Q32", "1H-2NT-3S", 10, false, "P"},
        {"AQ32.AKJ32.K32.2", "1H-2NT-3C-3H", 0, false, "4NT"},
        {"AJ32.AKJ32.K32.2", "1H-2NT-3C-3H", 0, false, "4H"},
        // After 1H-1S.
        {"AK32.AKJ32.-.KQ32", "1H-1S", 0, false, "3C"},
        {"AK32.KQJ32.-.KQ32", "1H-1S", 0, false, "2C"},
        {"AK3.AKJ32.Q32.32", "1H-1S", 0, false, "3H"},
        {"KQ2.AKJ32.432.32", "1H-1S", 0, false, "2S"},
        {"Q32.AKJ432.K32.2", "1H-1S", 0, false, "2H"},
        {"Q32.AKJ32.K32.32", "1H-1S", 0, false, "1NT"},
        {"AQ32.32.KQ.K5432", "1H-1S-2C", 0, false, "3NT"},
        {"AQ32.32.KQ.K5432", "1H-1S-2C", 30, false, "2NT"},
        {"AQ32.32.K2.K5432", "1H-1S-2C", 0, false, "3C"},
        {"AQ32.32.K432.K32", "1H-1S-2C", 40, false, "3C"},
        {"KJ32.432.32.Q432", "1H-1S-3C", 40, false, "3H"},
        {"KJ32.432.Q432.32", "1H-1S-3D", 40, false, "P"},
        {"A.AKJ32.32.KQ432", "1H-1S-2C-3C", 0, false, "5C"},
        {"A2.AKJ32.32.KQ43", "1H-1S-2C-3C", 40, false, "P"},
        {"A2.AKJ32.32.KQ43", "1H-1S-2C-3C", 0, false, "3NT"},
        // After 1H-1NT and 1S-1NT.
        {"K32.AKJ32.K32.Q2", "1H-1NT", 0, false, "P"},
        {"K32.AKJ32.K32.K2", "1H-1NT", 0, false, "2NT"},
        {"KQ32.AKJ32.A32.2", "1H-1NT", 0, false, "3H"},
        {"AK32.AKJ32.KQ32.", "1H-1NT", 0, false, "3D"},
        {"AKJ3.KQ432.-.Q432", "1S-1NT", 0, false, "2H"},
        {"AKJ32.KQ43.-.Q432", "1S-1NT", 0, false, "2C"},
        {"K432.32.Q432.J32", "1H-1NT-2C", 0, false, "2H"},
        {"K432.2.Q5432.J32", "1H-1NT-2C", 0, false, "P"},
        {"32.KQ5432.42.Q32", "1S-1NT-2C", 0, false, "2H"},
        {"32.KQ5432.Q2.Q32", "1S-1NT-2C", 0, false, "3H"},
        {"K2.432.Q5432.432", "1H-1NT-3C", 0, false, "4H"},
        {"K2.432.Q5432.432", "1H-1NT-3C", 10, false, "3H"},
        {"K32.32.Q32.J5432", "1S-1NT-3C", 40, false, "P"},
        {"432.432.KQ32.J32", "1H-1NT-3S", 10, false, "P"},
        {"432.432.KQ32.J32", "1H-1NT-3S", 0, false, "4H"},
        // The opener's third call after 1M-1NT.
        {"K2.AKJ32.Q32.AJ2", "1H-1NT-2C-2D", 40, false, "3D"},
        {"K2.AKJ32.Q32.AJ2", "1H-1NT-2C-2D", 50, false, "3D"},
        {"K2.AKJ32.Q32.AJ2", "1H-1NT-2C-2D", 60, false, "P"},
        {"K2.AKJ32.Q32.AJ2", "1H-1NT-2C-2D", 0, false, "P"},
        {"AKJ32.2.Q32.K432", "1S-1NT-2C-2D", 40, false, "3D"},
        {"AKJ32.Q32.K32.A2", "1S-1NT-2C-2H", 20, false, "3H"},
        {"AKJ32.Q32.K32.A2", "1S-1NT-2C-2H", 0, false, "P"},
        {"K32.AKJ32.Q432.2", "1H-1NT-2D-3C", 0, false, "3H"},
        {"K3.AKJ32.Q2.5432", "1H-1NT-2D-3C", 40, false, "P"},
        {"AKJ32.2.Q32.K432", "1S-1NT-2C-3H", 0, false, "3S"},
        {"AKJ32.Q32.K32.A2", "1S-1NT-2C-3H", 0, false, "4H"},
        {"AKJ32.Q32.K32.Q2", "1S-1NT-2C-3H", 0, false, "P"},
        {"A2.AKJ32.KQ32.A2", "1H-1NT-3C-3D", 0, false, "5D"},
        {"A32.AKJ32.K32.A2", "1H-1NT-3C-3D", 40, false, "P"},
        {"A32.AKJ32.K32.A2", "1H-1NT-3C-3D", 0, false, "3NT"},
        {"A2.AKJ432.K32.A2", "1H-1NT-3C-3D", 0, false, "4H"},
        {"A2.AKJ432.K32.A2", "1H-1NT-3C-3D", 10, false, "3H"},
        {"A.AKJ5432.-.KQ32", "1H-1NT-3C-4C", 0, false, "4H"},
        {"A2.AKJ432.-.KQ32", "1H-1NT-3C-4C", 0, false, "5C"},
        {"AKJ432.A2.-.KQ32", "1S-1NT-3C-4C", 0, false, "4S"},
        // After 1M-2C.
        {"K2.AKJ32.Q432.32", "1H-2C", 0, false, "2D"},
        {"K32.AKJ32.Q32.32", "1H-2C", 0, false, "2NT"},
        {"K32.AKJ32.2.Q432", "1H-2C", 0, false, "3C"},
        {"K2.AKJ432.Q32.32", "1H-2C", 0, false, "2H"},
        {"AKJ2.KQ432.32.32", "1S-2C", 0, false, "2H"},
        {"AKJ32.KQ32.Q432.", "1S-2C", 0, false, "2D"},
        {"K2.A2.KQ2.AJ5432", "1H-2C-2H", 0, false, "P"},
        {"K32.2.KQ2.AJ5432", "1H-2C-2H", 0, false, "3NT"},
        {"K32.2.KQ2.AJ5432", "1H-2C-2H", 30, false, "2NT"},
        {"K2.A32.Q2.AJ5432", "1H-2C-2H", 0, false, "4H"},
        {"32.K32.A32.AQ432", "1S-2C-2D", 0, false, "2H"},
        {"32.K32.Q32.KQ432", "1S-2C-2D", 0, false, "2NT"},
        {"K2.AKJ32.Q32.A32", "1H-2C-2D-3C", 40, false, "5C"},
        {"AKJ32.K2.Q32.A32", "1S-2C-2D-3C", 40, false, "P"},
        {"K2.AKJ32.Q32.A32", "1H-2C-2D-3D", 40, false, "P"},
        {"AKJ32.K2.Q32.A32", "1S-2C-2D-3D", 40, false, "3NT"},
        {"AKJ32.K2.Q32.A32", "1H-2C-2D-3H", 10, false, "P"},
        {"AKJ32.K32.Q2.K32", "1S-2C-2D-3S", 10, false, "P"},
        {"AKJ32.K32.QJ.K32", "1S-2C-2D-3S", 0, false, "3NT"},
        {"AKJ32.2.Q2.KJ432", "1S-2C-2D-2H", 0, false, "5C"},
        {"AKJ32.2.Q2.KJ432", "1S-2C-2D-2H", 20, false, "4C"},
        {"AKJ32.2.Q2.KJ432", "1S-2C-2D-2H", 40, false, "3C"},
        // After 1M-2D and 1S-2H.
        {"K2.AKJ32.Q2.Q432", "1H-2D", 0, false, "2H"},
        {"K2.AKJ32.Q2.KJ32", "1H-2D", 0, false, "4C"},
        {"AKJ32.KQ32.KQ32.", "1S-2H", 0, false, "3D"},
        {"AKJ32.KQ32.KQ2.2", "1S-2H", 0, false, "4H"},
        {"AKJ32.Q432.Q2.32", "1S-2H", 0, false, "3H"},
        {"32.A32.KQJ32.A32", "1S-2D-2S", 0, false, "P"},
        {"32.AKJ32.K32.A32", "1S-2H-3C", 40, false, "P"},
        {"32.AKJ32.K432.A2", "1S-2H-3D", 40, false, "P"},
        {"32.AKJ32.K432.A2", "1S-2H-3D", 0, false, "5D"},
        {"32.A32.KQJ32.A32", "1H-2D-3C", 40, false, "3H"},
        {"AKJ32.K32.Q32.A2", "1S-2D-2H-2S", 0, false, "4S"},
        {"AKJ432.K32.Q2.Q2", "1S-2D-2H-2S", 0, false, "4S"},
        {"AKJ32.K32.Q32.Q2", "1S-2D-2H-2S", 0, false, "P"},
        {"AKJ32.K32.Q2.A32", "1S-2D-2H-3D", 40, false, "P"},
        // The jump shifts.
        {"K2.AKJ32.Q32.Q32", "1H-3C", 40, false, "4C"},
        {"K32.AKJ32.Q32.Q2", "1H-3C", 40, false, "P"},
        {"K32.AKJ32.Q32.Q2", "1H-3D", 40, false, "P"},
        {"AK5432.Q2.K32.32", "1S-3H", 10, false, "P"},
        {"AK5432.Q2.K32.32", "1S-3H", 0, false, "3S"},
        {"AK432.Q2.K32.432", "1S-3H", 0, false, "3NT"},
        {"KQ32.AKJ32.Q2.2", "1H-2S", 0, false, "4NT"},
        {"Q432.AKJ32.Q2.2", "1H-2S", 0, false, "4S"},
        {"32.AKJ32.Q2.Q432", "1H-2S", 0, false, "3C"},
        {"AKJ32.2.K2.AQ432", "1H-2S-3C", 0, false, "5C"},
        {"AKJ32.32.K2.AQ32", "1H-2S-3C", 40, false, "P"},
        {"AKJ32.32.AK32.Q2", "1H-2S-3C", 0, false, "3NT"},
        {"AK32.KQ2.2.AKQ32", "1H-3C-4C", 0, false, "4NT"},
        {"AK2.K32.2.AKJ432", "1H-3C-4C", 0, false, "4H"},
        {"AK32.K2.2.AKJ432", "1H-3C-4C", 0, false, "5C"},
        {"K32.AKQ32.A2.K32", "1S-3H-4H", 0, false, "P"},
    };
    for (const RuleCase& c : cases) {
        const LineQuestion q(c.hand, Compact(c.line), Score(c.partScore, c.vulnerable));
        ASSERT_EQ(q.step, Step::Handler) << c.line;
        EXPECT_EQ(q.Marked(CORRECT), c.correct) << c.hand << " " << c.line << " part score " << c.partScore;
        EXPECT_EQ(q.Marked(UNLIKELY), c.unlikely) << c.hand << " " << c.line;
    }
}

// The raises that place the contract for the part score keep the adjustment off.
TEST(BridgeSAYCMajorRules, RaisesForThePartScoreAreFinal) {
    const LineQuestion raise("K32.Q32.KJ32.J32", "1H", Score(40, false));
    EXPECT_TRUE(raise.s.m_bPartScoreHandled);
    const LineQuestion newSuit("KJ432.32.A32.Q32", "1H", Score(40, false));
    EXPECT_FALSE(newSuit.s.m_bPartScoreHandled);
}

// Seeded deals opened 1H or 1S by the computer, the opponents made to pass: every call legal,
// one CORRECT per decision, nothing reported, and the same seed the same auctions.
std::vector<std::string> SelfPlay(unsigned seed, int deals) {
    std::mt19937 rng(seed);
    BridgeAIPlayerSAYC player(BridgeAIPlayer::INTERMEDIATE), opponents(BridgeAIPlayer::INTERMEDIATE);
    std::vector<std::string> auctions;
    while (static_cast<int>(auctions.size()) < deals) {
        BridgeAIHand hands[4];
        DealHands(rng, hands);
        BridgeAIScore score;
        score.SetPartScore(BridgeAISide::NorthSouth, static_cast<int>(rng() % 5) * 20);
        score.SetVulnerable(BridgeAISide::NorthSouth, rng() % 2 == 0);

        BridgeAIAuction auction;
        auction.Start(S::North);
        const BridgeAICall opening = player.ChooseCall(hands[0], auction, score, opponents);
        if (!(opening == AICallOf("1H")) && !(opening == AICallOf("1S"))) continue;
        std::string text;
        while (auction.IsAuctionInProgress()) {
            const int seat = auction.GetCurrentCallSeat().GetIndex();
            BridgeAICall call = AICallOf("P");
            if (seat % 2 == 0) {
                BridgeAIPlayerSAYCAuctionSituation s;
                BridgeAIPlayerSAYC::BuildSituation(s, hands[seat], auction, score, opponents);
                player.MarkCalls(s);
                EXPECT_EQ(BridgeAIPlayerSAYC::AssertCorrectCallCount(s), 1) << text;
                call = player.ChooseCall(hands[seat], auction, score, opponents);
            }
            EXPECT_TRUE(auction.IsCallLegal(call)) << text;
            if (!auction.IsCallLegal(call)) break;
            text += MarkedCall::Name(GetCodeFromCall(call)) + " ";
            auction.MakeCall(call);
        }
        auctions.push_back(text);
    }
    return auctions;
}

TEST_F(BridgeSAYCMajorLines, SeededSelfPlayAfterMajorOpenings) {
    const std::vector<std::string> first = SelfPlay(71, 300);
    EXPECT_EQ(CountInLog("Assert:"), 0) << LogText().substr(0, 2000);
    EXPECT_EQ(SelfPlay(71, 300), first);
    // The deals reach beyond the responses.
    int longer = 0;
    for (const std::string& a : first) longer += a.size() > std::string("1H P 2H P P P ").size() ? 1 : 0;
    EXPECT_GT(longer, 50);
}

}  // namespace bridgeaisayc_majorlines_tests
