/*
 * Tests the calls made in uncontested auctions opened 1C or 1D, where a sorted table maps each
 * encoded line of bids to a rule, a pass or a step of a slam sequence. The table is first checked
 * by itself against a hand-written list of rule lines. Its keys are then decoded into bids,
 * replayed as auctions and compared with what their entries promise. A list of hands with expected
 * calls covers the judgement of the rules, and seeded self-play runs whole auctions. The tests
 * also count "Assert:" entries in the log, where a misrouted rule reports.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "Card/bridge/bidding/bridgeaisaycminordispatch.h"
#include "tests/Card/bridge/bridgebiddingtable.h"
#include "tests/support/apptestfixture.h"

namespace bridgeaisaycminor_tests {

using namespace bridge_test;

using Line = BridgeAIMinorLine;

// The bids a line code encodes, as "1C", "2NT": each digit is the cheapest bid in its
// denomination above the side's previous bid, or one level higher per jump (6..A, D before).
std::vector<std::string> BidsOfLine(int32_t code) {
    // Digits are collected highest first, in the order of the bids. For 0x194 they are 1, 9, 4,
    // which decode to 1C, 2S, 3S: 9 is spades with one jump, and 4 is the cheapest spade bid over
    // 2S. Only 1 to A and D are valid digits; another value would index outside the names below.
    std::vector<int> digits;
    // The shift works on an unsigned copy so that zeros come in from the top and the loop ends
    // even for a code with its sign bit set. Eight digits fill the code: 1D-1S-4S-4NT-5C-5NT-6D is
    // 0x24D95152.
    for (uint32_t rest = static_cast<uint32_t>(code); rest != 0; rest >>= 4)
        digits.insert(digits.begin(), static_cast<int>(rest & 0xF));
    static const char* const names[] = {"C", "D", "H", "S", "NT"};
    std::vector<std::string> bids;
    // Starting from a bid of level 0 in the highest denomination puts the first bid on level 1 in
    // any suit, because no denomination ranks above 5.
    int lastLevel = 0, lastDenomination = 5, extraJumps = 0;
    for (int digit : digits) {
        // D is no bid itself. It raises the next jump digit by one more level, so 4D after 1C-1D
        // is D7: the cheapest diamond bid is 2D, and the two jumps make it 4D.
        if (digit == 0xD) {
            extraJumps++;
            continue;
        }
        const int denomination = digit <= 5 ? digit : digit - 5;
        const int jump = digit <= 5 ? 0 : 1 + extraJumps;
        extraJumps = 0;
        // A higher denomination than the last bid can stay on the same level, while the same or a
        // lower one has to go up a level. After 1S, 1NT keeps level 1, but 2C and 2S both need
        // level 2.
        const int level = (denomination > lastDenomination ? lastLevel : lastLevel + 1) + jump;
        bids.push_back(std::to_string(level) + names[denomination - 1]);
        lastLevel = level;
        lastDenomination = denomination;
    }
    return bids;
}

// The uncontested auction of our side's bids, North opening and East-West passing.
std::string AuctionText(const std::vector<std::string>& bids) {
    std::string text;
    for (const std::string& bid : bids) text += (text.empty() ? "" : " P ") + bid;
    // The closing pass belongs to the opponent after our last bid, so the turn is back with our
    // side: 1C and 1H give "1C P 1H P", with North to call. An odd number of bids leaves South to
    // call.
    return text + " P";
}

std::string RuleName(const std::vector<std::string>& bids) {
    // Two characters per bid shorten NT to N, as the names of the rules in the table do: 1C-2NT
    // becomes LINE_1C2N.
    std::string name = "LINE_";
    for (const std::string& bid : bids) name += bid.substr(0, 2);
    return name;
}

// Turns a pattern such as "1C-{1D, 1H}" into "1C-1D" and "1C-1H", and returns text without braces
// as its only line. There can be just one group, and its closing brace must be the last character,
// because the length taken below drops exactly that character.
std::vector<std::string> Expand(const std::string& text) {
    const size_t brace = text.find('{');
    if (brace == std::string::npos) return {text};
    std::vector<std::string> lines;
    std::string rest = text.substr(brace + 1, text.size() - brace - 2);
    // The last alternative has no comma after it, so its end is taken as the end of the text;
    // start then moves one past the size and the loop stops.
    for (size_t start = 0; start <= rest.size();) {
        size_t comma = rest.find(',', start);
        if (comma == std::string::npos) comma = rest.size();
        std::string last = rest.substr(start, comma - start);
        last.erase(0, last.find_first_not_of(' '));
        lines.push_back(text.substr(0, brace) + last);
        start = comma + 1;
    }
    return lines;
}

// The lines with rules of their own.
const char* const kRuleLines[] = {
    "{1C, 1D}",
    "1C-{1D, 1H, 1S, 1NT, 2C, 2D, 2H, 2S, 2NT, 3C, 3NT}",
    "1C-1D-{1H, 1S, 1NT, 2C, 2D, 2H, 2S, 2NT, 3C, 3D, 3H, 3S, 4D}",
    "1C-1D-1H-{1S, 2H, 2S, 2NT}",
    "1C-1D-1H-2S-3S",
    "1C-1D-1S-{2H, 2S, 2NT, 3H}",
    "1C-1D-1NT-{2H, 2S, 2NT, 3H, 3S}",
    "1C-1D-2C-{2H, 2S}",
    "1C-1D-2NT-3C",
    "1C-1D-3C-{3H, 3S}",
    "1C-1H-{1S, 1NT, 2C, 2D, 2H, 2S, 2NT, 3C, 3D, 3H, 3S, 4H}",
    "1C-1H-1S-{2S, 2NT}",
    "1C-1H-1NT-{2S, 2NT, 3H, 3S}",
    "1C-1H-2C-2S",
    "1C-1H-2NT-3C",
    "1C-1H-3C-{3H, 3S}",
    "1C-1H-3D-{3H, 3S}",
    "1C-1S-{1NT, 2C, 2D, 2H, 2S, 2NT, 3C, 3D, 3H, 3S, 4S}",
    "1C-1S-1NT-{2NT, 3S}",
    "1C-1S-2NT-3C",
    "1C-1S-3C-3S",
    "1C-1S-3D-3S",
    "1C-1NT-{2C, 2D, 2H, 2S, 2NT, 3D, 3H, 3S}",
    "1C-2C-{2NT, 3C}",
    "1C-2D-{3C, 3D}",
    "1C-2H-{2S, 2NT, 3C, 3D, 3H}",
    "1C-2H-2NT-3H",
    "1C-2H-3C-3H",
    "1C-2H-3D-3H",
    "1C-2S-{2NT, 3C, 3D, 3S}",
    "1C-2S-2NT-3S",
    "1C-2S-3C-3S",
    "1C-2S-3D-3S",
    "1D-{1H, 1S, 1NT, 2C, 2D, 2H, 2S, 2NT, 3C, 3D, 3NT}",
    "1D-1H-{1S, 1NT, 2C, 2D, 2H, 2S, 2NT, 3C, 3D, 3H, 3S, 4H}",
    "1D-1H-1S-{2S, 2NT}",
    "1D-1H-1NT-{2S, 2NT, 3H, 3S}",
    "1D-1H-2C-{2S, 2NT, 3C, 3H, 3S}",
    "1D-1H-2D-2S",
    "1D-1H-2NT-3D",
    "1D-1H-3C-{3H, 3S}",
    "1D-1H-3D-{3H, 3S}",
    "1D-1S-{1NT, 2C, 2D, 2H, 2S, 2NT, 3C, 3D, 3H, 3S, 4S}",
    "1D-1S-1NT-{2NT, 3S}",
    "1D-1S-2C-{2NT, 3C, 3S}",
    "1D-1S-2NT-3D",
    "1D-1S-3C-3S",
    "1D-1S-3D-3S",
    "1D-1NT-{2C, 2D, 2H, 2S, 2NT, 3C, 3H, 3S}",
    "1D-1NT-2C-3C",
    "1D-2C-{2D, 2H, 2S, 2NT, 3C, 3D, 3H, 3S, 3NT, 4C, 4D}",
    "1D-2C-2H-3C",
    "1D-2C-2S-3C",
    "1D-2D-{2NT, 3D}",
    "1D-2H-{2S, 2NT, 3C, 3D, 3H}",
    "1D-2H-2NT-3H",
    "1D-2H-3C-3H",
    "1D-2H-3D-3H",
    "1D-2S-{2NT, 3C, 3D, 3S}",
    "1D-2S-2NT-3S",
    "1D-2S-3C-3S",
    "1D-2S-3D-3S",
    "1D-3C-{3D, 4C}",
};

class BridgeSAYCMinorDispatch : public dravo_test::AppSandboxTest {};

TEST_F(BridgeSAYCMinorDispatch, TheTableHoldsEachLineOnceWithItsAction) {
    const auto table = GetMinorOpeningLines();
    // The total is the sum of the counts checked below: 212 + 327 + 38 + 152 + 152 + 608 = 1489. A
    // line added to or removed from the table changes this number as well as the count for its
    // action.
    ASSERT_EQ(table.size(), 1489u);
    // Indexed directly by the action value, so the array needs a slot for every action; a further
    // action needs a larger array.
    int counts[6] = {};
    for (size_t i = 0; i < table.size(); i++) {
        counts[table[i].m_nAction]++;
        if (i > 0) {
            // Strictly rising codes show both that the table is in order and that no code occurs
            // twice.
            EXPECT_LT(table[i - 1].m_nLineCode, table[i].m_nLineCode);
        }
        // This compares addresses, not contents: the lookup has to return the entry in the table's
        // own storage, and `table` must be a view of that storage rather than a copy.
        EXPECT_EQ(FindMinorOpeningLine(table[i].m_nLineCode), &table[i]);
    }
    // The slam counts grow from 38 lines that end in the 4NT question. Each has four answers, 5C
    // to 5S, which gives 152 lines, and as many again once 5NT has been asked. Four king answers
    // to each of those make 38 * 16 = 608.
    EXPECT_EQ(counts[Line::RULE], 212);
    EXPECT_EQ(counts[Line::PASS], 327);
    EXPECT_EQ(counts[Line::ANSWER_ACES], 38);
    EXPECT_EQ(counts[Line::CONTINUE_AFTER_ACES], 38 * 4);
    EXPECT_EQ(counts[Line::ANSWER_KINGS], 38 * 4);
    EXPECT_EQ(counts[Line::CONTINUE_AFTER_KINGS], 38 * 16);

    std::set<int32_t> ruleLines;
    for (const char* text : kRuleLines)
        for (const std::string& line : Expand(text)) ruleLines.insert(LineCodeOf(line));
    // The set drops repeats, so reaching 212 shows that no two patterns above produce the same
    // line. Together with the equal RULE count, the loop below proves the match both ways: a
    // listed line absent from the table would leave some RULE entry unlisted.
    ASSERT_EQ(ruleLines.size(), 212u);
    for (const Line& line : table)
        EXPECT_EQ(line.m_nAction == Line::RULE, ruleLines.count(line.m_nLineCode) == 1);

    // 1C-2S-4NT is in the table while the similar 1C-2H-4NT is not, so the ace question must not
    // be assumed for every line. A code without an entry gives null, which callers have to expect.
    EXPECT_NE(FindMinorOpeningLine(LineCodeOf("1C-2S-4NT")), nullptr);
    for (const char* outside : {"1C-1D-2C-3C", "1C-2S-3NT", "1C-2H-4NT", "1H-1S", "1NT"})
        EXPECT_EQ(FindMinorOpeningLine(LineCodeOf(outside)), nullptr) << outside;
    EXPECT_EQ(CountInLog("Assert:"), 0) << LogText();
}

// Every key, asked for the uncontested auction it encodes: the named rule, the pass or the
// slam step answers, with one call CORRECT; a rule run for a line not its own would report.
TEST_F(BridgeSAYCMinorDispatch, EveryKeyRoutesToItsRuleThePassOrTheSlamStep) {
    BridgeAIPlayerSAYC player(BridgeAIPlayer::INTERMEDIATE), opponents(BridgeAIPlayer::INTERMEDIATE);
    const BridgeAIScore score;
    // The hands hold 15, 22 and 0 high-card points and are asked about every line, whether or not
    // they could have made the earlier bids. Each entry must therefore settle on one call even for
    // a hand that contradicts its own auction.
    for (const char* handText : {"AK32.KQ2.J32.Q32", "KQJ32.AK2.AQ2.K2", "32.432.5432.5432"}) {
        const BridgeAIHand hand = AIHandOf(handText);
        for (const Line& line : GetMinorOpeningLines()) {
            const std::vector<std::string> bids = BidsOfLine(line.m_nLineCode);
            const std::string calls = AuctionText(bids);
            const BridgeAIAuction auction = AuctionOf(BridgeAISeat::North, calls);
            BridgeAIPlayerSAYCAuctionSituation s;
            BridgeAIPlayerSAYC::BuildSituation(s, hand, auction, score, opponents);
            // Closes the circle from code to bids to auction and back to code. If the decoding
            // above and the encoding in BuildSituation drift apart, the test stops here instead of
            // judging the wrong line.
            ASSERT_EQ(s.m_nLineCode, line.m_nLineCode) << calls;
            ASSERT_EQ(s.m_nOpposingLineCode & 0xF, 0xE) << calls;
            player.MarkCalls(s);
            ASSERT_EQ(BridgeAIPlayerSAYC::AssertCorrectCallCount(s), 1) << calls;
            // Starting at 0, the code of Pass, cannot hide a missing answer, because exactly one
            // CORRECT mark has been asserted just before.
            int chosen = 0;
            for (int code = 0; code < CALLCODE_COUNT; code++)
                if (s.m_nCallPlausibilities[code] == CORRECT) chosen = code;
            const std::string call = MarkedCall::Name(chosen);
            switch (line.m_nAction) {
                case Line::RULE: {
                    EXPECT_EQ(std::string(line.m_pszRule), RuleName(bids)) << calls;
                    // The marks are the named rule's own, repaired as the call choice repairs.
                    BridgeAIPlayerSAYCAuctionSituation direct;
                    // A second, fresh situation is needed because the first already carries the
                    // marks of the dispatched call. Here the rule is called straight through the
                    // table's member pointer, past the dispatcher.
                    BridgeAIPlayerSAYC::BuildSituation(direct, hand, auction, score, opponents);
                    bool legal[CALLCODE_COUNT];
                    // Without MarkCalls the starting marks have to be set by hand: legal calls
                    // begin as INCORRECT and the others as ILLEGAL. This must come before the rule
                    // runs, since it would otherwise wipe out the rule's marks. The legal flags
                    // are kept for the repair step afterwards.
                    for (int code = 0; code < CALLCODE_COUNT; code++) {
                        legal[code] = auction.IsCallLegal(GetCallFromCode(code));
                        direct.m_nCallPlausibilities[code] = legal[code] ? INCORRECT : ILLEGAL;
                    }
                    (player.*line.m_pfnRule)(direct);
                    BridgeAIPlayerSAYC::RepairMarks(direct, legal);
                    // All codes are compared, not just the chosen call, so a different rule that
                    // happens to pick the same call is still noticed if its other marks differ.
                    for (int code = 0; code < CALLCODE_COUNT; code++)
                        EXPECT_EQ(s.m_nCallPlausibilities[code], direct.m_nCallPlausibilities[code]) << calls;
                    break;
                }
                case Line::PASS:
                    EXPECT_EQ(call, "P") << calls;
                    // Starts at 1 to leave out Pass. No other call may rank above INCORRECT, so
                    // the pass stands without an alternative.
                    for (int code = 1; code < CALLCODE_COUNT; code++)
                        EXPECT_LE(s.m_nCallPlausibilities[code], INCORRECT) << calls;
                    break;
                case Line::ANSWER_ACES:
                    EXPECT_EQ(bids.back(), "4NT");
                    // Only the four suit steps count as an answer. 5NT is excluded because it is
                    // the question for kings in the same sequence. A hand with two aces answers
                    // 5H, as in the 1C-2S-4NT row further down.
                    EXPECT_TRUE(call[0] == '5' && call != "5NT") << calls << " " << call;
                    break;
                case Line::CONTINUE_AFTER_ACES:
                    // Whoever asked for aces must go on to 5NT or to a six-level bid; passing the
                    // answer or stopping elsewhere on level 5 is not accepted, even for the hand
                    // without points.
                    EXPECT_TRUE(call == "5NT" || call[0] == '6') << calls << " " << call;
                    break;
                case Line::ANSWER_KINGS:
                    EXPECT_EQ(bids.back(), "5NT");
                    EXPECT_TRUE(call[0] == '6' && call != "6NT") << calls << " " << call;
                    break;
                case Line::CONTINUE_AFTER_KINGS:
                    // A pass is allowed here because the king answer may already be the wanted
                    // contract, such as 6C when clubs are agreed.
                    EXPECT_TRUE(call == "P" || call[0] == '6' || call[0] == '7') << calls << " " << call;
                    break;
            }
        }
    }
    EXPECT_EQ(CountInLog("Assert:"), 0) << LogText().substr(0, 2000);
}

// One hand with the marks it should receive. The defaults let a row stop after `correct`, which
// then means no UNLIKELY call, no part score, not vulnerable and an unset part score flag.
struct Case {
    const char* line;  // our side's bids so far
    // Spades, hearts, diamonds and clubs separated by dots, with nothing between two dots for a
    // void, as in "AQ2.AKJ32..KJ432".
    const char* hand;
    const char* correct;
    const char* unlikely = "";
    // Our points towards the 100 needed for game, which decide how high a game bid must go. The
    // same long club hand responds 5C (100) from 0 but only 3C (60) with 40 on score. Likewise 2NT
    // (70) is enough with 30, and 1NT (40) with 60.
    int partScore = 0;
    // Applies to our side only. Being vulnerable turns the weak 5C response to 1C into a pass,
    // with 5C left as UNLIKELY.
    bool vulnerable = false;
    // The expected flag in the situation after marking. It does not simply mean that a part score
    // exists: the 5C response to 1C expects it set at 0, while the raise 1C-2C-3C with 40 expects
    // it clear.
    bool partScoreHandled = false;
};

// The call of the seat whose turn it is after our `line`, the opponents passing.
MarkedCall Ask(const Case& c) {
    std::vector<std::string> bids;
    std::string text = c.line;
    // Splits at the dashes. After the last bid, start lies beyond the end of the text and the loop
    // ends.
    for (size_t start = 0; start < text.size();) {
        size_t dash = text.find('-', start);
        if (dash == std::string::npos) dash = text.size();
        bids.push_back(text.substr(start, dash - start));
        start = dash + 1;
    }
    BridgeAIScore score;
    // The score belongs to the side, so it is the same whether the opener or the responder is
    // asked. East-West keep the default score.
    score.SetPartScore(BridgeAISide::NorthSouth, c.partScore);
    score.SetVulnerable(BridgeAISide::NorthSouth, c.vulnerable);
    return MarkedCall(c.hand, AuctionOf(BridgeAISeat::North, AuctionText(bids)), score);
}

// Rows often repeat a hand with one thing changed, so that a failure points at a single decision.
// In the slam rows, after the answers 5D and 6C, a hand with three aces and no king bids 7C, while
// one with two aces and two kings passes 6C.
TEST_F(BridgeSAYCMinorDispatch, RulesOfTheLines) {
    const Case cases[] = {
        // Responses.
        {"1C", "AKJ32.AKJ32.Q2.2", "2H"},
        {"1C", "AKJ2.AKJ2.Q32.32", "1H"},
        {"1C", "2.32.J32.Q765432", "5C", "", 0, false, true},
        {"1C", "2.32.J32.Q765432", "3C", "", 40, false, true},
        {"1C", "2.32.J32.Q765432", "P", "5C", 0, true},
        {"1C", "32.QJ32.Q432.K32", "1D"},
        {"1C", "2.AJ432.Q432.432", "1H"},
        {"1C", "KJ2.Q32.Q32.A432", "P"},
        {"1C", "Q32.Q32.432.A432", "1NT"},
        {"1C", "KJ2.Q32.Q2.A5432", "3C", "", 0, false, true},
        {"1C", "KJ2.Q32.Q2.A5432", "2C", "", 60, false, true},
        {"1C", "KJ2.K32.Q2.AJ432", "2NT"},
        {"1D", "32.K32.A432.KQ32", "3D", "", 0, false, true},
        {"1D", "32.K32.A32.KJ432", "2C"},
        {"1D", "K32.Q32.A432.432", "2D", "", 0, false, true},
        {"1D", "K32.Q2.A32.65432", "1NT"},
        {"1D", "K32.432.5432.J32", "P"},
        {"1D", "2.32.QJ65432.432", "5D", "", 0, false, true},
        // Opener's rebids.
        {"1C-1H", "K32.AQ2.K32.QJ32", "2H"},
        {"1C-1H", "KJ32.432.K32.AQ2", "1S"},
        {"1D-1H", "K2.A32.AQ32.KJ32", "2C"},
        {"1C-1H", "AQ32.2.KQ32.AQ32", "2D"},
        {"1C-1S", "K32.AQ32.K2.AQ32", "2H"},
        {"1C-1S", "K32.AQ2.K32.AQ32", "3C"},
        {"1C-1NT", "K32.A32.K2.AQ432", "P"},
        {"1C-1NT", "K32.A2.K2.AQ5432", "2C"},
        {"1D-1NT", "K32.Q2.A432.K432", "2C"},
        {"1C-2C", "K32.Q2.A432.K432", "3C", "", 40},
        {"1C-2C", "AK2.KQ2.K32.A432", "3NT"},
        {"1C-2C", "AK2.KQ2.K32.A432", "2NT", "", 30},
        {"1C-2C", "AK32.KQ32.K.AT32", "3C"},
        {"1C-2C", "AK432.KQJ2.A.Q32", "P"},
        {"1C-3C", "K2.AJ2.Q2.KQ5432", "5C"},
        {"1C-3C", "K32.AJ2.Q2.KQ543", "P"},
        {"1C-3C", "K32.AJ2.KJ2.KQ54", "5C"},
        {"1D-2NT", "K2.AQ2.AQ432.K32", "4D", "", 20},
        {"1C-2D", "K32.A2.KQ32.KJ32", "4NT"},
        {"1C-2D", "Q32.A2.KJ32.KJ32", "3D"},
        {"1D-3C", "K32.A2.KQJ432.32", "3D"},
        {"1D-3C", "K32.A2.KQJ43.432", "P", "", 40},
        // After 1C-1D.
        {"1C-1D-1H", "K32.KQ32.AJ32.32", "4H"},
        {"1C-1D-1H", "K32.KQ2.AJ32.432", "3NT"},
        {"1C-1D-1H", "K32.KQ2.AJ32.432", "2NT", "", 30},
        {"1C-1D-1H", "K32.KQ2.AJ32.432", "1NT", "", 60},
        {"1C-1D-1H", "32.KJ32.AJ32.432", "P"},
        {"1C-1D-1H", "QJ32.K32.K432.32", "1S"},
        {"1C-1D-1H", "32.K32.KQ5432.32", "2D"},
        {"1C-1D-1H-2S", "K32.AQ32.2.AJ432", "P"},
        {"1C-1D-1H-2S", "K2.AQ32.32.AJ432", "2NT"},
        {"1C-1D-1NT", "KQ432.32.A432.32", "2S"},
        {"1C-1D-1NT", "KQ432.J2.AJ32.32", "3S"},
        {"1C-1D-1NT", "KQ32.K32.AJ32.32", "3NT"},
        {"1C-1D-2D", "Q32.AQ2.AJ32.432", "P"},
        {"1C-1D-3H", "32.KQ432.AQ32.K2", "4NT"},
        {"1C-1D-3H", "432.KQ32.Q432.32", "P"},
        {"1C-1D-3H", "K432.Q32.A432.32", "P", "", 10},
        {"1C-1D-1NT-3S", "32.KQ2.Q32.AJ432", "P", "", 10},
        {"1C-1D-1NT-3S", "32.KQ2.Q32.AJ432", "P"},
        {"1C-1D-1NT-3S", "2.KQ32.Q32.AJ432", "3NT"},
        // After 1m-1H.
        {"1C-1H-1S", "KJ32.AQ32.K32.32", "4S"},
        {"1C-1H-1S", "K32.AQ32.KJ2.432", "3NT"},
        {"1C-1H-1S", "K32.AQ32.KJ2.432", "1NT", "", 60},
        {"1D-1H-1S", "K32.AQ32.J32.Q32", "2NT"},
        {"1D-1H-1S", "K32.AQ32.J32.Q32", "1NT", "", 60},
        {"1C-1H-1S", "K432.QJ32.Q32.32", "P"},
        {"1C-1H-1S", "432.KQ5432.Q32.2", "2H"},
        {"1C-1H-1S", "432.KQ32.Q432.32", "1NT"},
        {"1D-1H-2C", "432.KQ32.AJ32.32", "2D"},
        {"1D-1H-2C", "432.KQ32.AJ3.432", "3C", "", 40},
        {"1D-1H-2C-3S", "32.KQ2.AQ432.K32", "P", "", 10},
        {"1D-1H-2C-3S", "2.KQ2.AQ432.K432", "3NT"},
        {"1D-1H-2C-3S", "K32.KQ2.AQ432.Q2", "4S"},
        {"1D-1H-2C-3S", "K2.KQ2.AQ432.Q32", "3NT"},
        {"1C-1H-2H", "K32.AQ32.K432.32", "P"},
        {"1C-1H-2H", "K2.AQ432.K432.32", "4H"},
        {"1C-1H-3D", "KQ432.AJ32.32.32", "3S"},
        {"1D-1H-3C", "K32.AJ32.432.Q32", "3NT"},
        // After 1m-1S.
        {"1C-1S-1NT", "KQ5432.A2.J32.32", "2S"},
        {"1C-1S-1NT", "KQ432.A2.J32.J32", "2NT"},
        {"1C-1S-1NT", "KQ432.A2.K32.J32", "3NT"},
        {"1D-1S-2NT", "KQ432.A2.K32.Q32", "4NT"},
        {"1C-1S-2NT", "KQ432.A2.K32.Q32", "3C"},
        {"1C-1S-2C", "KQ32.A32.K32.J32", "2NT", "", 40},
        {"1D-1S-2D", "KQ32.A32.K32.J32", "3D", "", 40},
        {"1D-1S-2C", "KQ32.Q32.A32.Q32", "3NT"},
        {"1C-1S-3H", "KQ32.432.Q432.32", "P", "", 10},
        {"1D-1S-3H", "KQ432.32.A432.32", "3NT"},
        {"1D-1S-3H", "KQ32.5432.A32.32", "4H"},
        {"1C-1S-3D", "KQ432.K32.32.432", "3S"},
        {"1C-1S-3D", "KQ432.K32.432.32", "P", "", 40},
        {"1C-1S-3D", "KQ432.K32.432.32", "3NT"},
        // After 1m-1NT.
        {"1C-1NT-2C", "K432.Q432.Q432.2", "2NT"},
        {"1C-1NT-2C", "K432.Q432.Q32.32", "P"},
        {"1D-1NT-2H", "K432.Q32.J32.K32", "3NT", "", 30},
        {"1C-1NT-2H", "K432.Q32.J32.K32", "2NT", "", 30},
        {"1D-1NT-2C", "K32.Q32.32.KJ432", "3C"},
        {"1D-1NT-2C", "K432.Q32.J32.K32", "P"},
        {"1D-1NT-2C", "K32.Q32.J5432.K2", "2D"},
        {"1D-1NT-2C", "K432.Q32.J432.K2", "2NT"},
        {"1D-1NT-2D", "KQ32.KQ32.32.K32", "3NT"},
        {"1D-1NT-2D", "KQ32.KQ2.432.K32", "3D", "", 40},
        {"1C-1NT-3D", "K32.Q32.KJ432.32", "5D"},
        {"1C-1NT-3D", "K32.Q32.KJ32.432", "P", "", 40},
        {"1C-1NT-3D", "K32.Q32.KJ32.432", "3NT", "", 20},
        {"1D-1NT-3H", "K432.Q32.KJ32.32", "P", "", 10},
        {"1D-1NT-3H", "K432.Q32.KJ32.32", "3NT"},
        // After two- and three-level responses.
        {"1C-2C-3C", "K32.Q32.32.KJ432", "5C"},
        {"1C-2C-3C", "K32.Q32.432.KJ32", "P"},
        {"1D-2C-2D", "K32.KQ2.32.AJ432", "2NT", "", 30},
        {"1D-2C-2D", "K32.KQ2.432.AJ32", "3D", "", 40},
        {"1D-2C-2H", "32.K32.K2.AJ5432", "3C"},
        {"1D-2C-2H", "432.K2.K2.AJ5432", "3NT"},
        {"1C-2H-2S", "AQ32.AKJ32.K2.32", "4S"},
        {"1C-2H-2S", "AQ2.AKJ32..KJ432", "4C", "", 20},
        {"1D-2H-3H", "AK2.AJ432.AJ2.K2", "4NT"},
        {"1D-2H-3H", "AK2.A5432.AQ2.K2", "4H"},
        {"1C-2H-3H", "AK2.AJ432.AJ2.K2", "4NT"},
        {"1C-2H-3H", "AK2.A5432.AQ2.K2", "4H"},
        {"1C-2H-3D", "K2.AKQ32.Q432.A2", "P", "", 40},
        {"1C-2H-3D", "K32.AKQ432.32.A2", "3H"},
        {"1D-3C-3D", "K2.AQ2.32.AKJ432", "P", "", 40},
        {"1D-3C-3D", "K2.AQ2.32.AKJ432", "3NT"},
        {"1D-3C-3D", "K2.AQ2.432.AKJ43", "5D"},
        // Slam families: the agreed denomination and the steps.
        {"1C-2NT-4NT-5D-5NT-6C", "AQJ2.AQ2.Q2.AQJ2", "7C"},
        {"1C-2NT-4NT-5D-5NT-6C", "AK32.AK2.Q2.QJ32", "P"},
        {"1C-3NT-4NT-5S", "KQ2.KQ2.KQ2.KQJ2", "6C"},
        {"1C-3NT-4NT-5S", "KQJ2.KQ2.KQ2.KQ2", "6NT"},
        {"1D-1S-4S-4NT-5C-5NT-6D", "AK432.K2.K32.A32", "7S"},
        {"1D-1S-4S-4NT-5C-5NT-6D", "AK432.Q2.K32.A32", "6S"},
        {"1C-2S-4NT", "AK432.K2.K32.A32", "5H"},
        // Outside the table: partner's 4NT is answered by the last dispatcher, then Pass.
        {"1C-2H-4NT", "AK432.K2.K32.A32", "5H"},
        {"1C-2H-4NT-5H", "AK2.AKQ32.K32.A2", "P"},
        {"1C-1D-2C-3C", "AK2.AKQ32.K32.A2", "P"},
    };
    for (const Case& c : cases) {
        const MarkedCall m = Ask(c);
        // The whole text of the mark is compared, so a second call with the same mark fails the
        // row too. PLAUSIBLE has no field in Case and must be empty for every row.
        EXPECT_EQ(m.Marked(CORRECT), c.correct) << c.line << " " << c.hand << " ps " << c.partScore;
        EXPECT_EQ(m.Marked(UNLIKELY), c.unlikely) << c.line << " " << c.hand;
        EXPECT_EQ(m.Marked(PLAUSIBLE), "") << c.line << " " << c.hand;
        EXPECT_EQ(m.s.m_bPartScoreHandled, c.partScoreHandled) << c.line << " " << c.hand;
    }
    EXPECT_EQ(CountInLog("Assert:"), 0) << LogText().substr(0, 2000);
}

// Seeded deals that North opens 1C or 1D, East-West passing throughout: North and South bid
// through the call choice until the auction ends. Answers the auctions, one line per deal.
std::vector<std::string> SelfPlay(unsigned seed, int deals) {
    // Every random choice comes from this one engine, so a seed fixes the deals. The result of
    // std::shuffle can differ between standard libraries, which is why auctions are compared
    // between two runs and not with stored text.
    std::mt19937 rng(seed);
    // One player bids for both North and South through all deals. Creating it inside the function
    // gives a repeated run the same starting state.
    BridgeAIPlayerSAYC player(BridgeAIPlayer::ADVANCED), opponents(BridgeAIPlayer::ADVANCED);
    std::vector<std::string> auctions;
    // Only auctions that are kept count towards `deals`. Discarded deals still use up random
    // numbers, so they influence the deals after them.
    while (static_cast<int>(auctions.size()) < deals) {
        BridgeAICardBunch deck;
        deck.Fill();
        std::vector<BridgeAICard> cards;
        while (!deck.IsEmpty()) cards.push_back(deck.RemoveFirstCard());
        std::shuffle(cards.begin(), cards.end(), rng);
        BridgeAIHand hands[4];
        for (int i = 0; i < 52; i++) hands[i % 4].AddCard(cards[i]);
        BridgeAIScore score;
        // Gives 0, 20, 40 or 60. The draws for score and vulnerability stay in separate statements
        // because their order decides which numbers they get; swapping them changes the auctions
        // for a seed.
        score.SetPartScore(BridgeAISide::NorthSouth, static_cast<int>(rng() % 4) * 20);
        score.SetVulnerable(BridgeAISide::NorthSouth, rng() % 2 == 0);

        BridgeAIAuction auction;
        auction.Start(BridgeAISeat::North);
        std::string text;
        while (auction.IsAuctionInProgress()) {
            const BridgeAISeat seat = auction.GetCurrentCallSeat();
            // East-West keep this default, which makes every auction uncontested.
            BridgeAICall call(BridgeAICall::Pass);
            if (seat.GetSide() == BridgeAISide::NorthSouth) {
                const BridgeAIHand& hand = hands[seat.GetIndex()];
                // This situation serves only the check for a single CORRECT mark. ChooseCall below
                // gets the hand and the auction, not these marks.
                BridgeAIPlayerSAYCAuctionSituation s;
                BridgeAIPlayerSAYC::BuildSituation(s, hand, auction, score, opponents);
                player.MarkCalls(s);
                EXPECT_EQ(BridgeAIPlayerSAYC::AssertCorrectCallCount(s), 1) << text;
                call = player.ChooseCall(hand, auction, score, opponents);
                EXPECT_TRUE(auction.IsCallLegal(call)) << text;
            }
            const std::string name = MarkedCall::Name(GetCodeFromCall(call));
            // The text is empty only at North's first call. Leaving before anything is added keeps
            // it empty, and that is how the deal is recognised as discarded after the loop.
            if (text.empty() && name != "1C" && name != "1D") break;  // not a minor opening
            text += (text.empty() ? "" : " ") + name;
            auction.MakeCall(call);
        }
        if (!text.empty()) auctions.push_back(text);
    }
    return auctions;
}

// Runs the same seed twice and expects equal auctions. The length limit of 20 characters is exact:
// with three bids the longest text is one like "1C P 2NT P 3NT P P P", which has 20, so a longer
// one must contain at least four bids.
TEST_F(BridgeSAYCMinorDispatch, SeededSelfPlayOfMinorOpeningsIsLegalAndRepeats) {
    const std::vector<std::string> first = SelfPlay(70, 300);
    EXPECT_EQ(SelfPlay(70, 300), first);
    std::set<std::string> distinct(first.begin(), first.end());
    EXPECT_GT(distinct.size(), 100u) << "the deals vary";
    // Some auctions go on past the responder's first call.
    EXPECT_TRUE(std::any_of(first.begin(), first.end(), [](const std::string& a) { return a.size() > 20; }));
    EXPECT_EQ(CountInLog("Assert:"), 0) << LogText().substr(0, 2000);
}

}  // namespace bridgeaisaycminor_tests
